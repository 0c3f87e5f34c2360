#pragma once

#include <span>
#include <vector>

#include "fitting/fit_bands.h"

namespace korvel {

// The bands' summed level nowhere above the maximum boost.
bool WithinSummedBoost(const FitProblem& problem, std::span<const double> levels);

// The continuous bands rounded to the tables (gains lowered a step at a time
// where their sum would boost too much), then improved one table step at a
// time, a band's frequency, gain or Q, while the error falls; every step
// keeps the limits. A band whose removal does not raise the error is left
// out. Bands are evaluated as the graph draws them.
std::vector<TableBand> TableSearch(const FitProblem& problem,
                                   std::span<const ContinuousBand> continuous);

// The error of table bands as the graph draws them.
double TableError(const FitProblem& problem, std::span<const TableBand> bands);

}  // namespace korvel
