/*
 * Lines channels up on the latest arrival by adding each one's lead to its delay in the settings,
 * so the arrivals must have been measured with those delays in force.
 */
#include "measuring/delay_proposal.h"

#include <algorithm>
#include <cmath>

#include "model/decimal_text.h"

namespace korvel {

std::vector<DelayProposal> ProposeDelays(const std::vector<Arrival>& arrivals,
                                         const DspSettings& settings) {
  std::vector<DelayProposal> proposals;
  // Without arrivals max_element returns end(), which must not be dereferenced.
  if (arrivals.empty()) return proposals;
  const double latest =
      std::max_element(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) {
        return a.arrivalMs < b.arrivalMs;
      })->arrivalMs;
  for (const Arrival& arrival : arrivals) {
    const int current = settings.delaySteps[arrival.channel];
    const int most = IsOutputChannel(arrival.channel) ? kMaxOutputDelaySteps : kMaxInputDelaySteps;
    // Arrivals at 5 and 3 ms add 0 and 2 ms / kDelayStepMs steps.
    const long wanted = current + std::lround((latest - arrival.arrivalMs) / kDelayStepMs);
    // The unclamped wanted is kept to tell below whether the range cut it.
    const int proposed = static_cast<int>(std::clamp<long>(wanted, 0, most));
    proposals.push_back({arrival.channel, arrival.arrivalMs,
                         arrival.arrivalMs / 1000 * kSpeedOfSoundMps, current, proposed,
                         proposed != wanted});
  }
  return proposals;
}

}  // namespace korvel
