// korvelctl fit: the free bands of one channel fitted to a room measurement
// in a preset file, the report in words and as JSON, and what it refuses.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/kit/preset_input.h"
#include "cli/korvelctl_runner.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {
namespace {

const std::string kRoom = std::string(KORVEL_SAMPLES) + "/room-measurement.txt";
const std::string kWoofer = std::string(KORVEL_SAMPLES) + "/woofer-nearfield.frd";
// Channels are counted from 0 with the two inputs first, so Out 1 comes after In 1 and In 2.
constexpr int kOut1 = 2;

class KorvelctlFit : public Korvelctl {
 protected:
  // The cases of one test share this path, which also lets a refused run be checked for leaving no
  // file behind.
  std::string Out() { return (dir / "out.txt").string(); }
};

TEST_F(KorvelctlFit, TheNamedBandsOfTheChannelAreFittedAndTheRestOfThePresetStays) {
  DspSettings base;
  base.gainIndex[kOut1] = 90;
  // --bands counts from 1 and BandIndexOf from 0, so band 2 is index 1 here. Its gain is set away
  // from the default, since a fit that reset it would otherwise go unnoticed.
  base.bandPeqGainIndex[BandIndexOf(kOut1, 1)] = 100;  // band 2 is not named: it stays
  base.bandPeqGainIndex[BandIndexOf(0, 3)] = 60;       // In 1 stays
  const std::string preset = Write("base.txt", FormatPresetFile({EncodeSettingsImage(base)}));
  const Outcome r = Run("fit " + kRoom + " " + kWoofer + " --channel out1 --bands 1,3-8 --into " +
                        preset + " --range 30-16000 --max-boost 4 --max-q 6 -o " + Out());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const DspSettings fitted = *SettingsFromSinglePresetFile(ReadFile(Out()));
  // A copy in which the five fields of each fitted band are put back to their values in base. If
  // it then equals base, the fit changed nothing but the bands it was given.
  DspSettings restored = fitted;
  for (int band : {0, 2, 3, 4, 5, 6, 7}) {
    const int index = BandIndexOf(kOut1, band);
    // Band gains go in steps of 0.2 dB with 0 dB at 120, so +4 dB is 120 + 20 = 140.
    EXPECT_LE(fitted.ActiveBandGain(index), 140) << "at most +4 dB";
    EXPECT_LE(fitted.bandQIndex[index], 29) << "Q at most 6";
    restored.bandType[index] = base.bandType[index];
    restored.bandFreqIndex[index] = base.bandFreqIndex[index];
    restored.bandPeqGainIndex[index] = base.bandPeqGainIndex[index];
    restored.bandShelfGainIndex[index] = base.bandShelfGainIndex[index];
    restored.bandQIndex[index] = base.bandQIndex[index];
  }
  // Without this check a fit that did nothing at all would pass the comparison with base.
  EXPECT_NE(restored, fitted);
  EXPECT_EQ(restored, base);
  EXPECT_TRUE(r.out.starts_with("Out 1, 30.0 Hz to 16000.0 Hz: error ")) << r.out;
  EXPECT_NE(r.out.find("\nband 8: PEQ "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\nband 2:"), std::string::npos) << "band 2 was not fitted";
}

TEST_F(KorvelctlFit, WithJsonOneObjectAndWithDashThePresetOnStandardOutput) {
  // With -o - the preset takes standard output, so the JSON report moves to standard error; that
  // is why r.out is read as a preset and r.err as JSON.
  const Outcome r = Run("fit " + kRoom + " --channel 'Out 1' --json -o -");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(SettingsFromSinglePresetFile(r.out).ok()) << "the preset, for push -";
  const nlohmann::json report = nlohmann::json::parse(r.err);
  EXPECT_EQ(report["channel"], "Out 1");
  // No --range was given, so this is the default one; likewise all eight bands are fitted when
  // --bands is left out.
  EXPECT_EQ(report["range"], nlohmann::json::array({20.0, 20000.0}));
  EXPECT_GT(report["rmsBeforeDb"].get<double>(), 3.0);
  EXPECT_LT(report["rmsAfterDb"].get<double>(), 0.6);
  EXPECT_GE(report["seconds"].get<double>(), 0.0);
  ASSERT_EQ(report["bands"].size(), 8u);
  const nlohmann::json& first = report["bands"][0];
  EXPECT_EQ(first["band"], 1);
  EXPECT_EQ(first["type"], "PEQ");
  for (const char* key : {"freqHz", "gainDb", "q"}) EXPECT_TRUE(first[key].is_number()) << key;
}

TEST_F(KorvelctlFit, ATargetFileAndShelvesAreTakenIn) {
  const Outcome flat = Run("fit " + kRoom + " --channel out1 --range 30-15000 --json -o " + Out());
  // Measurement, channel and range are those of the flat run, so that the error before the fit can
  // be compared between the two. This run also writes over the file the first one left.
  const Outcome r = Run("fit " + kRoom + " --channel out1 --range 30-15000 --target " + kWoofer +
                        " --shelves --json -o " + Out());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json toFlat = nlohmann::json::parse(flat.out),
                       toWoofer = nlohmann::json::parse(r.out);
  EXPECT_NE(toFlat["rmsBeforeDb"], toWoofer["rmsBeforeDb"]) << "measured against the target file";
  EXPECT_LT(toWoofer["rmsAfterDb"].get<double>(), toWoofer["rmsBeforeDb"].get<double>() / 2);
}

TEST_F(KorvelctlFit, TroubleIsSaidInWordsWithItsExitStatus) {
  const std::string damaged = Write("damaged.txt", "* header\n100 80\n200 eighty\n");
  const std::string out = Out();
  struct Case {
    std::string args;
    int exitCode;
    std::string says;
  };
  // Wrong words on the command line end with 2, and files that cannot serve end with 1. The range
  // 5-100 is well formed and fails only against the data, which start at 10.1 Hz, so it ends with
  // 1. The last case names the measurement itself as the output.
  const Case cases[] = {
      {"fit --channel out1 -o " + out, 2, "MEASUREMENT... missing"},
      {"fit " + damaged + " --channel out1 -o " + out, 1, "damaged.txt: line 3"},
      {"fit " + kWoofer + " --channel out1 --range 5-100 -o " + out, 1,
       "the measurement covers 10.1 Hz to 19767 Hz, not the range 5.0 Hz to 100 Hz"},
      {"fit " + kWoofer + " --channel out1 --max-q 0.1 -o " + out, 2, "leaves nothing to fit"},
      {"fit " + kWoofer + " --channel out1 --max-boost -3 -o " + out, 2, "leaves nothing to fit"},
      {"fit " + kWoofer + " --channel out1 --range 2000-100 -o " + out, 2, "low end"},
      {"fit " + kWoofer + " --channel out1 --range 20 -o " + out, 2, "--range takes LO-HI"},
      {"fit " + kWoofer + " --channel out1 --bands 3,9 -o " + out, 2, "--bands takes"},
      {"fit " + kWoofer + " --channel out9 -o " + out, 2, "out9"},
      {"fit " + kWoofer + " --channel out1 -o " + kWoofer, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The path is the same for every case, so a file written by one would also fail those after
    // it.
    EXPECT_FALSE(std::filesystem::exists(out)) << "nothing written";
  }
}

}  // namespace
}  // namespace korvel
