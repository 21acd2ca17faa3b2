#pragma once

#include "Results.h"
#include "ResultsDiagram.h"

#include <QFont>
#include <QFrame>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <array>

class Puzzle;
class QCloseEvent;
class QPaintEvent;
class QShowEvent;
class QPainter;

// The "Known results" window: the attempt's results as a diagram (see
// ResultsDiagram), the stronger players above, the current picks highlighted
// as in the player rows. It only draws: the form hands it the puzzle after
// every change, and it repaints when what it shows has changed. The drawing
// fills the window at any size; nodes lie on the diagram's grid, with a gap
// and a caption before the row of players with no result.
class KnownResultsWindow : public QFrame
{
    Q_OBJECT

public:
    explicit KnownResultsWindow(QWidget *mainWindow);

    // Shows what the puzzle's attempt has shown and its picks.
    void showPuzzle(const Puzzle &puzzle);
    // Opens the window beside the main window (see placeBeside), over `board`
    // (in the main window's coordinates) only where the screen has no room
    // beside it, and always over it on Wayland, where it is a popup of the
    // main window; or closes it.
    void toggle(const QRect &board);

    const ResultsDiagram &diagram() const { return m_diagram; }
    bool picked(int player) const { return player == m_pick1 || player == m_pick2; }
    // Whether a node is dimmed: no result yet, or dimmed in a player row, as an
    // opponent whose result against the pick is known. The pick itself is
    // highlighted instead.
    bool dimmed(int player) const;
    // A node's circle and the caption's box, in the window's coordinates.
    QRectF nodeRect(int player) const;
    QPointF nodeCentre(int player) const { return nodeRect(player).center(); }
    QString caption() const;
    QRectF captionRect() const;
    // The nodes' letters, and the caption's: never larger than the letters, and
    // never wider than its box, in any language.
    QFont letterFont() const;
    QFont captionFont() const;

    // The letters are never smaller than this, down to the window's minimum size.
    static constexpr int ReadableLetterPixels = 11;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Grid
    {
        QRectF area; // where the rows lie
        qreal colWidth = 0;
        qreal rowHeight = 0;
        qreal apartGap = 0; // before the row apart
        qreal radius = 0;
    };
    Grid grid() const;
    void drawNode(QPainter &painter, int player, qreal radius) const;
    void announce() const;

    Results m_results;
    ResultsDiagram m_diagram {Results {}};
    int m_pick1 = -1;
    int m_pick2 = -1;
    std::array<bool, ResultsDiagram::Players> m_dimmedInRows {};
};
