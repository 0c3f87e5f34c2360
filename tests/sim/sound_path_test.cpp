/*
 * Sends a unit impulse through the sound path at 96 kHz and judges what comes out of Out 1.
 * Settings that shape the spectrum are compared in dB with the sections the eq code draws for
 * them. Settings that only move, scale or silence the sound are compared sample by sample. Both
 * kinds share one helper, which builds a new path for each run, so no filter or delay state passes
 * between cases. Two further tests cover out-of-range settings and the mailbox that hands settings
 * over.
 */
#include "sim/sound_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "eq/band_filter.h"
#include "eq/crossover_filter.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "sim/response_probe.h"

namespace korvel::sim {
namespace {

constexpr double kRate = 96000;
constexpr int kOut1 = 0;

// Every output's response to a unit impulse on In 1 (and `in2` on In 2).
std::array<std::vector<double>, kOutputCount> Impulse(const DspSettings& settings,
                                                      std::size_t length, double in2 = 0) {
  // The path is fed in blocks of at most kMaxBlock frames, the last one cut to what remains. Its
  // outputs are views into `responses`, so the blocks join up without copying, and the vectors
  // must keep their size during the loop.
  SoundPath path;
  path.Apply(settings);
  std::array<std::vector<double>, kOutputCount> responses;
  for (auto& r : responses) r.assign(length, 0.0);
  std::vector<double> a(SoundPath::kMaxBlock, 0.0), b(SoundPath::kMaxBlock, 0.0);
  a[0] = 1;
  b[0] = in2;
  for (std::size_t done = 0; done < length; done += SoundPath::kMaxBlock) {
    const std::size_t n = std::min(SoundPath::kMaxBlock, length - done);
    std::array<std::span<double>, kOutputCount> outs;
    for (int o = 0; o < kOutputCount; ++o) outs[o] = std::span(responses[o]).subspan(done, n);
    path.Process(std::span(a).first(n), std::span(b).first(n), outs);
    // The impulse belongs to the first sample of the first block alone. Without this it would
    // return with each block.
    a[0] = b[0] = 0;
  }
  return responses;
}

// One setting and the curve it should give. `set` changes the defaults, and `sections` with
// `gainDb` describes the expected level; no sections and 0 dB mean a flat response.
struct ResponseCase {
  const char* name;
  std::function<void(DspSettings&)> set;
  std::function<std::vector<BiquadSection>()> sections;  // what eq draws for Out 1
  double gainDb = 0;
};

void PrintTo(const ResponseCase& c, std::ostream* out) { *out << c.name; }

std::vector<BiquadSection> Crossover(CrossoverPass pass, int type, int index) {
  const CrossoverSections s = CrossoverFilter(pass, type, index);
  return {s.begin(), s.end()};
}

class Responses : public ::testing::TestWithParam<ResponseCase> {};

// Out 1 fed from In 1, through one setting at a time.
TEST_P(Responses, EqualTheDrawnLevels) {
  DspSettings settings;
  GetParam().set(settings);
  // 131072 samples are about 1.37 s at 96 kHz, which gives narrow low filters time to ring out.
  // Cutting the tail short would shift the measured level.
  const auto responses = Impulse(settings, 1 << 17);
  const std::vector<BiquadSection> sections = GetParam().sections();
  for (double f : ProbeFrequencies()) {
    EXPECT_NEAR(ResponseDb(responses[kOut1], f, kRate), SectionsDb(sections, f, GetParam().gainDb),
                0.01)
        << f << " Hz";
  }
}

// The lambdas capture by value because they run long after this call has returned. The conditional
// picks the high-pass or low-pass array itself, so the assignment lands in the settings.
ResponseCase CrossoverCase(const char* name, CrossoverPass pass, int type, int index, int channel) {
  return {name,
          [=](DspSettings& s) {
            (pass == CrossoverPass::HighPass ? s.hpfType : s.lpfType)[channel] = type;
            (pass == CrossoverPass::HighPass ? s.hpfFreqIndex : s.lpfFreqIndex)[channel] = index;
          },
          [=] { return Crossover(pass, type, index); }};
}

// The same indexes go into the settings and, through the value tables, into the expected section.
// A path that read a table differently would show up as a difference in level.
ResponseCase BandCase(const char* name, int channel, int type, int freqIndex, int gainIndex,
                      int qIndex) {
  const int band = BandIndexOf(channel, 3);
  return {name,
          [=](DspSettings& s) {
            s.bandType[band] = type;
            s.bandFreqIndex[band] = freqIndex;
            s.SetActiveBandGain(band, gainIndex);
            s.bandQIndex[band] = qIndex;
          },
          [=] {
            return std::vector<BiquadSection>{BandSection(type, FrequencyTable[freqIndex],
                                                          EqGainTable[gainIndex], QTable[qIndex])};
          }};
}

std::vector<ResponseCase> Cases() {
  // Channels 0 and 1 are the inputs, so Out 1 is channel 2.
  constexpr int kOut1Channel = 2;
  constexpr int k100Hz = 57, k5kHz = 170;
  std::vector<ResponseCase> cases;
  static const char* kHigh[] = {"hp_bw12", "hp_lr12", "hp_be12", "hp_bw18", "hp_lr18", "hp_be18",
                                "hp_bw24", "hp_lr24", "hp_be24", "hp_bw48", "hp_lr48", "hp_be48"};
  static const char* kLow[] = {"lp_bw12", "lp_lr12", "lp_be12", "lp_bw18", "lp_lr18", "lp_be18",
                               "lp_bw24", "lp_lr24", "lp_be24", "lp_bw48", "lp_lr48", "lp_be48"};
  // The type indexes both name lists, so they need an entry for each type up to
  // kLastCrossoverType, in the order of the types.
  for (int type = 0; type <= kLastCrossoverType; ++type) {
    cases.push_back(
        CrossoverCase(kHigh[type], CrossoverPass::HighPass, type, k100Hz, kOut1Channel));
    cases.push_back(CrossoverCase(kLow[type], CrossoverPass::LowPass, type, k5kHz, kOut1Channel));
  }
  cases.push_back(BandCase("peak", kOut1Channel, kPeakingBand, 130, 150, 9));  // 1 kHz +6 dB Q 2
  cases.push_back(BandCase("low_shelf", kOut1Channel, kLowShelfBand, 60, 170, 4));
  cases.push_back(BandCase("high_shelf", kOut1Channel, kHighShelfBand, 190, 60, 4));
  // A band on In 1 reaches Out 1 through the default routing, so the curve expected is the same as
  // for a band on the output.
  cases.push_back(BandCase("input_peak", 0, kPeakingBand, 40, 30, 20));  // 62.5 Hz -18 dB Q 4.2
  cases.push_back({"gain", [](DspSettings& s) { s.gainIndex[kOut1Channel] = 180; },
                   [] { return std::vector<BiquadSection>{}; }, 6.0});
  // Gain index 0 is -12 dB, as index 180 above is +6 dB. The polarity is turned as well to show
  // that it leaves the level alone.
  cases.push_back({"input_gain_and_polarity",
                   [](DspSettings& s) {
                     s.gainIndex[0] = 0;
                     s.polarity[0] = 1;
                   },
                   [] { return std::vector<BiquadSection>{}; }, -12.0});
  // In 2 is silent here, so 0 dB shows that the two inputs are added and not averaged.
  cases.push_back({"routed_from_both", [](DspSettings& s) { s.mixSource[kOut1] = kRoutedFromBoth; },
                   [] { return std::vector<BiquadSection>{}; }});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(OneSettingEach, Responses, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// `in2` is the height of the impulse on In 2; the one on In 1 is 1. Where `value` is 0 the whole
// output must be silent, and `at` has no effect.
struct SampleCase {
  const char* name;
  std::function<void(DspSettings&)> set;
  double in2;
  std::size_t at;  // where Out 1's impulse lands
  double value;    // and what it is there
};

void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }

class Samples : public ::testing::TestWithParam<SampleCase> {};

// Without filters the impulse comes out whole, at one sample, or not at all.
TEST_P(Samples, PutTheImpulseInItsPlace) {
  DspSettings settings;
  GetParam().set(settings);
  const auto out = Impulse(settings, 20000, GetParam().in2)[kOut1];
  // Looks at all 20000 samples, so a stray echo or a smeared impulse fails too. The length has to
  // exceed the longest delay tested, 16614 samples.
  for (std::size_t n = 0; n < out.size(); ++n) {
    ASSERT_DOUBLE_EQ(out[n], n == GetParam().at ? GetParam().value : 0.0) << "sample " << n;
  }
}

// In the routing cases In 2 carries 2 against 1 on In 1, so the results 1, 2, 3 and 0 tell the
// sources apart. A routing value outside the list gives silence.
INSTANTIATE_TEST_SUITE_P(
    Settings, Samples,
    ::testing::Values(
        SampleCase{"straight", [](DspSettings&) {}, 0, 0, 1},
        // 100 steps of 0.021 ms are 201.6 samples at 96 kHz: the nearest sample.
        SampleCase{"output_delay", [](DspSettings& s) { s.delaySteps[2] = 100; }, 0, 202, 1},
        SampleCase{"both_delays",
                   [](DspSettings& s) {
                     // A step is 2.016 samples: 8191 steps are 16513.06, so 16513, and 50 steps
                     // are 100.8, so 101. The next case shows the limit of an output's delay:
                     // 60000 steps land at 2903, which is where 1440 steps would.
                     s.delaySteps[0] = 8191;
                     s.delaySteps[2] = 50;
                   },
                   0, 16513 + 101, 1},
        SampleCase{"delay_beyond_its_range", [](DspSettings& s) { s.delaySteps[2] = 60000; }, 0,
                   2903, 1},
        SampleCase{"polarity", [](DspSettings& s) { s.polarity[2] = 1; }, 0, 0, -1},
        SampleCase{"mute_output", [](DspSettings& s) { s.mute[2] = 1; }, 0, 0, 0},
        SampleCase{"mute_input", [](DspSettings& s) { s.mute[0] = 1; }, 0, 0, 0},
        SampleCase{"from_in1", [](DspSettings& s) { s.mixSource[0] = kRoutedFromIn1; }, 2, 0, 1},
        SampleCase{"from_in2", [](DspSettings& s) { s.mixSource[0] = kRoutedFromIn2; }, 2, 0, 2},
        SampleCase{"from_both", [](DspSettings& s) { s.mixSource[0] = kRoutedFromBoth; }, 2, 0, 3},
        SampleCase{"off", [](DspSettings& s) { s.mixSource[0] = kUnrouted; }, 2, 0, 0},
        SampleCase{"routing_beyond_its_list", [](DspSettings& s) { s.mixSource[0] = 9; }, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An image may hold any byte; the filters read their tables inside them.
TEST(SoundPath, IndexesBeyondTheTablesStayFinite) {
  // Indexes too high and one below zero are set together on Out 1's channel. Only finiteness is
  // asked for, not a particular sound: a NaN or infinity in a recursive filter would stay in its
  // state and spoil what follows.
  DspSettings settings;
  settings.bandType[BandIndexOf(2, 0)] = 7;
  settings.bandFreqIndex[BandIndexOf(2, 0)] = 255;
  settings.bandPeqGainIndex[BandIndexOf(2, 0)] = 250;
  settings.bandQIndex[BandIndexOf(2, 0)] = 255;
  settings.hpfType[2] = 200;
  settings.lpfFreqIndex[2] = -4;
  settings.gainIndex[2] = 999;
  const std::vector<double> out = Impulse(settings, 8192)[kOut1];
  for (double x : out) ASSERT_TRUE(std::isfinite(x));
}

TEST(SettingsMailbox, HandsEachPostOverOnce) {
  SettingsMailbox mailbox;
  DspSettings taken;
  // With nothing posted, TakeInto reports false.
  EXPECT_FALSE(mailbox.TakeInto(taken));
  DspSettings posted;
  posted.gainIndex[3] = 7;
  mailbox.Post(posted);
  posted.gainIndex[3] = 9;  // the latest post is the one taken
  mailbox.Post(posted);
  ASSERT_TRUE(mailbox.TakeInto(taken));
  EXPECT_EQ(taken.gainIndex[3], 9);
  // Taking empties the mailbox, so the same settings are not handed over twice.
  EXPECT_FALSE(mailbox.TakeInto(taken));
}

}  // namespace
}  // namespace korvel::sim
