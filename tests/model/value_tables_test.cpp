/*
 * Checks the tables that turn stored indexes into frequencies, gains and Q values, and the way
 * back from typed text to an index. The text conversions share a nearest-entry rule and clamp at
 * both ends, which the last test also checks directly on NearestTableIndex.
 */
#include "model/value_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(ValueTables, HoldTheDecimalValuesAsNearestDoubles) {
  // Compares doubles for exact equality, so an entry must be the double nearest to its decimal
  // value; one that is off in the last bit fails.
  EXPECT_EQ(FrequencyTable[0], 19.7);
  EXPECT_EQ(FrequencyTable[76], 179.0);
  EXPECT_EQ(FrequencyTable[136], 1000.0);
  EXPECT_EQ(FrequencyTable[160], 2000.0);
  EXPECT_EQ(FrequencyTable[216], 10000.0);
  EXPECT_EQ(FrequencyTable[240], 20100.0);
  EXPECT_EQ(FrequencyTable[243], 21900.0);
  EXPECT_EQ(EqGainTable[0], -24.0);
  EXPECT_EQ(EqGainTable[1], -23.8);  // not -24.0 + 0.2 accumulated
  EXPECT_EQ(EqGainTable[120], 0.0);
  EXPECT_EQ(EqGainTable[180], 12.0);
  EXPECT_EQ(ChannelGainTable[0], -12.0);
  EXPECT_EQ(ChannelGainTable[155], 3.5);
  EXPECT_EQ(ChannelGainTable[121], 0.1);
  EXPECT_EQ(QTable[0], 0.2);
  EXPECT_EQ(QTable[4], 1.0);
  EXPECT_EQ(QTable[179], 36.0);
  for (int i = 1; i < kFrequencyCount; ++i) EXPECT_LT(FrequencyTable[i - 1], FrequencyTable[i]);
}

struct TextCase {
  const char* conversion;
  int (*convert)(std::string_view);
  const char* text;
  int index;
};

// Clamps, the nearest entry and the tie rule on the stored doubles.
TEST(TextConversions, GiveNearestIndexWithLowerOnTie) {
  // Decimal midpoints need care. 0.1 lies between entries 120 (0.0) and 121 and takes the lower
  // index, and -0.1 takes 119 for the same reason. But -23.9, midway between -24.0 and -23.8 on
  // paper, gives 1, since as stored doubles it is nearer to -23.8. Changing how the distance is
  // computed can flip such cases.
  const TextCase cases[] = {
      {"frequency", FrequencyIndexFromText, "20", 0},
      {"frequency", FrequencyIndexFromText, "20.1", 1},
      {"frequency", FrequencyIndexFromText, "25000", 240},
      {"frequency", FrequencyIndexFromText, "20100", 240},
      {"frequency", FrequencyIndexFromText, "5", 0},
      {"frequency", FrequencyIndexFromText, "19.7", 0},
      {"frequency", FrequencyIndexFromText, "1000", 136},
      {"frequency", FrequencyIndexFromText, "1015", 136},
      {"frequency", FrequencyIndexFromText, "1015.1", 137},
      {"frequency", FrequencyIndexFromText, "179", 76},
      {"frequency", FrequencyIndexFromText, "21900", 240},
      {"gain", EqGainIndexFromText, "12.5", 180},
      {"gain", EqGainIndexFromText, "-30", 0},
      {"gain", EqGainIndexFromText, "0", 120},
      {"gain", EqGainIndexFromText, "0.1", 120},
      {"gain", EqGainIndexFromText, "-0.1", 119},
      {"gain", EqGainIndexFromText, "-23.9", 1},
      {"gain", EqGainIndexFromText, "12", 180},
      {"gain", EqGainIndexFromText, "-24", 0},
      {"q", QIndexFromText, "40", 179},
      {"q", QIndexFromText, "0.1", 0},
      {"q", QIndexFromText, "0.3", 0},
      {"q", QIndexFromText, "0.5", 1},
      {"q", QIndexFromText, "1.1", 5},
      {"q", QIndexFromText, "1", 4},
      {"q", QIndexFromText, "36", 179},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.convert(c.text), c.index) << c.conversion << " " << c.text;
  }
}

TEST(NearestTableIndex, BelowFirstAndAboveLastEntry) {
  // The second argument is the last index allowed, not a count: with 240 the three higher
  // frequency entries are out of reach, so 50000 stops at 240.
  EXPECT_EQ(NearestTableIndex(FrequencyTable, 240, 1.0), 0);
  EXPECT_EQ(NearestTableIndex(FrequencyTable, 240, 50000.0), 240);
  EXPECT_EQ(NearestTableIndex(QTable, 179, 99.0), 179);
}

}  // namespace
}  // namespace korvel
