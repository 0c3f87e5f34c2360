/*
 * Pins down how numbers are turned into display text and read back. Table values are formatted
 * with one decimal, with a unit or in shortest form; ParseDecimal goes the other way, refusing
 * what is not wholly a number and saturating what a double cannot hold. The last test covers the
 * limiter lists, where an index outside the list gives an empty text.
 */
#include "model/decimal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {
namespace {

TEST(DisplayFormats, OneDecimalPattern) {
  EXPECT_EQ(FormatOneDecimal(FrequencyTable[0]), "19.7");
  EXPECT_EQ(FormatOneDecimal(FrequencyTable[76]), "179.0");
  EXPECT_EQ(FormatOneDecimal(FrequencyTable[136]), "1000.0");
  EXPECT_EQ(FormatOneDecimal(FrequencyTable[240]), "20100.0");
  EXPECT_EQ(FormatOneDecimal(EqGainTable[103]), "-3.4");
  EXPECT_EQ(FormatOneDecimal(0.0), "0.0");
  EXPECT_EQ(FormatOneDecimal(QTable[4]), "1.0");
}

TEST(DisplayFormats, GainAndDelayWithUnits) {
  EXPECT_EQ(FormatGainDb(ChannelGainTable[0]), "-12.0 dB");
  EXPECT_EQ(FormatGainDb(ChannelGainTable[120]), "0.0 dB");
  EXPECT_EQ(FormatGainDb(ChannelGainTable[155]), "3.5 dB");
  EXPECT_EQ(FormatGainDb(ChannelGainTable[240]), "12.0 dB");
  EXPECT_EQ(FormatDelayMs(0), "0.000 ms");
  EXPECT_EQ(FormatDelayMs(1), "0.021 ms");
  EXPECT_EQ(FormatDelayMs(1440), "30.240 ms");
  EXPECT_EQ(FormatDelayMs(8191), "172.011 ms");
}

// Unlike the fixed pattern, this form drops a trailing ".0".
TEST(DisplayFormats, ShortestDecimalWhileDragging) {
  EXPECT_EQ(ShortestDecimal(FrequencyTable[136]), "1000");
  EXPECT_EQ(ShortestDecimal(EqGainTable[120]), "0");
  EXPECT_EQ(ShortestDecimal(EqGainTable[104]), "-3.2");
  EXPECT_EQ(ShortestDecimal(EqGainTable[103]), "-3.4");
  EXPECT_EQ(ShortestDecimal(FrequencyTable[0]), "19.7");
}

TEST(DisplayFormats, DoNotFollowTheLocale) {
  // Returns null where the German locale is not installed; the checks then run in the unchanged
  // locale. The setting is process-wide, hence the reset to "C" below.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(FormatOneDecimal(19.7), "19.7");
  EXPECT_EQ(ParseDecimal("19.7"), 19.7);
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

TEST(ParseDecimal, AcceptsNumbersOnly) {
  EXPECT_EQ(ParseDecimal("-3.4"), -3.4);
  EXPECT_EQ(ParseDecimal("+5"), 5.0);
  EXPECT_EQ(ParseDecimal("1e3"), 1000.0);
  // Leading blanks, trailing units and decimal commas are refused, not skipped.
  for (const char* bad : {"", "abc", "1,5", "12dB", " 1", "nan", "inf", "-"}) {
    EXPECT_FALSE(ParseDecimal(bad)) << bad;
  }
}

// However many digits a number has, it stays a number: beyond a double's
// range it is the largest double of its sign, and below it, zero.
TEST(ParseDecimal, NumbersBeyondADoubleSaturate) {
  const double most = std::numeric_limits<double>::max();
  // 320 nines lie above the largest double, about 1.8e308. With "e-999" the same digits fall to
  // about 1e-679 and give zero, so digits and exponent must be weighed together.
  const std::string nines(320, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {nines, most},
      {"-" + nines, -most},
      {"+" + nines + ".5", most},
      {"1e999", most},
      {"-1E999", -most},
      {"0.001e99999999999999999999", most},
      {tiny, 0},
      {"-" + tiny, 0},
      {"1e-999", 0},
      {nines + "e-999", 0},
      {"0.0" + nines + "e330", most},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text.substr(0, 12);
  }
}

// Thresholds rise by 0.5 dB, so index 60 is -20 + 30 = 10. Attack times change step at 1.0 (index
// 7) and again at 10 (index 16), where the decimal also goes.
TEST(ValueLists, LimiterTexts) {
  EXPECT_EQ(LimiterThresholdText(0), "-20.0dB");
  EXPECT_EQ(LimiterThresholdText(60), "10.0dB");
  EXPECT_EQ(LimiterThresholdText(61), "");
  EXPECT_EQ(LimiterAttackText(0), "0.3");
  EXPECT_EQ(LimiterAttackText(6), "0.9");
  EXPECT_EQ(LimiterAttackText(7), "1.0");
  EXPECT_EQ(LimiterAttackText(8), "2.0");
  EXPECT_EQ(LimiterAttackText(15), "9.0");
  EXPECT_EQ(LimiterAttackText(16), "10");
  EXPECT_EQ(LimiterAttackText(106), "100");
  EXPECT_EQ(LimiterAttackText(107), "");
  EXPECT_EQ(ListText(LimiterRatioNames, 8), "inf:1");
  EXPECT_EQ(ListText(LimiterRatioNames, 9), "");
  EXPECT_EQ(ListText(LimiterRatioNames, -1), "");
}

}  // namespace
}  // namespace korvel
