#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

// A bar chart of finished games by their number of matches: for each number,
// the player's games that took it beside the program's counts for the same
// orders. Games of Gathered matches or more share one last column ("30+"), so
// there are never more than some two dozen columns, whatever the records hold:
// nothing it does costs more with larger values. Every size comes from the
// font, and the chart asks for no more width than the screen has; bars are
// whole logical pixels drawn without antialiasing, so their edges stay sharp
// at any device pixel ratio. A count that does not fit above its bar turns
// upright, or, when even that does not fit, is left to the column's tooltip.
// The chart takes the keyboard focus: Left and Right (Home, End) move between
// the columns, and a screen reader hears each column as an item of a list
// (RecordsChartAccessible).
class RecordsChart : public QWidget
{
    Q_OBJECT

public:
    enum class Series { Player, Program };
    static constexpr int Gathered = 30;

    struct Column
    {
        int matches = 0; // Gathered in a last column that gathers the long games
        int player = 0;
        int program = 0;
        bool gathers = false;
    };

    explicit RecordsChart(QWidget *parent = nullptr);

    void setCounts(const std::map<int, int> &player, const std::map<int, int> &program);
    const std::vector<Column> &columns() const { return m_columns; }
    // The column that holds games of `matches`, or -1.
    int columnOf(int matches) const;
    // The bar of `series` for games of `matches`, in the chart's coordinates;
    // empty when no game took it.
    QRect bar(Series series, int matches) const;
    // A column's part of the chart, from the top of its counts to its label.
    QRect columnRect(int column) const;
    static QColor colour(Series series);
    // "15 matches: 4 of your games, 1 of the program's."
    QString columnText(int column) const;
    // Its two parts, "15 matches" and "4 of your games, 1 of the program's."
    QString columnName(int column) const;
    QString columnCounts(int column) const;
    // Every column that holds a game, as above, or that there are none.
    QString description() const;
    // The column the keyboard is on.
    int currentColumn() const { return m_current; }
    void setCurrentColumn(int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Where everything goes at the chart's present size and font.
    struct Layout
    {
        QRect plot; // the bars stand on its bottom edge
        int left = 0; // the first column's left edge
        int slot = 0; // a column's width
        int barWidth = 0;
        int countHeight = 0; // the room above the plot for counts
        int legendLines = 1;
    };
    Layout layout(int width, int height) const;
    int preferredSlot() const;
    QString axisLabel(int column) const;
    QString countText(int count) const;
    // How a count is drawn over a bar `barWidth` wide: 0 across, 1 upright, -1 not at all.
    int countStyle(int count, const Layout &layout) const;
    void paintLegend(QPainter &painter) const;
    void paintAxis(QPainter &painter, const Layout &layout) const;
    void announceCurrent();

    std::vector<Column> m_columns;
    int m_most = 0; // the highest count, the top of the scale
    int m_current = 0;
};
