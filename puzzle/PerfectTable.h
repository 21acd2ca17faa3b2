#pragma once

#include "ResultsShape.h"

// Best play's worst case for every shape of results (see PerfectSearch), made
// at build time by PerfectTableMaker: codes ascending, values[i] the value of
// codes[i]. Constant data, read from the program's file only when first used:
// it lies in blocks of its own, which nothing read at start-up shares.
namespace PerfectTable {

extern const int Shapes;
extern const ResultsShape::Code *const codes;
extern const unsigned char *const values;

} // namespace PerfectTable
