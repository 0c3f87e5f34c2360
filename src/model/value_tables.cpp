#include "model/value_tables.h"

#include "model/decimal_text.h"

namespace korvel {

namespace {

// The clamp rewrites the text to the limit and parses that text again, so the
// search sees exactly the value a user would have typed at the limit.
template <std::size_t N>
int IndexFromClampedText(const std::array<double, N>& table, int last, std::string_view text,
                         double low, std::string_view lowText, double high,
                         std::string_view highText) {
  double v = ParseDecimal(text).value_or(low);
  if (v > high) v = *ParseDecimal(highText);
  if (v < low) v = *ParseDecimal(lowText);
  return NearestTableIndex(table, last, v);
}

}  // namespace

int FrequencyIndexFromText(std::string_view text) {
  return IndexFromClampedText(FrequencyTable, kLastEditableFrequency, text, 19.7, "19.7", 20100,
                              "20100.0");
}

int EqGainIndexFromText(std::string_view text) {
  return IndexFromClampedText(EqGainTable, kLastEqGain, text, -24, "-24.0", 12, "12.0");
}

int QIndexFromText(std::string_view text) {
  return IndexFromClampedText(QTable, kLastQ, text, 0.2, "0.20", 36, "36.00");
}

}  // namespace korvel
