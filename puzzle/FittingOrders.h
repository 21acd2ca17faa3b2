#pragma once

#include "Results.h"

// The orders of all eight players that agree with every result: 40320 with no
// result, 1 once the results fix the order.
int fittingOrders(const Results &results);
