// The device commands refuse wrong words before they reach for a processor.

#include <gtest/gtest.h>

#include <string>

#include "cli/korvelctl_runner.h"

namespace korvel {
namespace {

TEST_F(Korvelctl, DeviceCommandsRefuseWrongWordsWithoutConnecting) {
  // A command that tried to connect would end with 3, "No port or in use.".
  const std::string noPort = "KORVEL_SERIAL_PORTS=" + (dir / "none").string() + " ";
  const char* kCases[] = {
      "status --bogus",
      "status extra",
      "pull",
      "pull -",
      "pull a b",
      "push --group",
      "push --port",
      "recall",
      "recall 0",
      "recall 21",
      "recall 2.5",
      "recall 1e300",
      "store 3",
      "store 3 'twenty characters ab'",
      "store 3 'tab\there'",
      "store 3 'caf\xc3\xa9'",
      "set",
      "set 'Out 5' gain 1",
      "set out1 band 3 q x",
  };
  for (const char* args : kCases) {
    const Outcome r = RunShell(noPort + KORVELCTL + " " + args);
    EXPECT_EQ(r.exitCode, 2) << args << ": " << r.err;
    EXPECT_NE(r.err.find("Try 'korvelctl --help'"), std::string::npos) << args;
  }
  // Only printable ASCII counts; blanks around a name of 19 are trimmed.
  const Outcome trimmed = RunShell(noPort + KORVELCTL + " store 3 '  nineteen characters  '");
  EXPECT_EQ(trimmed.exitCode, 3) << trimmed.err;
  EXPECT_EQ(trimmed.err, "No port or in use.\n");
}

}  // namespace
}  // namespace korvel
