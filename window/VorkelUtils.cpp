#include "VorkelUtils.h"

#include "StringGrid.h"

void SizeGridToCells(StringGrid *Grid)
{
    // Growing one pixel at a time absorbs the grid lines and the frame without
    // computing them. A grid held to a maximum (or fixed) size stops there.
    int width = 0;
    for (int col = 0; col < Grid->ColCount(); ++col)
        width += Grid->ColWidths(col);
    Grid->resize(width, Grid->height());
    do {
        Grid->resize(Grid->width() + 1, Grid->height());
    } while (Grid->VisibleColCount() + Grid->FixedCols() != Grid->ColCount()
        && Grid->width() < Grid->maximumWidth());

    int height = 0;
    for (int row = 0; row < Grid->RowCount(); ++row)
        height += Grid->RowHeights(row);
    Grid->resize(Grid->width(), height);
    do {
        Grid->resize(Grid->width(), Grid->height() + 1);
    } while (Grid->VisibleRowCount() + Grid->FixedRows() != Grid->RowCount()
        && Grid->height() < Grid->maximumHeight());

    Grid->update();
}
