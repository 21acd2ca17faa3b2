#pragma once

// The real form with its "Known results" window, the moves its tests make on
// them, and how far apart two colours are.

#include "FormControls.h"
#include "KnownResultsWindow.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QApplication>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

inline int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The form the tests make in init() and drop in cleanup().
class KnownResultsFixture
{
protected:
    void click(StringGrid *grid, int col)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
    }
    StringGrid *row(int r) const { return r == 1 ? PlayerGrid1(*m_form) : PlayerGrid2(*m_form); }
    void match(int first, int second)
    {
        click(row(1), first);
        click(row(2), second);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_form.get(), key, modifiers);
    }
    // A over B and C, both over D: B against C is open.
    void playDiamond()
    {
        m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0}); // A strongest
        match(0, 1);
        match(0, 2);
        match(1, 3);
        match(2, 3);
    }
    KnownResultsWindow *picture() const { return m_form->knownResults(); }
    // Plays the matches, "AB" for A (row 1) against B (row 2), A strongest,
    // each once the counter shows the one before, then opens the picture and
    // waits until it is on the screen.
    KnownResultsWindow *openAfter(const QStringList &matches)
    {
        m_form->puzzle().setStrength({7, 6, 5, 4, 3, 2, 1, 0});
        for (qsizetype i = 0; i < matches.size(); ++i) {
            match(matches[i][0].unicode() - 'A', matches[i][1].unicode() - 'A');
            if (!QTest::qWaitFor(
                    [&] { return MatchLbl(*m_form)->text() == QString::number(i + 1); }))
                return nullptr;
        }
        press(Qt::Key_D);
        KnownResultsWindow *w = picture();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    std::unique_ptr<TForm1> m_form;
};
