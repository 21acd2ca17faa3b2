/*
 * Looks up the main form's child widgets by object name and hands them to tests as typed pointers,
 * and plays one match with real mouse clicks. Each accessor passes its own name and widget class
 * to the one lookup template, so a renamed or retyped control shows up when a test runs, not when
 * it compiles. The pointers stay owned by the form and must not outlive it.
 */
#pragma once

// The form's controls as tests reach them: by object name, as users' tools do.

#include "StringGrid.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QTest>
#include <QWidget>

#include <utility>

// The form's child of that type and name; a missing one fails the test.
template<class T> T *named(const QWidget &form, const char *name)
{
    // The search covers nested children too and matches class as well as name, so a right name on
    // another widget type also gives null.
    T *control = form.findChild<T *>(QLatin1String(name));
    // qFatal ends the whole test program, which is why callers use the result without a null
    // check.
    if (!control)
        qFatal("no control %s", name);
    return control;
}

inline QPlainTextEdit *Memo1(const QWidget &form)
{
    return named<QPlainTextEdit>(form, "Memo1");
}
inline QPushButton *SolveBtn(const QWidget &form)
{
    return named<QPushButton>(form, "SolveBtn");
}
inline QListWidget *ListBox1(const QWidget &form)
{
    return named<QListWidget>(form, "ListBox1");
}
inline StringGrid *PlayerGrid1(const QWidget &form)
{
    return named<StringGrid>(form, "PlayerGrid1");
}
inline StringGrid *PlayerGrid2(const QWidget &form)
{
    return named<StringGrid>(form, "PlayerGrid2");
}
inline QLabel *Label1(const QWidget &form)
{
    return named<QLabel>(form, "Label1");
}
inline QLabel *Label2(const QWidget &form)
{
    return named<QLabel>(form, "Label2");
}
inline QLabel *Label3(const QWidget &form)
{
    return named<QLabel>(form, "Label3");
}
inline StringGrid *StringGrid3(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid3");
}
inline StringGrid *StringGrid4(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid4");
}
inline StringGrid *StringGrid5(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid5");
}
inline StringGrid *StringGrid6(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid6");
}
inline StringGrid *StringGrid7(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid7");
}
inline StringGrid *StringGrid8(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid8");
}
inline StringGrid *StringGrid9(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid9");
}
inline StringGrid *StringGrid10(const QWidget &form)
{
    return named<StringGrid>(form, "StringGrid10");
}
inline QPushButton *RestartBtn(const QWidget &form)
{
    return named<QPushButton>(form, "RestartBtn");
}
inline QPushButton *NewBtn(const QWidget &form)
{
    return named<QPushButton>(form, "NewBtn");
}
inline QStatusBar *StatusBar1(const QWidget &form)
{
    return named<QStatusBar>(form, "StatusBar1");
}
inline QLabel *Label4(const QWidget &form)
{
    return named<QLabel>(form, "Label4");
}
inline QLabel *Label5(const QWidget &form)
{
    return named<QLabel>(form, "Label5");
}
// Its text is the match count in decimal, which openAfter in the fixture polls before it plays the
// next match.
inline QLabel *MatchLbl(const QWidget &form)
{
    return named<QLabel>(form, "MatchLbl");
}
inline QLabel *Label7(const QWidget &form)
{
    return named<QLabel>(form, "Label7");
}

// A match by mouse: `first` in the first player row, then `second` in the second.
inline void playMatch(const QWidget &form, int first, int second)
{
    // The first pair fixes the list's type, so the second can be bare braces. With first 0 and
    // second 3, this clicks A in the upper row, then D in the lower. It does not wait for any
    // pause that follows.
    for (auto [grid, col] : {std::pair(PlayerGrid1(form), first), {PlayerGrid2(form), second}})
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(col, 0).center());
}
