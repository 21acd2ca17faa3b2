#pragma once

// What the window tests look at: the hidden ranking, the verdict, grid rows,
// the ink of a painted cell, the message box a handler runs, and paint events;
// and the window shown and ready for input.

#include "FormControls.h"
#include "Puzzle.h"
#include "PuzzleChecks.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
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
    return QString::fromStdString(expectedVerdict(best, count)).replace(u'\r', u'\n');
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

// The ink inside one cell of a grid as it paints now: the sum of how far each
// pixel is from white. Bold letters carry more of it.
inline int ink(StringGrid *grid, int col)
{
    const QImage image = grid->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRect cell = grid->CellRect(col, 0);
    const QRect px(QPoint(qRound(cell.left() * dpr), qRound(cell.top() * dpr)),
        QSize(qRound(cell.width() * dpr), qRound(cell.height() * dpr)));
    int sum = 0;
    for (int y = px.top(); y <= px.bottom(); ++y) {
        for (int x = px.left(); x <= px.right(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    }
    return sum;
}

// The window shown with no pause after a match and its first puzzle drawn (the
// first show queues the activation). Callers stop when QTest::currentTestFailed().
inline void showForm(TForm1 &form)
{
    form.platform().setPauseOverride(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(PlayerGrid1(form)->Cells(0, 0), QStringLiteral("A"));
}

// The same, and the window active.
inline void showActiveForm(TForm1 &form)
{
    showForm(form);
    if (QTest::currentTestFailed())
        return;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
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
