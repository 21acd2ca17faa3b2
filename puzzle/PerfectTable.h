#pragma once

#include "ResultsShape.h"

// Best play's worst case for every shape of results (see PerfectSearch), made
// at build time by PerfectTableMaker: codes ascending, values[i] the value of
// codes[i]. Constant data, read from the program's file only when first used.
namespace PerfectTable {

extern const int Shapes;
extern const ResultsShape::Code codes[];
extern const unsigned char values[];

} // namespace PerfectTable
