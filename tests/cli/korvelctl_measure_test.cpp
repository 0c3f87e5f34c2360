// measure and align refuse wrong words, a loud sweep, and files they
// cannot read or write, before they reach for a processor or a sound card.

#include <gtest/gtest.h>

#include <string>

#include "cli/korvelctl_runner.h"

namespace korvel {
namespace {

TEST_F(Korvelctl, MeasureAndAlignRefuseBeforeConnecting) {
  // A command that tried to connect would end with 3, "No port or in use.".
  const std::string noPort = "KORVEL_SERIAL_PORTS=" + (dir / "none").string() + " ";
  const std::string out = (dir / "m.txt").string();
  const std::string calibration = Write("mic.txt", "not a calibration\n");
  struct Case {
    std::string args;
    int exitCode;
    std::string words;  // in the message
  };
  const Case kCases[] = {
      {"measure -o " + out, 2, "--output NAME missing"},
      {"measure --output out1", 2, "-o FILE missing"},
      {"measure --output in1 -o " + out, 2, "Out 1 .. Out 4"},
      {"measure --output 'Out 5' -o " + out, 2, "unknown channel"},
      {"measure --output out1 --level -3 -o " + out, 2, "--loud plays it"},
      {"measure --output out1 --level x -o " + out, 2, "--level takes a number"},
      {"measure --output out1 --length 20 -o " + out, 2, "measure: "},
      {"measure --output out1 --averages 9 -o " + out, 2, "1..8"},
      {"measure --output out1 --averages 1.5 -o " + out, 2, "1..8"},
      {"measure --output out1 --smoothing 5 -o " + out, 2, "none, 12, 6 or 3"},
      {"measure --output out1 --bogus -o " + out, 2, "--bogus"},
      {"measure --devices --output out1", 2, "--output"},
      {"align --outputs out1,in2", 2, "Out 1 .. Out 4"},
      {"align --outputs out1,bogus", 2, "unknown channel"},
      {"align --level -1", 2, "--loud"},
      {"align extra", 2, "align"},
      // Files are looked at before the processor is reached.
      {"measure --output out1 --calibration " + (dir / "absent").string() + " -o " + out, 1,
       "absent"},
      {"measure --output out1 --calibration " + calibration + " -o " + out, 1, "mic.txt"},
      {"measure --output out1 --calibration " + calibration + " -o " + calibration, 1, ""},
      {"measure --output out1 -o " + (dir / "no" / "m.txt").string(), 1, "does not exist"},
      {"measure --output out1 -o " + dir.string(), 1, "not a file"},
  };
  for (const Case& c : kCases) {
    const Outcome r = RunShell(noPort + KORVELCTL + " " + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << c.args << ": " << r.err;
    if (c.exitCode == 2) {
      EXPECT_NE(r.err.find("Try 'korvelctl --help'"), std::string::npos) << c.args;
    }
  }
  EXPECT_EQ(ReadFile(calibration), "not a calibration\n") << "an input is never overwritten";
}

}  // namespace
}  // namespace korvel
