/*
 * Snaps dB and ms values to the integer steps the settings hold, clamped to their range.
 */
#include "settings_json/unit_values.h"

#include <cmath>

#include "model/decimal_text.h"
#include "model/dsp_settings.h"
#include "model/value_tables.h"

namespace korvel {

int ChannelGainIndexFromDb(double db) {
  return NearestTableIndex(ChannelGainTable, kLastChannelGain, db);
}

int DelayStepsFromMs(int channel, double ms) {
  const int last = IsOutputChannel(channel) ? kMaxOutputDelaySteps : kMaxInputDelaySteps;
  const double steps = std::round(ms / kDelayStepMs);
  // Clamped while still a double: casting one beyond int's range is undefined.
  return steps < 0 ? 0 : steps > last ? last : static_cast<int>(steps);
}

}  // namespace korvel
