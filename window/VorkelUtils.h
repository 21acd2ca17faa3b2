#pragma once

class StringGrid;

// Resizes the grid to the smallest size above the plain sum of its cell sizes
// at which every column and every row is fully visible, or to its maximum size
// where that is smaller.
void SizeGridToCells(StringGrid *Grid);
