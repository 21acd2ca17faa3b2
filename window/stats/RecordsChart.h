#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>

class QPaintEvent;

// A bar chart of finished games by their number of matches: for each number,
// the player's games that took it beside the program's counts for the same
// orders. Bars are whole logical pixels and drawn without antialiasing, so
// their edges stay sharp at any device pixel ratio. A screen reader gets the
// counts as the chart's description.
class RecordsChart : public QWidget
{
    Q_OBJECT

public:
    enum class Series { Player, Program };

    explicit RecordsChart(QWidget *parent = nullptr);

    void setCounts(const std::map<int, int> &player, const std::map<int, int> &program);
    // The bar of `series` at `matches`, in the chart's coordinates; empty when no game took it.
    QRect bar(Series series, int matches) const;
    static QColor colour(Series series);
    // "12 matches: 1 of your games, 2 of the program's. ..." or that there are none.
    QString description() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int count(Series series, int matches) const;
    QRect plot() const;
    int slotWidth() const;
    // The left edge of the player's bar at `matches`; the program's follows it.
    int slotLeft(int matches) const;

    std::map<int, int> m_player;
    std::map<int, int> m_program;
    int m_first = 0; // the numbers of matches on the axis, first to last
    int m_last = -1;
    int m_most = 0; // the highest count, the top of the scale
};
