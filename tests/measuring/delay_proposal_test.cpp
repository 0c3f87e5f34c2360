/*
 * Checks ProposeDelays with tables of arrival times and current delays: earlier outputs get extra
 * delay until they arrive with the latest one. Current delays go in through DspSettings by
 * channel, and the proposals must come back in the order of the arrivals. The tables' figures fit
 * a step of 0.021 ms, as 1.05 / 0.021 = 50.
 */
#include "measuring/delay_proposal.h"

#include <gtest/gtest.h>

#include "model/decimal_text.h"

namespace korvel {
namespace {

// The four vectors run in parallel: entry i of each belongs to the same output, so they must be
// equally long.
struct ProposalCase {
  const char* name;
  std::vector<Arrival> arrivals;
  std::vector<int> current;  // Out 1 .. as many as arrivals
  std::vector<int> proposed;
  std::vector<bool> clamped;
};

class DelayProposals : public testing::TestWithParam<ProposalCase> {};

TEST_P(DelayProposals, MakeEveryOutputArriveWithTheLatest) {
  const ProposalCase& row = GetParam();
  DspSettings settings;
  for (std::size_t i = 0; i < row.current.size(); ++i) {
    settings.SetDelay(row.arrivals[i].channel, row.current[i]);
  }
  const auto proposals = ProposeDelays(row.arrivals, settings);
  // Stops here on a wrong count, since the loop below indexes the table's row by proposal.
  ASSERT_EQ(proposals.size(), row.arrivals.size());
  for (std::size_t i = 0; i < proposals.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(proposals[i].channel, row.arrivals[i].channel);
    EXPECT_EQ(proposals[i].currentSteps, row.current[i]);
    EXPECT_EQ(proposals[i].proposedSteps, row.proposed[i]);
    EXPECT_EQ(proposals[i].clamped, row.clamped[i]);
    // Sound travels 0.343 m in a millisecond, so an arrival at 4 ms is 1.372 m away.
    EXPECT_NEAR(proposals[i].distanceM, row.arrivals[i].arrivalMs * 0.343, 1e-12);
  }
}

// In the first case channel 4 is 0.55 ms early: 0.55 / 0.021 = 26.2, so 26 steps are added to its
// 3. In the clamped case 40 ms is about 1905 steps on top of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayProposals,
    testing::Values(
        // 1.05 ms later is 50 steps; the latest keeps its delay.
        ProposalCase{"LatestKeepsItsDelay",
                     {{2, 4.0}, {3, 5.05}, {4, 4.5}},
                     {0, 7, 3},
                     {50, 7, 3 + 26},
                     {false, false, false}},
        // 0.0336 ms is 1.6 steps, to the nearest 2; 0.0294 ms (1.4) is 1.
        ProposalCase{"RoundsToTheNearestStep",
                     {{2, 1.0}, {3, 1.0336}, {4, 1.0042}},
                     {10, 10, 10},
                     {12, 10, 11},
                     {false, false, false}},
        ProposalCase{"ClampedToTheProcessorsRange",
                     {{2, 0.0}, {5, 40.0}},
                     {100, 0},
                     {kMaxOutputDelaySteps, 0},
                     {true, false}},
        ProposalCase{"OneOutputAlone", {{3, 2.5}}, {12}, {12}, {false}},
        ProposalCase{
            "EqualArrivalsChangeNothing", {{2, 3.0}, {3, 3.0}}, {5, 9}, {5, 9}, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayProposals, NoArrivalsProposeNothing) {
  EXPECT_TRUE(ProposeDelays({}, DspSettings()).empty());
}

}  // namespace
}  // namespace korvel
