#pragma once

// What the window tests look at: the hidden ranking, the verdict, grid rows,
// the colours and ink of a painted cell, the message box a handler runs, and
// paint events; and the window shown and ready for input.

#include "Contrast.h"
#include "FormControls.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

// Players from strongest to weakest.
inline QList<int> playersStrongestFirst(const Puzzle &puzzle)
{
    QList<int> players {0, 1, 2, 3, 4, 5, 6, 7};
    std::sort(players.begin(), players.end(),
        [&](int a, int b) { return puzzle.strength()[a] > puzzle.strength()[b]; });
    return players;
}

// The verdict as the window's box shows it: "\n" breaks its line.
inline QString expectedBoxVerdict(int best, int count)
{
    if (best >= count)
        return QStringLiteral("Ranking complete with minimum # of Matches!\nGood job!!");
    if (count >= Puzzle::Goal)
        return QStringLiteral("OK, but I'm sure you can do better, try again");
    return QStringLiteral("Ranking completed in under 20 gemaes\nBut I can do it in %1!").arg(best);
}

inline QString letter(int player)
{
    return QString(QChar(u'A' + player));
}

inline QStringList gridRow(const StringGrid *grid)
{
    QStringList cells;
    for (int c = 0; c < grid->ColCount(); ++c)
        cells << grid->Cells(c, 0);
    return cells;
}

// The device pixels of a grid's cell in a grab of the grid.
inline QRect cellPixels(const QImage &image, const StringGrid *grid, int col)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect cell = grid->CellRect(col, 0);
    return QRect(QPoint(qRound(cell.left() * dpr), qRound(cell.top() * dpr)),
        QSize(qRound(cell.width() * dpr), qRound(cell.height() * dpr)));
}

// How far apart two colours are: their largest difference in a channel.
inline int colourDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue())});
}

// A cell's colours in a grab: its background (the colour of most of its
// pixels inside its edges) and its letter (the pixel farthest from that).
struct CellColours
{
    QColor paper;
    QColor letter;
    int contrast = 0; // between the two
};

// The colours of the pixels of an area of an image, as of a cell.
inline CellColours coloursIn(const QImage &image, const QRect &px)
{
    QHash<QRgb, int> counts;
    for (int y = px.top(); y <= px.bottom(); ++y) {
        for (int x = px.left(); x <= px.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    CellColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colours.paper = QColor::fromRgb(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor pixel = QColor::fromRgb(it.key());
        if (colourDistance(pixel, colours.paper) > colours.contrast) {
            colours.contrast = colourDistance(pixel, colours.paper);
            colours.letter = pixel;
        }
    }
    return colours;
}

inline CellColours cellColours(const QImage &image, const StringGrid *grid, int col)
{
    return coloursIn(image, cellPixels(image, grid, col).adjusted(1, 1, -1, -1));
}

// How each cell of a player row paints now, one character a cell: 'P' filled
// with the palette's highlight, its letter in the highlighted-text colour;
// '.' on the base colour, its letter in the text colour; 'd' (dimmed) on the
// base, its letter in the text colour dimmed on it; '?' anything else.
// Anti-aliasing blends a letter towards its background, never beyond its own
// colour, and a round letter may reach its colour in no pixel: so a letter
// counts as drawn in a colour when its strongest pixel lies at least halfway
// there and no farther.
inline QString rowLook(StringGrid *grid)
{
    const QImage image = grid->grab().toImage();
    const QPalette &palette = grid->palette();
    const auto drawnIn = [](const CellColours &c, const QColor &pen) {
        const int full = colourDistance(pen, c.paper);
        return c.contrast * 2 >= full && c.contrast <= full + 8;
    };
    QString look;
    for (int col = 0; col < grid->ColCount(); ++col) {
        const CellColours c = cellColours(image, grid, col);
        QChar kind = u'?';
        if (c.paper == palette.color(QPalette::Highlight)) {
            if (drawnIn(c, palette.color(QPalette::HighlightedText)))
                kind = u'P';
        } else if (c.paper == palette.color(QPalette::Base)) {
            if (drawnIn(c, dimmedInk(palette.color(QPalette::Text), palette.color(QPalette::Base))))
                kind = u'd';
            else if (drawnIn(c, palette.color(QPalette::Text)))
                kind = u'.';
        }
        look += kind;
    }
    return look;
}

// The ink inside one cell of a grid as it paints now: the sum of how far each
// pixel is from the cell's background, as a share of how far its letter's
// strongest pixel is, times 255. Bold letters carry more of it, whatever
// their colours.
inline int ink(StringGrid *grid, int col)
{
    const QImage image = grid->grab().toImage();
    const CellColours colours = cellColours(image, grid, col);
    if (colours.contrast == 0)
        return 0;
    const QRect px = cellPixels(image, grid, col);
    int sum = 0;
    for (int y = px.top(); y <= px.bottom(); ++y) {
        for (int x = px.left(); x <= px.right(); ++x)
            sum += colourDistance(image.pixelColor(x, y), colours.paper);
    }
    return sum * 255 / colours.contrast;
}

// How long a window may take to show, on a machine loaded with other tests.
constexpr int ShowWait = 30000;

// The window shown with no pause after a match and its first puzzle drawn (the
// first show queues the activation). Callers stop when QTest::currentTestFailed().
inline void showForm(TForm1 &form)
{
    form.flow().setPauseOverride(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, ShowWait));
    QTRY_COMPARE(PlayerGrid1(form)->Cells(0, 0), QStringLiteral("A"));
}

// The same, and the window active.
inline void showActiveForm(TForm1 &form)
{
    showForm(form);
    if (QTest::currentTestFailed())
        return;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, ShowWait));
}

// Closes the next modal message box as soon as it runs, recording it; the
// snapshot runs while the box is up. The box closes by a click on OK, or with
// a key set, by that key sent to the control that has the focus in the box.
class BoxCloser : public QObject
{
public:
    QString text;
    QString title;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
    QWidget *parent = nullptr;
    bool seen = false;
    std::function<void()> snapshot;
    std::optional<Qt::Key> key;
    bool closedByKey = false;

    void arm()
    {
        QTimer::singleShot(0, this, [this] { poll(); });
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(1, this, [this] { poll(); });
            return;
        }
        seen = true;
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        parent = box->parentWidget();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text().remove(u'&');
        if (snapshot)
            snapshot();
        if (!key) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        QWidget *target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, *key, *key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        closedByKey = !box->isVisible();
        if (!closedByKey)
            box->done(0); // never leave the test hanging in the box
    }
};

// Runs a function at each paint event of a widget.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, std::function<void()> onPaint) : m_onPaint(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        return false;
    }

private:
    std::function<void()> m_onPaint;
};
