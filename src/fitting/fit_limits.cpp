/*
 * Checks a request's limits and turns its maximum boost and Q into the last table index a fit may
 * use.
 */
#include "fitting/fit_limits.h"

#include <algorithm>

#include "model/value_tables.h"

namespace korvel {

namespace {
// A limit typed as the table value it means ("6", "10") allows that entry.
constexpr double kTableSlack = 1e-9;

// Needs an ascending table. For {1, 2, 3} and limit 2 the result is index 1. Index 0 comes back
// even when the limit lies below the first entry, which is why CheckFitLimits refuses such a Q
// beforehand.
template <std::size_t N>
int HighestIndexUpTo(const std::array<double, N>& table, int last, double limit) {
  int index = 0;
  while (index < last && table[index + 1] <= limit + kTableSlack) ++index;
  return index;
}
}  // namespace

Result<void> CheckFitLimits(const FitRequest& request) {
  const FitLimits& limits = request.limits;
  if (std::none_of(request.freeBands.begin(), request.freeBands.end(), [](bool b) { return b; })) {
    return Failure{0, "no band is free to fit"};
  }
  // Written as a negated comparison so that NaN is refused too; the boost and range tests below do
  // the same.
  if (!(limits.maxQ >= QTable[0] - kTableSlack)) {
    return Failure{0, "a maximum Q below 0.2, the lowest there is, leaves nothing to fit"};
  }
  if (!(limits.maxBoostDb >= 0)) {
    return Failure{0, "a maximum boost below 0 dB leaves nothing to fit: no band could stay flat"};
  }
  if (request.low && request.high && !(*request.low < *request.high)) {
    return Failure{0, "the range's low end must lie below its high end"};
  }
  return {};
}

int HighestGainIndex(const FitLimits& limits) {
  return HighestIndexUpTo(EqGainTable, kLastEqGain, limits.maxBoostDb);
}

int HighestQIndex(const FitLimits& limits) { return HighestIndexUpTo(QTable, kLastQ, limits.maxQ); }

}  // namespace korvel
