#include <gtest/gtest.h>

#include "clock/virtual_clock.h"
#include "support/recording_ui.h"

namespace korvel {
namespace {

struct Presented {
  VirtualClock clock;
  RecordingUi ui{clock};
  WindowPresenter& presenter = ui.presenter;
};

TEST(WindowPresenter, SaysWhichPortWasTriedAndWhyOnASecondLine) {
  const struct {
    std::string_view port, reason, message;
  } kCases[] = {
      {"", "", "No port or in use."},
      {"/dev/ttyS0", "", "No port or in use."},
      {"/dev/ttyS0", "permission denied",
       "No port or in use.\ntried /dev/ttyS0: permission denied"},
  };
  for (const auto& c : kCases) {
    Presented p;
    p.presenter.PortNotOpened(c.port, c.reason);
    EXPECT_EQ(p.ui.messages, std::vector<std::string>{std::string(c.message)}) << c.port;
  }
}

TEST(WindowPresenter, FillsTheReasonIntoAFileFailure) {
  Presented p;
  p.presenter.ExchangeEnded(
      {ExchangeKind::GroupSave, ExchangeOutcome::FileNotSaved, "No space left on device"});
  p.presenter.ExchangeEnded({ExchangeKind::FileLoad, ExchangeOutcome::FileNotRead, "It is 100%"});
  EXPECT_EQ(p.ui.messages,
            (std::vector<std::string>{
                "The file was not saved: No space left on device. A file already there is "
                "unchanged.",
                "The file could not be read: It is 100%"}));
}

// The box belongs to the exchange that runs: a refused second one leaves it,
// a file dialog takes its place, and the end takes it away.
TEST(WindowPresenter, TheWaitBoxStaysForTheExchangeThatRuns) {
  Presented p;
  p.presenter.ExchangeStarted({ExchangeKind::GroupSave});
  p.presenter.ExchangeProgress(ExchangeKind::GroupSave, 0);
  EXPECT_TRUE(p.ui.progressBoxShown);
  EXPECT_FALSE(p.ui.panelEnabled[Panel::Routing]);
  EXPECT_TRUE(p.ui.panelEnabled[Panel::Graph]);
  p.presenter.ExchangeEnded({ExchangeKind::Recall, ExchangeOutcome::Refused});
  EXPECT_TRUE(p.ui.progressBoxShown);
  p.presenter.ExchangeProgress(ExchangeKind::GroupSave, 100);
  EXPECT_EQ(p.ui.progressPercents, (std::vector<int>{0, 100}));
  p.presenter.AskSaveFileName({"DataName", "All Group Data"});
  EXPECT_FALSE(p.ui.progressBoxShown);
  EXPECT_TRUE(p.ui.AllPanelsEnabled());
  p.presenter.ExchangeEnded({ExchangeKind::GroupSave, ExchangeOutcome::Done});
  EXPECT_EQ(p.ui.messages.size(), 1u);
}

// A sweep says in the progress box what it measures; the box's own caption
// comes back for the next exchange, and a failed sweep leaves its words to
// the box that started it.
TEST(WindowPresenter, TheProgressBoxSaysWhatASweepMeasures) {
  Presented p;
  p.presenter.ExchangeStarted({ExchangeKind::Measure, 0, "Out 2"});
  p.presenter.ExchangeProgress(ExchangeKind::Measure, 10);
  EXPECT_TRUE(p.ui.progressBoxShown);
  EXPECT_EQ(p.ui.progressCaption, "Please wait, measuring Out 2.");
  p.presenter.ExchangeEnded(
      {ExchangeKind::Measure, ExchangeOutcome::Failed, "The sound device was disconnected."});
  EXPECT_FALSE(p.ui.progressBoxShown);
  EXPECT_TRUE(p.ui.messages.empty());
  EXPECT_TRUE(p.ui.AllPanelsEnabled());
  p.presenter.ExchangeStarted({ExchangeKind::Align});
  p.presenter.ExchangeProgress(ExchangeKind::Align, 0);
  EXPECT_EQ(p.ui.progressCaption, "Please wait, measuring each output in turn.");
  p.presenter.ExchangeEnded({ExchangeKind::Align, ExchangeOutcome::Done});
  p.presenter.ExchangeStarted({ExchangeKind::GroupSave});
  p.presenter.ExchangeProgress(ExchangeKind::GroupSave, 0);
  EXPECT_EQ(p.ui.progressCaption, "");
}

}  // namespace
}  // namespace korvel
