#pragma once

#include <QWidget>

#include <vector>

class QPainter;
class QRectF;

// The rankings still possible after each match of a game, on a log scale, from
// the 40320 of no result at match 0 down to 1 once the ranking is complete;
// beside them the line of best play, which halves them evenly down to 1 in its
// `bestPlay` matches. Drawn in the desktop's colours at any size. A screen
// reader gets its title as its name and the game's figures as its
// description; the review's table holds them match by match.
class ReviewChart : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewChart(QWidget *parent);

    // `orders` after each match, in order.
    void setGame(const std::vector<int> &orders, int bestPlay);
    const std::vector<int> &orders() const { return m_orders; }

    // Where a number of rankings after a number of matches is drawn.
    QPointF point(double matches, double orders) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plot() const;
    int lastMatch() const;
    void drawAxes(QPainter &painter) const;
    void drawLegend(QPainter &painter) const;

    std::vector<int> m_orders;
    int m_bestPlay = 0;
};
