/*
 * Covers the routing lines, the refresh of all views and the copying of a channel. The lines are
 * computed from the settings alone, so those tests compare plain lists of ends and colours. A
 * refresh first corrects the stored routing and then redraws the views in a fixed order, raising
 * no slot. A copy asks for the link, then the user, then the link again, and only after that
 * changes the model and sends the command; the tests supply these answers as functions and record
 * what is sent.
 */
#include <gtest/gtest.h>

#include "editing/channel_copy.h"
#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "editing/routing_lines.h"
#include "support/each_slot.h"

namespace korvel {
namespace {

constexpr Rgb kOut1Blue{46, 121, 255};
constexpr Rgb kOut2Aqua{0, 255, 255};
constexpr Rgb kOut3Magenta{255, 0, 255};
// Pixel ends of the lines, inputs on the left and outputs on the right. They are written out here
// so that a shifted end in the drawing shows.
constexpr RoutingEnd kIn1{20, 24}, kIn2{20, 104};
constexpr RoutingEnd kOut1{118, 24}, kOut2{118, 63}, kOut3{118, 104}, kOut4{118, 144};
constexpr Rgb kOut4Red{255, 0, 0};

TEST(RoutingLinesTest, EachOutputJoinsTheInputsItsSourceNames) {
  DspSettings settings;
  // By default each output takes source 1, In 1. Out 4 is left out unless the second argument asks
  // for it.
  EXPECT_EQ(RoutingLines(settings),
            (std::vector<RoutingLine>{
                {kOut1, kIn1, kOut1Blue}, {kOut2, kIn1, kOut2Aqua}, {kOut3, kIn1, kOut3Magenta}}));
  // Source 1 is In 1, 2 is In 2 and 3 is both, which gives two lines with In 1 first. So Out 2
  // alone accounts for two of the four lines.
  settings.mixSource = {0, 3, 2, 3};  // OFF draws like In 1; Out 4 hidden draws nothing
  EXPECT_EQ(RoutingLines(settings), (std::vector<RoutingLine>{{kOut1, kIn1, kOut1Blue},
                                                              {kOut2, kIn1, kOut2Aqua},
                                                              {kOut2, kIn2, kOut2Aqua},
                                                              {kOut3, kIn2, kOut3Magenta}}));
  // Out 4's source is valid here, but it stays hidden and adds no line either.
  settings.mixSource = {4, 255, -1, 1};  // beyond the list: no line
  EXPECT_TRUE(RoutingLines(settings).empty());
}

// Shown, Out 4 comes last; its 0 is "OFF".
TEST(RoutingLinesTest, Out4ShownJoinsItsInputsBelowOut3) {
  DspSettings settings;
  // Source 4 is beyond the list and keeps Out 1 to Out 3 without lines, so whatever is drawn
  // belongs to Out 4.
  settings.mixSource = {4, 4, 4, 0};
  const struct {
    int mixSource;
    std::vector<RoutingLine> lines;
  } cases[] = {
      {0, {}},
      {1, {{kOut4, kIn1, kOut4Red}}},
      {2, {{kOut4, kIn2, kOut4Red}}},
      {3, {{kOut4, kIn1, kOut4Red}, {kOut4, kIn2, kOut4Red}}},
      {4, {}},
  };
  for (const auto& c : cases) {
    settings.mixSource[3] = c.mixSource;
    EXPECT_EQ(RoutingLines(settings, true), c.lines) << c.mixSource;
  }
  settings.mixSource = {1, 2, 3, 3};
  EXPECT_EQ(RoutingLines(settings, true).back(), (RoutingLine{kOut4, kIn2, kOut4Red}));
  // Source 3 joins Out 4 to both inputs, hence two lines more than without it.
  EXPECT_EQ(RoutingLines(settings, true).size(), RoutingLines(settings).size() + 2);
}

// The routing lists are written after "OFF" became "In 1", which Out 1 ..
// Out 3 cannot show; Out 4 can, and keeps it but after a copy.
TEST(RefreshTest, WritesTheViewsInOrderWithOffBecomingIn1BeforeTheRoutingLists) {
  // Copies the routing at the moment its lists are written. The settings after the refresh could
  // not tell whether "OFF" was replaced before the lists were written or after.
  struct RoutingSeen : RecordingView {
    DspSettings* settings = nullptr;
    std::array<int, kOutputCount> mixSource{};
    void ShowLimitersAndRouting() override {
      // The base still records the call, which the comparison of the order below needs.
      RecordingView::ShowLimitersAndRouting();
      mixSource = settings->mixSource;
    }
  };
  const struct {
    RefreshCause cause;
    std::array<int, kOutputCount> shown;
  } cases[] = {
      {RefreshCause::SettingsImage, {1, 1, 2, 0}},
      {RefreshCause::CopyAcknowledgement, {1, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    DspSettings settings;
    // Out 1 and Out 2 start at 0 and must become 1, while Out 3 keeps its 2. Out 4 starts at 0 as
    // well and shows the difference between the two causes.
    settings.mixSource = {0, 0, 2, 0};
    RoutingSeen view;
    view.settings = &settings;
    std::vector<int> raised;
    SettingsEditor editor(settings, nullptr, EachSlot([&](int slot) { raised.push_back(slot); }));
    EditingSession session(editor, view);
    session.RefreshViews(c.cause);
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"bands and crossovers", "show all", "sliders",
                                        "mute and polarity", "limiters and routing", "routing"}));
    EXPECT_EQ(view.mixSource, c.shown);
    // The replacement is stored in the model, not merely shown.
    EXPECT_EQ(settings.mixSource, c.shown);
    EXPECT_TRUE(raised.empty()) << "a refresh builds no message of its own";
    // The graph step recomputes every curve, the crossovers' last.
    EXPECT_EQ(session.graph().selectedCrossoverChannel, kChannelCount - 1);
  }
}

// The editor has no clock and no slot callback here, because these tests look only at the model
// and at the copy command. The actions read ready and yes through this at each call, so a test can
// change the answers between copies.
struct ChannelCopyTest : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  SettingsEditor editor{settings};
  EditingSession session{editor, view};
  bool ready = true;
  bool yes = true;
  int questions = 0;
  std::vector<std::tuple<CopyKind, int, int>> sent;
  ChannelCopyActions actions{[this] { return ready; },
                             [this] {
                               // Counted before the answer is given, so a question answered with
                               // no counts too.
                               ++questions;
                               return yes;
                             },
                             [this](CopyKind kind, int source, int destination) {
                               sent.emplace_back(kind, source, destination);
                             }};
};

// In 2 gets In 1's mute and band values, band for band, while its own gain stays at 120.
TEST_F(ChannelCopyTest, InputsCopyEverythingButTheGain) {
  settings.gainIndex[0] = 10;
  settings.mute[0] = 1;
  settings.bandQIndex[3] = 50;
  EXPECT_TRUE(CopyChannel(session, actions, CopyKind::Inputs, 0, 1));
  EXPECT_EQ(sent, (std::vector{std::tuple{CopyKind::Inputs, 0, 1}}));
  EXPECT_EQ(settings.mute[1], 1);
  EXPECT_EQ(settings.bandQIndex[BandIndexOf(1, 3)], 50);
  EXPECT_EQ(settings.gainIndex[1], 120);
}

// The copy is given outputs 0 and 2. Gain is stored by channel, so it goes from 2 to 4; routing
// and limiter are stored by output and go from 0 to 2.
TEST_F(ChannelCopyTest, OutputsCopyGainRoutingAndLimiter) {
  settings.gainIndex[2] = 10;
  settings.mixSource[0] = 3;
  settings.limiterAttack[0] = 7;
  EXPECT_TRUE(CopyChannel(session, actions, CopyKind::Outputs, 0, 2));
  EXPECT_EQ(sent, (std::vector{std::tuple{CopyKind::Outputs, 0, 2}}));
  EXPECT_EQ(settings.gainIndex[4], 10);
  EXPECT_EQ(settings.mixSource[2], 3);
  EXPECT_EQ(settings.limiterAttack[2], 7);
}

TEST_F(ChannelCopyTest, NothingWithoutALinkOrAYesOrForTheSameChannel) {
  settings.mute[0] = 1;
  const DspSettings before = settings;
  ready = false;
  EXPECT_FALSE(CopyChannel(session, actions, CopyKind::Inputs, 0, 1));
  EXPECT_EQ(questions, 0) << "no question without a link";
  ready = true;
  yes = false;
  EXPECT_FALSE(CopyChannel(session, actions, CopyKind::Inputs, 0, 1));
  yes = true;
  EXPECT_FALSE(CopyChannel(session, actions, CopyKind::Outputs, 1, 1));
  // The first attempt stopped at the link without asking. The refused copy and the copy of Out 2
  // onto itself each asked once.
  EXPECT_EQ(questions, 2) << "the question comes before the same-channel check";
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(settings, before);
}

// The link can drop while the question is open (the processor stops
// answering): a yes then must not copy what the processor never hears of.
TEST_F(ChannelCopyTest, NothingIfTheLinkDroppedWhileAsking) {
  settings.mute[2] = 1;
  const DspSettings before = settings;
  // The link is up when the copy starts and gone when the user says yes, so only a second look at
  // it after the question can stop the copy.
  actions.confirm = [this] {
    ready = false;
    return true;
  };
  EXPECT_FALSE(CopyChannel(session, actions, CopyKind::Outputs, 0, 1));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(settings, before);
}

}  // namespace
}  // namespace korvel
