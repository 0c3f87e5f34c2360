/*
 * Runs korvelctl as a program of its own and checks its exit status, standard output and standard
 * error. Presets are made from DspSettings with EncodeSettingsImage and handed over as a file or
 * on standard input; what comes back is parsed as JSON or as a preset and compared with the model,
 * or matched as text. Input that cannot be used ends with 1 and a wrong command line with 2,
 * except that diff gives 2 for an unreadable file as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/kit/preset_input.h"
#include "cli/korvelctl_runner.h"
#include "editing/numeric_field.h"
#include "model/program_version.h"
#include "model/settings_image.h"
#include "model/value_lists.h"
#include "presets/preset_file.h"
#include "settings_json/settings_json.h"

namespace korvel {
namespace {

// The preset line on standard output is byte for byte a single-preset file.
TEST_F(Korvelctl, DefaultIsTheEncodedDefaultModel) {
  const Outcome r = Run("default");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, EncodeSettingsImage(DspSettings()) + "\r\n");
}

TEST_F(Korvelctl, ShowReadsWhatTheProgramWouldHold) {
  const std::string file = Write("default.txt", EncodeSettingsImage(DspSettings()) + "\r\n");
  const Outcome r = Run("show " + file);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* line : {"In 1: gain 0.0 dB, delay 0.000 ms, not muted, Pol+\n",
                           "  HPF 19.7 Hz 12db-Bworth, LPF 20100.0 Hz 12db-Bworth\n",
                           "  Band 1: 19.7 Hz, 0.0 dB, Q 1.0, PEQ\n",
                           "  Band 8: 2997.0 Hz, 0.0 dB, Q 1.0, PEQ\n", "Out 4: gain 0.0 dB",
                           "  Routing A, limiter -20.0dB, attack 0.3, release 2X, ratio 1.2:1\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }

  DspSettings s;
  // Bands lie in one flat array, eight to a channel, so 3 and 4 are bands 4 and 5 of In 1. Type 1
  // is the low shelf, for which show prints the shelf gain and not the peaking one.
  s.bandType[3] = 1;
  s.bandShelfGainIndex[3] = 150;  // +6.0 dB in force
  s.bandFreqIndex[4] = 243;       // shown as 240 once limited
  s.mixSource[1] = 0;             // shown as routed from In 1
  std::string text = EncodeSettingsImage(s);
  const Outcome shown = Run("show -", text);
  EXPECT_NE(shown.out.find("  Band 4: 198.0 Hz, 6.0 dB, Q 1.0, LS\n"), std::string::npos);
  EXPECT_NE(shown.out.find("  Band 5: 20100.0 Hz"), std::string::npos);
  const Outcome json = Run("show --json -", text);
  const auto object = nlohmann::json::parse(json.out);
  EXPECT_EQ(object["bandFreqIndex"][4], 240);
  EXPECT_EQ(object["mixSource"][1], 1);
  // Six channels of eight bands each.
  EXPECT_EQ(object["bandPeqGainIndex"].size(), 48u);
}

TEST_F(Korvelctl, JsonAndEncodeAreInverse) {
  DspSettings s;
  s.SetDelay(0, 8191);
  // The last of the 48 bands, so an array cut short or shifted on the way through JSON would show
  // in the comparison of the whole line.
  s.bandPeqGainIndex[47] = 3;
  s.limiterRatio[3] = 8;
  s.mixSource[3] = 0;
  const std::string line = EncodeSettingsImage(s);
  const Outcome json = Run("show --json -", line);
  const std::string jsonFile = Write("s.json", json.out);
  const Outcome encoded = Run("encode " + jsonFile);
  EXPECT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(encoded.out, line + "\r\n");
}

// The unit keys beside the index arrays: shown, and read instead of the
// index (snapped as set snaps), or refused where they disagree with it.
TEST_F(Korvelctl, JsonUnitsStandForTheirIndexes) {
  DspSettings s;
  s.bandType[BandIndexOf(3, 0)] = kLowShelfBand;
  s.bandShelfGainIndex[BandIndexOf(3, 0)] = 150;  // +6.0 dB
  const nlohmann::json shown =
      nlohmann::json::parse(Run("show --json -", EncodeSettingsImage(s)).out);
  EXPECT_EQ(shown["bandGainDb"][BandIndexOf(3, 0)], 6.0);
  EXPECT_EQ(shown["bandTypeName"][BandIndexOf(3, 0)], "LS");
  EXPECT_EQ(shown["hpfTypeName"][0], "12db-Bworth");
  EXPECT_EQ(shown["delayMs"].size(), 6u);

  // The index keys have to go before the units are changed: where both are present they are
  // compared, and a changed unit would be refused as disagreeing. The units left unchanged must
  // still give the values of s, as the shelf gain at the end shows.
  nlohmann::json units = shown;
  for (const char* key : {"gainIndex", "delaySteps", "bandFreqIndex", "bandQIndex", "hpfType",
                          "bandType", "bandPeqGainIndex", "bandShelfGainIndex"})
    units.erase(key);
  units["gainDb"][3] = -3.46;  // as set snaps: -3.5 dB
  units["delayMs"][2] = 1.0;   // 48 steps of 0.021 ms
  units["bandFreqHz"][0] = 1000;
  units["bandQ"][0] = 2.5;
  units["hpfTypeName"][1] = "24db-lr";
  const Outcome encoded = Run("encode -", units.dump());
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  const DspSettings read = *SettingsFromSinglePresetFile(encoded.out);
  // Channel gains go in steps of 0.1 dB with 0 dB at 120, so -3.46 snaps to -3.5 and gives 120 -
  // 35 = 85.
  EXPECT_EQ(read.gainIndex[3], 85);
  EXPECT_EQ(read.delaySteps[2], 48);
  EXPECT_EQ(read.bandFreqIndex[0], FieldIndexFromText(NumericField::BandFrequency, "1000"));
  EXPECT_EQ(read.bandQIndex[0], FieldIndexFromText(NumericField::BandQ, "2.5"));
  EXPECT_EQ(read.hpfType[1], kLinkwitzRiley24);
  EXPECT_EQ(read.ActiveBandGain(BandIndexOf(3, 0)), 150) << "the shelf gain of the LS band";

  // A band's gain in dB is its own type's index: with only the peaking
  // gains left out, a PEQ band's is read from it beside the shelf gains.
  nlohmann::json peq = shown;
  peq.erase("bandPeqGainIndex");
  // Band gains have steps of 0.2 dB, again with 0 dB at 120: -4.0 dB is 120 - 20 = 100, just as
  // the shelf's 150 above is +6.0 dB.
  peq["bandGainDb"][0] = -4.0;
  const Outcome peqEncoded = Run("encode -", peq.dump());
  ASSERT_EQ(peqEncoded.exitCode, 0) << peqEncoded.err;
  EXPECT_EQ(SettingsFromSinglePresetFile(peqEncoded.out)->bandPeqGainIndex[0], 100);

  struct Case {
    const char* key;
    nlohmann::json value;
    std::string said;
  } cases[] = {
      {"bandFreqHz", 1000, "bandFreqHz[0]: 1000 disagrees with bandFreqIndex[0] (19.7); give one"},
      {"hpfTypeName", "24db-XX", "hpfTypeName[0]: \"24db-XX\" is none of 12db-Bworth"},
      {"gainDb", "loud", "gainDb[0]: \"loud\" is not a number"},
      {"bandGainDb", 5, "bandGainDb[0]: 5 disagrees with bandPeqGainIndex[0] (0.0); give one"},
  };
  // Each case changes element 0 of one unit key and leaves its index in place. The refusal names
  // key and element, and a disagreement also quotes the index's value in the same unit, such as
  // 19.7 for the frequency.
  for (const auto& c : cases) {
    nlohmann::json both = shown;
    both[c.key][0] = c.value;
    const Outcome r = Run("encode -", both.dump());
    EXPECT_EQ(r.exitCode, 1) << c.key;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
  }
}

TEST_F(Korvelctl, GroupFileShowsTwentyRecords) {
  std::string group;
  for (int k = 0; k < 20; ++k) {
    DspSettings s;
    // A different gain in each record makes a lost or misplaced one visible. The last has index
    // 19, which is (19 - 120) / 10 = -10.1 dB.
    s.gainIndex[0] = k;
    group += EncodeSettingsImage(s) + "\r\n";
  }
  const Outcome json = Run("show --json -", group);
  const auto array = nlohmann::json::parse(json.out);
  ASSERT_EQ(array.size(), 20u);
  EXPECT_EQ(array[19]["gainIndex"][0], 19);
  const Outcome text = Run("show -", group);
  EXPECT_NE(text.out.find("Preset 20\nIn 1: gain -10.1 dB"), std::string::npos);

  // The array back into the group file; one of another length is refused,
  // and a wrong preset is named.
  const Outcome encoded = Run("encode -", json.out);
  EXPECT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(encoded.out, group);
  auto three = array;
  three.erase(three.begin() + 3, three.end());
  EXPECT_EQ(Run("encode -", three.dump()).err,
            "korvelctl: expected a JSON object of settings, or an array of 20 of them (a "
            "group)\n");
  auto wrong = array;
  // Presets are counted from 1 in the message and array elements from 0, so [3] is reported as
  // preset 4 but its first gain as gainIndex[0].
  wrong[3]["gainIndex"][0] = 256;
  EXPECT_EQ(Run("encode -", wrong.dump()).err,
            "korvelctl: preset 4: gainIndex[0]: 256 is not a number from 0 to 255\n");
}

TEST_F(Korvelctl, BadInputGetsOneLineAndAnExitCode) {
  // The index arrays alone, as the edits below change them.
  nlohmann::json good = SettingsToJson(DspSettings());
  // If the units stayed, an edited index would disagree with its unit. The delay of 65535 steps,
  // which has to be accepted, would then be refused because of delayMs.
  for (const char* unit : {"gainDb", "delayMs", "hpfFreqHz", "hpfTypeName", "lpfFreqHz",
                           "lpfTypeName", "bandFreqHz", "bandTypeName", "bandGainDb", "bandQ"})
    good.erase(unit);
  auto without = good;
  without.erase("bandQIndex");
  auto shortArray = good;
  shortArray["mute"] = {0, 0, 0};
  auto tooBig = good;
  tooBig["gainIndex"][2] = 256;
  auto wideOk = good;
  // Delays and band gains take 16 bits, so 65535 is the largest value that fits and 65536 the
  // first refused; gainIndex takes 8 bits and ends at 255.
  wideOk["delaySteps"][0] = 65535;
  auto wideTooBig = good;
  wideTooBig["bandShelfGainIndex"][0] = 65536;
  auto marked = good;
  // A JSON value in memory cannot carry 1e999, which is beyond a double. A number that occurs
  // nowhere else is stored instead and replaced in the dumped text; it has to be unique because
  // only the first match is replaced.
  marked["gainIndex"][3] = 12345;
  std::string overflow = marked.dump();
  overflow.replace(overflow.find("12345"), 5, "1e999");
  nlohmann::json inUnits = SettingsToJson(DspSettings());
  // With the index gone, the gain is read from gainDb, so the overflow is met while reading a
  // unit.
  inUnits.erase("gainIndex");
  inUnits["gainDb"][1] = 12345;
  std::string unitOverflow = inUnits.dump();
  unitOverflow.replace(unitOverflow.find("12345"), 5, "-1e999");
  auto negative = good;
  negative["hpfType"][0] = -1;
  const std::string huge = Write("huge", "");
  // One byte more than 1 MiB, that is 1048577 bytes. Growing the file this way saves writing them
  // out.
  std::filesystem::resize_file(huge, (1 << 20) + 1);
  // The message is matched as a part of standard error, so a case may give only the words that
  // matter to it.
  struct Case {
    const char* name;
    std::string args;
    std::string input;
    int exitCode;
    std::string message;
  } cases[] = {
      {"damaged", "show -", "A5A5", 1, "File damaged.\n"},
      {"trailing blank", "show -", EncodeSettingsImage(DspSettings()) + " ", 1, "File damaged.\n"},
      {"empty", "show --json -", "", 1, "File damaged.\n"},
      {"missing file", "show /nonexistent/x", "", 1,
       "cannot read /nonexistent/x: No such file or directory\n"},
      {"too large", "show " + huge, "", 1, huge + " is larger than 1 MiB"},
      {"too large json", "encode " + huge, "", 1, huge + " is larger than 1 MiB"},
      {"control bytes in a name", "show \"$(printf '/no/\\033[2J')\"", "", 1,
       "/no/\\x1b[2J: No such"},
      {"number overflow", "encode -", overflow, 1,
       "gainIndex[3]: 1e999 is not a number from 0 to 255\n"},
      {"number overflow in units", "encode -", unitOverflow, 1,
       "gainDb[1]: -1e999 is beyond a double's range\n"},
      {"not json", "encode -", "{\n \"mute\": [1,", 1,
       "standard input is not JSON (line 2, column "},
      {"unknown channel", "plot - -o x.png --channel Out9", "", 2,
       "unknown channel 'Out9'; channels are In 1, In 2, Out 1, Out 2, Out 3, Out 4\n"},
      {"unknown option", "show --jsn -", "", 2, "show: unknown option '--jsn'"},
      {"an operand like an option after --", "show -- -x", "", 1,
       "cannot read -x: No such file or directory\n"},
      {"missing key", "encode -", without.dump(), 1, "bandQIndex"},
      {"short array", "encode -", shortArray.dump(), 1, "mute"},
      {"byte too big", "encode -", tooBig.dump(), 1,
       "gainIndex[2]: 256 is not a number from 0 to 255\n"},
      {"word fits", "encode -", wideOk.dump(), 0, ""},
      {"word too big", "encode -", wideTooBig.dump(), 1, "bandShelfGainIndex"},
      {"negative", "encode -", negative.dump(), 1, "hpfType"},
      {"no command", "", "", 2, "korvelctl: missing command\n"},
      {"unknown", "frobnicate", "", 2, "korvelctl: unknown command 'frobnicate'\n"},
      {"show without file", "show", "", 2, "korvelctl: show: FILE missing\n"},
      {"default with file", "default x", "", 2, "korvelctl: default: unexpected 'x'\n"},
      {"option without value", "plot - -o", "", 2, "korvelctl: plot: '-o' needs a value\n"},
      {"option with an empty value", "plot - -o ''", "", 2,
       "korvelctl: plot: '-o' needs a value\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args, c.input);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    if (c.exitCode == 1) {
      // The first line break must also be the last character, which rules out a second line.
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.name << ": one line";
    }
    // The JSON library's own error texts contain this word, so finding it would mean that one was
    // passed on to the user as it is.
    EXPECT_EQ(r.err.find("exception"), std::string::npos) << c.name << ": in our words";
    if (c.exitCode == 2) {
      EXPECT_TRUE(r.err.ends_with("Try 'korvelctl --help' for more information.\n")) << r.err;
    }
  }
}

// An input named on the line is read only when it is a regular file: the
// open of a named pipe would wait for a writer (the time-out ends the run).
TEST_F(Korvelctl, APipeADeviceOrAFolderIsNoInput) {
  const std::string pipe = (dir / "pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string preset = Write("p.txt", FormatPresetFile({EncodeSettingsImage({})}));
  const struct {
    std::string path;
    std::string said;
  } inputs[] = {
      {pipe, pipe + " is a named pipe, not a file\n"},
      {"/dev/zero", "/dev/zero is a device, not a file\n"},
      {"/", "/ is a folder, not a file\n"},
  };
  // Every input is tried in each place where these commands read a file, including the second
  // operand of diff and the preset behind --into. The other file on the line is a good one, so the
  // refusal can only be about the input under test.
  for (const auto& input : inputs) {
    const std::string filters = std::string(KORVEL_SAMPLES) + "/room-eq-filters.txt";
    const std::string import = " -o out.txt --channel 'Out 1'";
    // diff, like diff(1), fails with 2.
    const std::pair<std::string, int> commands[] = {
        {"show " + input.path, 1},
        {"encode " + input.path, 1},
        {"response " + input.path, 1},
        {"diff " + preset + " " + input.path, 2},
        {"plot " + input.path + " -o x.png", 1},
        {"import-rew " + input.path + import, 1},
        {"import-rew " + filters + import + " --into " + input.path, 1},
    };
    for (const auto& [args, exitCode] : commands) {
      // When the time runs out, timeout ends with 124, which no command here expects, so a run
      // that waits on the pipe or reads /dev/zero without end fails instead of hanging.
      const Outcome r = RunShell("timeout 10 " + std::string(KORVELCTL) + " " + args);
      EXPECT_EQ(r.exitCode, exitCode) << args;
      EXPECT_TRUE(r.err.ends_with(input.said)) << args << ": " << r.err;
    }
  }
}

TEST_F(Korvelctl, HelpAndVersionAsGnuProgramsGiveThem) {
  const Outcome help = Run("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: korvelctl COMMAND [ARGUMENT]...\n")) << help.out;
  for (const char* part : {"  diff [--json] A B", "  import FILTERS --channel NAME",
                           "Exit status:\n", "--version  output version information and exit"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  // show has no FILE here, which would otherwise end with 2, so --help has to be seen before the
  // operands are checked.
  EXPECT_EQ(Run("show --help").out, help.out) << "anywhere on the line";
  const Outcome version = Run("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("korvelctl (Korvel PC Controller) " +
                                      std::string(kProgramVersion) + "\n"))
      << version.out;
  // Every write to /dev/full fails for want of space, so help that never reached its reader must
  // not end with 0.
  EXPECT_EQ(RunShell(std::string(KORVELCTL) + " --help", "", "/dev/full").exitCode, 1);
}

}  // namespace
}  // namespace korvel
