// A fit applied in the program: one step of the edit history, named after
// the channel, each changed band's message raised as a band edit raises it.

#include "fitting/fit_step.h"

#include <gtest/gtest.h>

#include "fit_fixtures.h"
#include "protocol/message_catalogue.h"

namespace korvel {
namespace {

TEST(FitStep, TheFittedBandsAreOneUndoableStepSentBandByBand) {
  DspSettings settings;
  std::vector<int> sent;
  SettingsEditor editor(settings, nullptr, [&](const std::vector<int>& slots, ChangeOrigin) {
    sent.insert(sent.end(), slots.begin(), slots.end());
  });
  FitRequest request;
  request.channel = kOut1;
  request.positions = {InverseOf({{kPeakingBand, 56, 90, 9}, {kPeakingBand, 190, 105, 6}})};
  request.freeBands = {true, true, true, false, false, false, false, false};
  const auto fit = FitChannel(request, settings);
  ASSERT_TRUE(fit.ok());
  const DspSettings before = settings;
  ApplyFit(editor, *fit);

  DspSettings expected = before;
  ApplyChannelFit(*fit, expected);
  EXPECT_EQ(settings, expected);
  EXPECT_EQ(editor.history().undoName(), "Fit Out 1");
  for (int band = 0; band < 3; ++band) {
    EXPECT_NE(std::find(sent.begin(), sent.end(), BandSlot(BandIndexOf(kOut1, band))), sent.end())
        << "band " << band + 1;
  }
  for (int slot : sent) EXPECT_LT(slot - BandSlot(BandIndexOf(kOut1, 0)), 3) << "slot " << slot;
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(settings, before);
  EXPECT_FALSE(editor.Undo()) << "one step";
}

}  // namespace
}  // namespace korvel
