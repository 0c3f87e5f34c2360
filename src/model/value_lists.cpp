/*
 * Turns stored limiter list positions into display text, giving an empty text outside the list.
 */
#include "model/value_lists.h"

#include "model/decimal_text.h"

namespace korvel {

std::string LimiterThresholdText(int position) {
  if (position < 0 || position >= kLimiterThresholdCount) return {};
  return FormatOneDecimal((position - 40) / 2.0) + "dB";
}

std::string LimiterAttackText(int position) {
  if (position < 0 || position >= kLimiterAttackCount) return {};
  // Position 6 gives 0.9, 7 gives 1.0, 16 gives 10.
  if (position < 7) return FormatOneDecimal((position + 3) / 10.0);
  if (position < 16) return FormatOneDecimal(position - 6);
  return std::to_string(position - 6);
}

}  // namespace korvel
