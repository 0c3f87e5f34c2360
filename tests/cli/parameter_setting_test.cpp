// korvelctl set: the words, the snapping to the tables, the message raised.

#include "cli/device_commands/parameter_setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editing/recording_view.h"
#include "model/value_lists.h"
#include "support/each_slot.h"

namespace korvel {
namespace {

// Runs the real parser and editor on settings of its own, with a recording view and a list of
// raised slots in place of a processor, so a test can compare the text, the settings and the slots
// of one command.
class ParameterSettingTest : public ::testing::Test {
 protected:
  // What the words change, with the slots raised and the text said.
  std::string Apply(const Arguments& words) {
    std::string said;
    for (const std::string& line :
         ApplyParameterSettings(ParseParameterSettings(words), session_)) {
      // The parentheses matter: without them the line would belong to the second branch alone, and
      // said, staying empty, would never receive anything.
      said += (said.empty() ? "" : "\n") + line;
    }
    return said;
  }

  // The order of these members is the order they are built in: the editor needs the settings and
  // raise_, and the session needs the editor and the view. Moving one up would hand over an object
  // not yet constructed.
  DspSettings settings_;
  RecordingView view_;
  std::vector<int> raised_;
  // Keeps the slots in the order raised, repeats included, so a test sees how often a message was
  // asked for as well as which.
  std::function<void(int)> raise_ = [this](int slot) { raised_.push_back(slot); };
  SettingsEditor editor_{settings_, nullptr, EachSlot(raise_)};
  EditingSession session_{editor_, view_};
};

TEST_F(ParameterSettingTest, SnapsToTheTablesAndRaisesTheParametersMessage) {
  // Channel and band count from zero, inputs first: In 1 is 0, In 2 is 1, Out 1 is 2 and Out 4 is
  // 5. The routing and limiter arrays count outputs alone, so Out 1 is 0 there.
  const int in1Band3 = BandIndexOf(0, 2);
  // The text tells the value after snapping, not the one typed. Gains go in steps of 0.1 dB with 0
  // dB at index 120, so -3.5 gives 120 - 35 = 85, and 20 is held at 12.0, index 240. Delays go in
  // steps of 0.021 ms: 2.5 lies nearer to 119 steps (2.499) than to 120 (2.520).
  const struct {
    Arguments words;
    std::string said;
    // A slot is expected even where the value stays as it was, as for a gain of 0.04 that snaps to
    // the default 0.0.
    std::vector<int> slots;
    std::function<void(DspSettings&)> change;
  } kCases[] = {
      {{"Out 2", "gain", "-3.5"},
       "Out 2: gain -3.5 dB",
       {8},
       [](DspSettings& s) { s.gainIndex[3] = 85; }},
      {{"out", "2", "gain", "20"},
       "Out 2: gain 12.0 dB",
       {8},
       [](DspSettings& s) { s.gainIndex[3] = 240; }},
      {{"in 1", "gain", "0.04"}, "In 1: gain 0.0 dB", {1}, [](DspSettings&) {}},
      // Too small for a double is zero.
      {{"out2", "gain", "1e-999"}, "Out 2: gain 0.0 dB", {8}, [](DspSettings&) {}},
      {{"in1", "band", "3", "freq", "1000", "gain", "-4", "q", "2.5", "type", "PEQ"},
       "In 1 band 3: 1000.0 Hz, -4.0 dB, Q 2.4, PEQ",
       {19},
       [&](DspSettings& s) {
         // Four keys of one band make one line of text and one raise of slot 19.
         s.bandFreqIndex[in1Band3] = 136;
         s.bandPeqGainIndex[in1Band3] = 100;
         s.bandQIndex[in1Band3] = 11;
       }},
      // The type first, so the gain is the shelf's; the peaking gain stays.
      {{"in1", "band", "3", "gain", "30", "type", "LS 6dB"},
       "In 1 band 3: 102.0 Hz, 12.0 dB, LS 6dB",
       {19},
       [&](DspSettings& s) {
         // The type is the last word here yet decides which gain table the 30 is limited by: the
         // shelf's end is 12.0 dB at index 180.
         s.bandType[in1Band3] = kLowShelfBand;
         s.bandShelfGainIndex[in1Band3] = 180;
       }},
      {{"out1", "hpf", "80", "24db-LR"},
       "Out 1: HPF 81.1 Hz 24db-LR",
       {6},
       [](DspSettings& s) {
         s.hpfFreqIndex[2] = 49;
         s.hpfType[2] = kLinkwitzRiley24;
       }},
      {{"Out 4", "lpf", "48DB-BESSEL", "25000"},
       "Out 4: LPF 20100.0 Hz 48db-Bessel",
       {15},
       [](DspSettings& s) { s.lpfType[5] = kBessel48; }},
      {{"in2", "delay", "500"},
       "In 2: delay 172.011 ms",
       {3},
       [](DspSettings& s) { s.delaySteps[1] = kMaxInputDelaySteps; }},
      {{"out3", "delay", "2.5"},
       "Out 3: delay 2.499 ms",
       {11},
       [](DspSettings& s) { s.delaySteps[4] = 119; }},
      {{"out3", "delay", "-1"}, "Out 3: delay 0.000 ms", {11}, [](DspSettings&) {}},
      {{"out2", "mute", "on"}, "Out 2: muted", {8}, [](DspSettings& s) { s.mute[3] = 1; }},
      {{"in1", "polarity", "Inverted"},
       "In 1: polarity Pol-",
       {1},
       [](DspSettings& s) { s.polarity[0] = 1; }},
      {{"out3", "routing", "In", "1+", "In", "2"},
       "Out 3: routing A+B",
       {11},
       [](DspSettings& s) { s.mixSource[2] = kRoutedFromBoth; }},
      {{"out4", "routing", "OFF"},
       "Out 4: routing OFF",
       {14},
       [](DspSettings& s) { s.mixSource[3] = kUnrouted; }},
      {{"out1", "limiter", "threshold", "-6.2", "attack", "12", "release", "16x", "ratio", "4:1"},
       "Out 1: limiter threshold -6.0dB, attack 12, release 16X, ratio 4:1",
       {7, 7, 7, 7},
       [](DspSettings& s) {
         // Thresholds start at -20.0 dB and go in steps of 0.5, so -6.0 is index 28; -6.2 is 0.2
         // away from it and 0.3 from -6.5. Unlike a band's keys, the four limiter keys raise their
         // slot once each, though one line of text tells them all.
         s.limiterThreshold[0] = 28;
         s.limiterAttack[0] = 18;
         s.limiterRelease[0] = 4;
         s.limiterRatio[0] = 4;
       }},
      // Halfway between two thresholds: the lower, as the tables snap a tie.
      {{"out1", "limiter", "threshold", "-6.25"},
       "Out 1: limiter threshold -6.5dB, attack 0.3, release 2X, ratio 1.2:1",
       {7},
       [](DspSettings& s) { s.limiterThreshold[0] = 27; }},
      {{"out2", "limiter", "attack", "0.01"},
       "Out 2: limiter threshold -20.0dB, attack 0.3, release 2X, ratio 1.2:1",
       {10},
       [](DspSettings&) {}},
      // Several fields of one channel; a band keeps its own keys, even gain.
      {{"Out", "2",   "gain", "-3",      "band", "2", "gain", "-4", "type", "PEQ", "mute",
        "on",  "hpf", "80",   "routing", "In",   "2", "band", "3",  "freq", "1000"},
       "Out 2: gain -3.0 dB\nOut 2 band 2: 51.1 Hz, -4.0 dB, Q 1.0, PEQ\nOut 2: muted\n"
       "Out 2: HPF 81.1 Hz 12db-Bworth\nOut 2: routing B\n"
       "Out 2 band 3: 1000.0 Hz, 0.0 dB, Q 1.0, PEQ",
       {8, 42, 8, 9, 8, 43},
       [](DspSettings& s) {
         // The first gain is the channel's; the one after "band 2" is that band's. The slots
         // follow the order of the words: 8 for gain, mute and routing, 9 for the filter, 42 and
         // 43 for the two bands.
         s.gainIndex[3] = 90;
         s.bandPeqGainIndex[BandIndexOf(3, 1)] = 100;
         s.mute[3] = 1;
         s.hpfFreqIndex[3] = 49;
         s.mixSource[1] = kRoutedFromIn2;
         s.bandFreqIndex[BandIndexOf(3, 2)] = 136;
       }},
  };
  for (const auto& c : kCases) {
    // The cases share one fixture, so what the last one changed or raised must go first.
    settings_.ResetToDefaults();
    raised_.clear();
    // Starts from the defaults and takes just the case's change, so comparing the whole struct
    // also catches a field changed by mistake.
    DspSettings expected;
    c.change(expected);
    EXPECT_EQ(Apply(c.words), c.said);
    EXPECT_EQ(settings_, expected) << c.said;
    EXPECT_EQ(raised_, c.slots) << c.said;
  }
}

TEST_F(ParameterSettingTest, WordsThatMakeNoSettingAreUsageErrors) {
  // A key given twice is refused, also when its band is named a second time, and a bad field at
  // the end refuses the good one before it. Routing and limiter are refused for In 1, and OFF is
  // refused for Out 1 though Out 4 takes it.
  const Arguments kCases[] = {
      {},
      {"out5", "gain", "1"},
      {"in1"},
      {"in1", "volume", "1"},
      {"in1", "gain"},
      {"in1", "gain", "loud"},
      // Beyond a double's range: refused, not clamped.
      {"out2", "gain", "-" + std::string(320, '9')},
      {"out1", "hpf", std::string(320, '9')},
      {"in2", "delay", "1e999"},
      {"out1", "band", "3", "q", "1e400"},
      {"out1", "limiter", "threshold", "-1e999"},
      {"in1", "gain", "1", "2"},
      {"in1", "mute", "maybe"},
      {"in1", "band", "9", "freq", "100"},
      {"in1", "band", "2.5", "freq", "100"},
      {"in1", "band", "3"},
      {"in1", "band", "3", "freq", "100", "freq", "200"},
      {"in1", "band", "3", "width", "2"},
      {"in1", "band", "3", "type", "notch"},
      {"in1", "hpf", "80", "90"},
      {"in1", "hpf", "96db-LR"},
      {"in1", "routing", "In 2"},
      {"out1", "routing", "OFF"},
      {"out1", "routing", "In 3"},
      {"in1", "limiter", "threshold", "-6"},
      {"out1", "limiter", "release", "3X"},
      {"out1", "limiter"},
      {"out1", "gain", "1", "gain", "2"},
      {"out1", "band", "3", "freq", "100", "band", "3", "q", "2"},
      {"out1", "band", "3", "freq", "100", "gain", "1", "gain", "2"},
      {"out1", "mute", "on", "loud"},
      {"in1", "gain", "1", "routing", "In 2"},
  };
  for (const auto& words : kCases) {
    std::string joined;
    for (const auto& word : words) joined += word + " ";
    // Parsing alone must throw, before a session is involved, so none of these words can change a
    // setting.
    EXPECT_THROW(ParseParameterSettings(words), UsageError) << joined;
  }
}

TEST_F(ParameterSettingTest, AQForAShelfIsRefusedAndChangesNothing) {
  // Set directly and not through the editor, so raised_ is still empty when the cases begin.
  settings_.bandType[BandIndexOf(2, 0)] = kHighShelfBand;
  const DspSettings before = settings_;
  // The band is a shelf already, becomes one by the same words, or follows a valid gain. In the
  // last case the gain of 3 must not be applied either.
  for (const Arguments& words : {Arguments{"out1", "band", "1", "q", "2", "freq", "500"},
                                 Arguments{"in1", "band", "1", "q", "2", "type", "LS"},
                                 Arguments{"out1", "gain", "3", "band", "1", "q", "2"}}) {
    // Needs Apply and not just the parser, because the first and last cases depend on the type the
    // band has in the settings.
    EXPECT_THROW(Apply(words), std::runtime_error);
    EXPECT_EQ(settings_, before);
    EXPECT_TRUE(raised_.empty());
  }
  // The band is still a high shelf and the Q is written before the type, yet the Q is accepted: it
  // is judged by the type the command leaves.
  EXPECT_EQ(Apply({"out1", "band", "1", "q", "2", "type", "PEQ"}),
            "Out 1 band 1: 19.7 Hz, 0.0 dB, Q 2.0, PEQ")
      << "a Q comes with the type that has one";
}

}  // namespace
}  // namespace korvel
