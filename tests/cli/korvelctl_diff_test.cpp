// korvelctl diff: the settings that differ, in words and units; the exit
// status of diff.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/korvelctl_runner.h"
#include "model/settings_image.h"
#include "model/value_lists.h"
#include "presets/preset_file.h"

namespace korvel {
namespace {

class KorvelctlDiff : public Korvelctl {
 protected:
  // Wraps the settings as a file of one record and returns its path, ready to be put on a command
  // line.
  std::string Single(const std::string& name, const DspSettings& s) {
    return Write(name, FormatPresetFile({EncodeSettingsImage(s)}));
  }
};

TEST_F(KorvelctlDiff, EqualFilesSayNothingAndExitZero) {
  const std::string a = Single("a.txt", {});
  // The same settings in another form: split lines, lower case.
  std::string line = EncodeSettingsImage({});
  // The cast matters: std::tolower is undefined for a negative char.
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The break falls after 500 characters, inside the record, so the reader has to join the lines
  // before it decodes them.
  const std::string b = Write("b.txt", line.substr(0, 500) + "\r\n" + line.substr(500) + "\r\n");
  const Outcome r = Run("diff " + a + " " + b);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Run("diff --json " + a + " " + b).out, "[]\n");
}

TEST_F(KorvelctlDiff, DifferencesAreListedInWordsAndUnits) {
  DspSettings a;
  DspSettings b;
  // Channels count In 1, In 2, Out 1 to Out 4 from 0, and bands count from 0 as well: channel 3,
  // band 2 is Out 2 band 3.
  const int band = BandIndexOf(3, 2);  // Out 2 band 3
  a.bandFreqIndex[band] = 136;         // 1000 Hz
  b.bandFreqIndex[band] = 143;         // 1224 Hz
  // Band gain runs in steps of 0.2 dB around index 120: (104 - 120) x 0.2 = -3.2 dB. Channel gain,
  // set below, takes 0.1 dB steps around the same index: (85 - 120) x 0.1 = -3.5 dB.
  a.bandPeqGainIndex[band] = 104;      // -3.2 dB
  b.bandPeqGainIndex[band] = 110;      // -2.0 dB
  b.mute[0] = 1;
  b.gainIndex[0] = 85;  // -3.5 dB
  b.hpfFreqIndex[2] = 49;
  b.hpfType[2] = kLinkwitzRiley24;
  b.bandType[BandIndexOf(1, 0)] = kLowShelfBand;  // the shelf gain comes in force
  b.bandShelfGainIndex[BandIndexOf(1, 0)] = 150;
  // The limiter and routing arrays count from Out 1, so index 1 is Out 2 here, while in the
  // per-channel arrays above index 0 is In 1 and index 2 is Out 1.
  b.limiterAttack[1] = 5;
  b.mixSource[1] = 3;
  const Outcome r = Run("diff " + Single("a.txt", a) + " " + Single("b.txt", b));
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out,
            "In 1: not muted → muted, gain 0.0 dB → gain -3.5 dB\n"
            "In 2 band 1: PEQ → LS, shelf gain 0.0 dB → shelf gain 6.0 dB\n"
            "Out 1 HPF: 19.7 Hz → 81.1 Hz, 12db-Bworth → 24db-LR\n"
            "Out 2 band 3: 1000 Hz → 1224 Hz, -3.2 dB → -2.0 dB\n"
            "Out 2 routing: A → A+B\n"
            "Out 2 limiter: attack 0.3 → attack 0.8\n");

  const auto json = nlohmann::json::parse(
      Run("diff --json " + Single("a.txt", a) + " " + Single("b.txt", b)).out);
  // Text joins the changes of one band or channel on a line; JSON has an entry for each field. The
  // six lines above make 2 + 2 + 2 + 2 + 1 + 1 = 10.
  ASSERT_EQ(json.size(), 10u);
  EXPECT_EQ(json[0], nlohmann::json({{"channel", "In 1"},
                                     {"field", "mute"},
                                     {"index", 0},
                                     {"from", 0},
                                     {"to", 1},
                                     {"fromText", "not muted"},
                                     {"toText", "muted"}}));
}

TEST_F(KorvelctlDiff, GroupFilesAreComparedPresetByPreset) {
  std::vector<std::string> recordsA(20, EncodeSettingsImage({}));
  std::vector<std::string> recordsB = recordsA;
  DspSettings changed;
  changed.polarity[5] = 1;
  // Record 16 counted from 0 is preset 17 as printed; polarity is held per channel, so index 5 is
  // Out 4.
  recordsB[16] = EncodeSettingsImage(changed);
  const std::string a = Write("a.txt", FormatPresetFile(recordsA));
  const std::string b = Write("b.txt", FormatPresetFile(recordsB));
  const Outcome r = Run("diff " + a + " " + b);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Preset 17, Out 4: Pol+ → Pol-\n");
  EXPECT_EQ(nlohmann::json::parse(Run("diff --json " + a + " " + b).out)[0]["preset"], 17);
}

// Trouble exits with 2, as diff's does, so it is never taken for "the files differ".
TEST_F(KorvelctlDiff, TroubleExitsWithTwo) {
  const std::string single = Single("a.txt", {});
  const std::string group =
      Write("g.txt", FormatPresetFile(std::vector<std::string>(20, EncodeSettingsImage({}))));
  const std::string damaged = Write("d.txt", "A5A5\r\n");
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"diff " + single + " " + group,
       "korvelctl: " + single + " holds one preset, " + group + " holds 20 presets\n"},
      {"diff " + single + " " + damaged, "korvelctl: " + damaged + ": File damaged.\n"},
      {"diff " + single + " /no/such",
       "korvelctl: cannot read /no/such: No such file or directory\n"},
      {"diff " + single, "korvelctl: diff: B missing\n"},
      {"diff - -", "korvelctl: diff: only one of A and B can be \"-\"\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    // Just the start is compared, which leaves room for further text, such as a usage hint, after
    // the message.
    EXPECT_TRUE(r.err.starts_with(c.message)) << c.args << ": " << r.err;
  }
}

}  // namespace
}  // namespace korvel
