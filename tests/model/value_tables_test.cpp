#include "model/value_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(ValueTables, HoldTheDecimalValuesAsNearestDoubles) {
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
  const char* text;
  int index;
};

class FrequencyText : public testing::TestWithParam<TextCase> {};
TEST_P(FrequencyText, GivesNearestIndexWithLowerOnTie) {
  EXPECT_EQ(FrequencyIndexFromText(GetParam().text), GetParam().index) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, FrequencyText,
                         testing::Values(TextCase{"20", 0}, TextCase{"20.1", 1},
                                         TextCase{"25000", 240}, TextCase{"20100", 240},
                                         TextCase{"5", 0}, TextCase{"19.7", 0},
                                         TextCase{"1000", 136}, TextCase{"1015", 136},
                                         TextCase{"1015.1", 137}, TextCase{"179", 76},
                                         TextCase{"21900", 240}));

class EqGainText : public testing::TestWithParam<TextCase> {};
TEST_P(EqGainText, GivesNearestIndexWithLowerOnTie) {
  EXPECT_EQ(EqGainIndexFromText(GetParam().text), GetParam().index) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, EqGainText,
                         testing::Values(TextCase{"12.5", 180}, TextCase{"-30", 0},
                                         TextCase{"0", 120}, TextCase{"0.1", 120},
                                         TextCase{"-0.1", 119}, TextCase{"-23.9", 1},
                                         TextCase{"12", 180}, TextCase{"-24", 0}));

class QText : public testing::TestWithParam<TextCase> {};
TEST_P(QText, GivesNearestIndexWithLowerOnTie) {
  EXPECT_EQ(QIndexFromText(GetParam().text), GetParam().index) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Cases, QText,
                         testing::Values(TextCase{"40", 179}, TextCase{"0.1", 0},
                                         TextCase{"0.3", 0}, TextCase{"0.5", 1},
                                         TextCase{"1.1", 5}, TextCase{"1", 4},
                                         TextCase{"36", 179}));

TEST(NearestTableIndex, BelowFirstAndAboveLastEntry) {
  EXPECT_EQ(NearestTableIndex(FrequencyTable, 240, 1.0), 0);
  EXPECT_EQ(NearestTableIndex(FrequencyTable, 240, 50000.0), 240);
  EXPECT_EQ(NearestTableIndex(QTable, 179, 99.0), 179);
}

}  // namespace
}  // namespace korvel
