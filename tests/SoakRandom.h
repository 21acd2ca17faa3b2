#pragma once

// The soak's seeded choices: numbers, hidden orders and points of the window
// (in the window's own coordinates) to press, move to and release at.

#include "FormControls.h"
#include "Puzzle.h"
#include "StringGrid.h"
#include "U_Quillory.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>

#include <algorithm>
#include <array>
#include <random>
#include <utility>

class SoakRandom
{
public:
    SoakRandom(quint64 seed, TForm1 &form) : m_rng(seed), m_form(form)
    {
        m_grids = {PlayerGrid1(form), PlayerGrid2(form)};
        const auto board = form.boardGrids();
        std::copy(board.begin(), board.end(), m_grids.begin() + 2);
    }

    int below(int n) { return static_cast<int>(m_rng() % static_cast<quint64>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    std::array<int, Puzzle::Players> order()
    {
        std::array<int, Puzzle::Players> order {0, 1, 2, 3, 4, 5, 6, 7};
        for (int n = Puzzle::Players - 1; n >= 1; --n)
            std::swap(order[n], order[below(n + 1)]);
        return order;
    }

    StringGrid *anyGrid() { return m_grids[below(static_cast<int>(m_grids.size()))]; }
    StringGrid *playerRow(int row) { return row == 1 ? PlayerGrid1(m_form) : PlayerGrid2(m_form); }
    QPushButton *anyButton()
    {
        QPushButton *buttons[] = {SolveBtn(m_form), RestartBtn(m_form), NewBtn(m_form)};
        return buttons[below(3)];
    }

    // Each draw is a statement of its own, so that a seed gives the same points
    // whichever order a compiler evaluates arguments in.
    QPoint pointIn(const QRect &r)
    {
        const int x = r.left() + below(r.width());
        const int y = r.top() + below(r.height());
        return QPoint(x, y);
    }

    QPoint inCell(StringGrid *grid, int col)
    {
        return inForm(grid, pointIn(grid->CellRect(col, 0)));
    }

    QPoint inAnyCell()
    {
        StringGrid *grid = anyGrid();
        return inCell(grid, below(Puzzle::Players));
    }

    QPoint inPlayerCell()
    {
        StringGrid *grid = playerRow(1 + below(2));
        return inCell(grid, below(Puzzle::Players));
    }

    // A point of the grid that lies on no cell: its frame.
    QPoint offCells(StringGrid *grid)
    {
        for (int tries = 0; tries < 1000; ++tries) {
            const QPoint p = pointIn(grid->rect());
            if (grid->colAt(p) < 0 || grid->rowAt(p) < 0)
                return inForm(grid, p);
        }
        return inForm(grid, QPoint(0, 0));
    }

    // Inside the button's bevel.
    QPoint inButton(QPushButton *button)
    {
        return inForm(button, pointIn(button->rect().adjusted(4, 4, -4, -4)));
    }

    // Anywhere in the window but on the log, whose selection is the user's own
    // to move, and the instructions, whose selected text a drag would carry off
    // in a drag-and-drop loop timed by the clock.
    QPoint anywhere()
    {
        for (;;) {
            const QPoint p = pointIn(m_form.rect().adjusted(1, 1, -1, -1));
            if (!ListBox1(m_form)->geometry().contains(p) && !Memo1(m_form)->geometry().contains(p))
                return p;
        }
    }

    // A cell of any grid, a grid's frame, or anywhere.
    QPoint target()
    {
        const int kind = below(100);
        if (kind < 45)
            return inAnyCell();
        if (kind < 60)
            return offCells(anyGrid());
        return anywhere();
    }

private:
    QPoint inForm(QWidget *w, QPoint p) const { return w->mapTo(&m_form, p); }

    std::mt19937_64 m_rng;
    TForm1 &m_form;
    std::array<StringGrid *, 10> m_grids;
};
