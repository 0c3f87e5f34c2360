#pragma once

#include <span>
#include <vector>

#include "fitting/fit_bands.h"

namespace korvel {

// Least squares from `start` (Eigen's Levenberg-Marquardt) with `fixed`
// added to the problem's offsets: each band stays inside the tables' ends
// and the limits, and the bands' summed boost beyond the maximum is
// penalised at every column. Types stay as they are.
std::vector<ContinuousBand> RefineContinuous(const FitProblem& problem,
                                             std::span<const double> fixed,
                                             std::vector<ContinuousBand> start, int evaluations);

// Up to `count` bands with continuous values: each added where the error is
// largest (a shelf at either end where shelves are allowed and do better),
// then all refined together. Fewer when the error is flat before that.
std::vector<ContinuousBand> ContinuousFit(const FitProblem& problem, int count);

}  // namespace korvel
