#pragma once

// A grid of its own for each grid test, made in init() and deleted in
// cleanup(), and where its cells are.

#include "StringGrid.h"

#include <QPoint>
#include <QSize>
#include <QTest>

// The size at which 8 columns and 1 row of 24 px are all fully visible.
inline constexpr QSize FittedSize(203, 28);

inline QPoint cellCentre(const StringGrid &grid, int col)
{
    return grid.CellRect(col, 0).center();
}

class StringGridFixture
{
protected:
    void showGrid(const QSize &size)
    {
        m_grid->resize(size);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid));
    }

    StringGrid *m_grid = nullptr;
};
