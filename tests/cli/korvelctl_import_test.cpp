// korvelctl import-rew on the two sample filter-settings files (a decimal
// point and a decimal comma) and on damaged ones.

#include <gtest/gtest.h>

#include <string>

#include "cli/kit/preset_input.h"
#include "cli/korvelctl_runner.h"
#include "model/settings_image.h"
#include "model/value_lists.h"
#include "presets/preset_file.h"

namespace korvel {
namespace {

const std::string kPointSample = std::string(KORVEL_SAMPLES) + "/room-eq-filters.txt";
const std::string kCommaSample = std::string(KORVEL_SAMPLES) + "/room-eq-filters-comma.txt";

class KorvelctlImport : public Korvelctl {
 protected:
  // Dereferences the parsed settings unchecked, so assert first that the import exited with 0.
  DspSettings Imported(const std::string& file) {
    return *SettingsFromSinglePresetFile(ReadFile(file));
  }
  // One fixed path: a further import in the same test writes over the one before.
  std::string Out() { return (dir / "out.txt").string(); }
};

// Indices into the value tables, not units: {23, 88, 20, kPeakingBand} is 38.3 Hz, (88 - 120) x
// 0.2 = -6.4 dB and Q 4.2.
struct Band {
  int frequency, gain, q, type;
};

// Bands past the end of the list are checked too: each must be flat, a peak of 0 dB (index 120) at
// its default frequency. An old band left in place would therefore fail here.
void ExpectBands(const DspSettings& s, int channel, const std::vector<Band>& bands) {
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int b = BandIndexOf(channel, n);
    const Band want = n < static_cast<int>(bands.size())
                          ? bands[n]
                          : Band{kDefaultBandFrequencies[n], 120, 4, kPeakingBand};  // flat
    EXPECT_EQ(s.bandFreqIndex[b], want.frequency) << "band " << n + 1;
    // The gain that counts depends on the band's type, since peak and shelf gains are stored
    // apart.
    EXPECT_EQ(s.ActiveBandGain(b), want.gain) << "band " << n + 1;
    EXPECT_EQ(s.bandQIndex[b], want.q) << "band " << n + 1;
    EXPECT_EQ(s.bandType[b], want.type) << "band " << n + 1;
  }
}

TEST_F(KorvelctlImport, TheFiltersGoIntoTheChannelOfThePreset) {
  DspSettings base;
  base.gainIndex[3] = 90;         // Out 2 at -3.0 dB stays
  base.bandPeqGainIndex[4] = 60;  // In 1's old band 5 is replaced
  const std::string preset = Write("base.txt", FormatPresetFile({EncodeSettingsImage(base)}));
  const Outcome r =
      Run("import-rew " + kPointSample + " --channel in1 --into " + preset + " -o " + Out());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string written = ReadFile(Out());
  EXPECT_TRUE(written.ends_with("AA\r\n")) << "a preset file";
  // The bands fill in file order. Filters that are off or have no counterpart use none, and the
  // high-pass goes to the crossover; Filter 13 still finds all eight taken.
  const DspSettings s = Imported(Out());
  // 38.3 Hz -6.4 dB Q 4.2; 70.2 Hz -9.2 Q 7.0; LS 121 Hz +3.0; 1224 Hz +2.2 Q 1.4;
  // HS 8000 Hz -1.6; 149 Hz -24.0 (clamped) Q 12.0; 5040 Hz +1.2 Q 0.8; 11600 Hz -2.6 Q 3.0.
  ExpectBands(s, 0,
              {{23, 88, 20, kPeakingBand},
               {44, 74, 34, kPeakingBand},
               {63, 135, 4, kLowShelfBand},
               {143, 131, 6, kPeakingBand},
               {208, 112, 4, kHighShelfBand},
               {70, 0, 59, kPeakingBand},
               {192, 126, 3, kPeakingBand},
               {221, 107, 14, kPeakingBand}});
  // The file asks for 25.0 Hz and gets 24.8 Hz: like the band values, the high-pass moves to an
  // entry of its table.
  EXPECT_EQ(s.hpfFreqIndex[0], 8);  // 24.8 Hz
  EXPECT_EQ(s.hpfType[0], kButterworth12);
  EXPECT_EQ(s.gainIndex[3], 90);
  // The report goes to standard error and the preset to the file. Warnings leave the exit status
  // at 0.
  for (const char* line :
       {"Filter 1: PK 38.50 Hz -6.40 dB Q 4.210 → In 1 band 1: 38.3 Hz, -6.4 dB, Q 4.2, PEQ\n",
        "warning: Filter 8: gain -30.0 dB is beyond the table; clamped to -24.0 dB\n",
        "note: Filter 9: HP 25.0 Hz → In 1 high-pass 24.8 Hz 12db-Bworth\n",
        "warning: Filter 10: NO has no counterpart in the processor; skipped\n",
        "warning: Filter 13: PK 17000 Hz 0.80 dB Q 1.000 left out", "Filter 4: off; skipped\n"}) {
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
  }
}

TEST_F(KorvelctlImport, ADecimalCommaReadsAsAPoint) {
  // Without --into the import starts from default settings, which the comparison below relies on.
  const Outcome r = Run("import-rew " + kCommaSample + " --channel \"Out 1\" -o " + Out());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const DspSettings s = Imported(Out());
  ExpectBands(
      s, 2, {{16, 97, 24, kPeakingBand}, {35, 85, 40, kPeakingBand}, {25, 130, 4, kLowShelfBand}});
  // Resetting the bands that may have changed and then comparing the whole struct catches a stray
  // change elsewhere.
  DspSettings untouched = s;
  for (int n = 0; n < kBandsPerChannel; ++n) untouched.ResetBand(BandIndexOf(2, n));
  EXPECT_EQ(untouched, DspSettings()) << "only Out 1's bands change";
  EXPECT_NE(r.err.find("warning: Filter 3: a shelf without a slope, taken as the 6 dB shelf"),
            std::string::npos)
      << r.err;
  // Bands left over are reported as flat: three filters fill bands 1 to 3, and band 8 is among the
  // rest.
  EXPECT_NE(r.err.find("Out 1 band 8: flat"), std::string::npos);
}

// An equaliser configuration: its preamp becomes the channel's gain, its
// shelves with a Q the processor's shelves; import-rew is the same command.
TEST_F(KorvelctlImport, AnEqualiserConfigurationSetsBandsCrossoverAndGain) {
  const std::string sample = std::string(KORVEL_SAMPLES) + "/apo-config.txt";
  for (const char* command : {"import", "import-rew"}) {
    const Outcome r = Run(std::string(command) + " " + sample + " --channel \"Out 2\" -o " + Out());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const DspSettings s = Imported(Out());
    // Channel gain has 0.1 dB steps around index 120, so -4.5 dB is 120 - 45 = 75.
    EXPECT_EQ(s.gainIndex[3], 75) << "-4.5 dB";
    EXPECT_EQ(s.bandType[BandIndexOf(3, 2)], kLowShelfBand);
    EXPECT_EQ(s.bandType[BandIndexOf(3, 4)], kHighShelfBand);
    EXPECT_EQ(s.hpfFreqIndex[3], 8);
    // Gain, high-pass and bands are what this file may set, so they go back to default before the
    // rest is compared.
    DspSettings others = s;
    others.gainIndex[3] = DspSettings().gainIndex[3];
    others.hpfFreqIndex[3] = DspSettings().hpfFreqIndex[3];
    others.hpfType[3] = DspSettings().hpfType[3];
    for (int n = 0; n < kBandsPerChannel; ++n) others.ResetBand(BandIndexOf(3, n));
    EXPECT_EQ(others, DspSettings()) << "only Out 2 changes";
    for (const char* line :
         {"Preamp: -4.5 dB → Out 2 gain -4.5 dB\n",
          "warning: Filter 3: LSC Q 0.71, taken as the 6 dB shelf", "Filter 4: off; skipped\n"}) {
      EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    }
  }
  // Ten filters meet eight bands. The surplus is only warned about, and the import still succeeds.
  const Outcome ten = Run("import " + std::string(KORVEL_SAMPLES) +
                          "/autoeq-parametric.txt --channel in2 -o " + Out());
  ASSERT_EQ(ten.exitCode, 0) << ten.err;
  EXPECT_NE(ten.err.find("warning: Filter 10: PK 12200 Hz -0.7 dB Q 1.60 left out"),
            std::string::npos)
      << ten.err;
}

TEST_F(KorvelctlImport, AnyBytesInTheHeaderAreNoHarm) {
  std::string text = ReadFile(kPointSample);
  // Tied to the sample: without this date in it, find gives npos and replace throws
  // std::out_of_range. 11 is the length of the date.
  text.replace(text.find("14 Nov 2026"), 11,
               "14 \xd0\xbd\xd0\xbe\xd1\x8f\xd0\xb1\xd1\x80\xd1\x8f 2026 \xff\xfe\x00\x1b[2J");
  std::string crlf;
  // The line endings change as well; neither change may alter the result.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Outcome r = Run("import-rew - --channel in1 -o " + Out(), crlf);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Read now, as the next run writes to the same path.
  const std::string fromHostile = ReadFile(Out());
  ASSERT_EQ(Run("import-rew " + kPointSample + " --channel in1 -o " + Out()).exitCode, 0);
  EXPECT_EQ(fromHostile, ReadFile(Out()));
}

TEST_F(KorvelctlImport, ADamagedFileWritesNothing) {
  const std::string sample = ReadFile(kPointSample);
  // Changes the first match only, and throws if the text is not in the sample.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = sample;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string input;
    std::string message;
  } cases[] = {
      {"a number", replaced("Fc   71.0 Hz", "Fc   7l.0 Hz"),
       "standard input: line 11: cannot read the filter \"Filter  2: ON  PK       Fc   7l.0 Hz"},
      {"a value name", replaced("Gain  -6.40 dB", "Gain"), "line 10: cannot read the filter"},
      {"a peak without Q", replaced("Q  4.210", ""),
       "standard input: line 10: Filter 1: PK without Q"},
      {"no state", replaced("Filter 12: ON", "Filter 12:"), "line 21: cannot read the filter"},
      {"no filter lines", "\x89PNG\r\n\x1a\n\0\0\0",
       "standard input: line 1: not a filter, preamp or comment: \"\\x89PNG\""},
  };
  // This is the path Out() names, so an old text that survives shows that the refused import wrote
  // nothing.
  const std::string old = Write("out.txt", "old\r\n");
  for (const auto& c : cases) {
    const Outcome r = Run("import-rew - --channel in1 -o " + Out(), c.input);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(ReadFile(old), "old\r\n") << c.name;
  }
  EXPECT_EQ(Run("import-rew " + kPointSample + " -o " + Out()).exitCode, 2) << "no channel";
  EXPECT_EQ(Run("import-rew " + kPointSample + " --channel Out5 -o " + Out()).exitCode, 2);
  const std::string preset = Write("p.txt", FormatPresetFile({EncodeSettingsImage({})}));
  // The preset to merge into counts as input, so it cannot be the output either.
  const Outcome over =
      Run("import-rew " + kPointSample + " --channel in1 --into " + preset + " -o " + preset);
  EXPECT_EQ(over.exitCode, 1);
  EXPECT_NE(over.err.find("is the input"), std::string::npos) << over.err;
  // Standard input can be read once: the second "-" would read it empty.
  const Outcome twice = Run("import-rew - --channel in1 --into - -o " + Out(), sample);
  EXPECT_EQ(twice.exitCode, 2);
  EXPECT_NE(twice.err.find("only one of FILTERS and PRESET can be \"-\""), std::string::npos)
      << twice.err;
  // Covers the refused runs after the loop that named this output.
  EXPECT_EQ(ReadFile(old), "old\r\n");
}

}  // namespace
}  // namespace korvel
