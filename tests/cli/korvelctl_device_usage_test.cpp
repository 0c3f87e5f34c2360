// The device commands refuse wrong words before they reach for a processor.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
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
      "set out1 gain 1 gain 2",
      "apply",
      "apply a b",
      "apply --bogus x",
      // An empty value is as missing as none.
      "status --port ''",
      "pull --port '' p.txt",
      "set --port '' out1 gain 1",
      "set out1 gain 1 --port ''",
  };
  for (const char* args : kCases) {
    const Outcome r = RunShell(noPort + KORVELCTL + " " + args);
    EXPECT_EQ(r.exitCode, 2) << args << ": " << r.err;
    EXPECT_NE(r.err.find("Try 'korvelctl --help'"), std::string::npos) << args;
  }
  // Only printable ASCII counts; blanks around a name of 19 are trimmed.
  const Outcome trimmed = RunShell(noPort + KORVELCTL + " store 3 '  nineteen characters  '");
  EXPECT_EQ(trimmed.exitCode, 3) << trimmed.err;
  EXPECT_EQ(trimmed.err,
            "korvelctl: No port or in use.\ntried " + (dir / "none").string() + ": no such port\n");
  // A name may start with '-' or be "--help": after "--" every word is an operand.
  for (const char* name : {"'-6 dB cut'", "--help"}) {
    const Outcome dashed = RunShell(noPort + KORVELCTL + " store 3 -- " + name);
    EXPECT_EQ(dashed.exitCode, 3) << name << ": " << dashed.err;
    EXPECT_EQ(dashed.err, "korvelctl: No port or in use.\ntried " + (dir / "none").string() +
                              ": no such port\n");
  }
}

// What a connect would look at, the port it would use marked.
TEST_F(Korvelctl, PortsListsThePortsAsTheProgramSortsThem) {
  const Outcome text =
      RunShell("KORVEL_SERIAL_PORTS=/dev/pts/9::/dev/ttyUSB0 " + std::string(KORVELCTL) + " ports");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_TRUE(
      text.out.starts_with("Serial ports (KORVEL_SERIAL_PORTS=/dev/pts/9::/dev/ttyUSB0):\n"
                           "    /dev/pts/9\n"
                           "  * /dev/ttyUSB0\n"
                           "USB:"))
      << text.out;

  const Outcome json = RunShell("KORVEL_SERIAL_PORTS= " + std::string(KORVELCTL) + " ports --json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["serialPorts"], nlohmann::json::array());
  EXPECT_TRUE(parsed["connectUses"].is_null()) << json.out;
  EXPECT_EQ(parsed["KORVEL_SERIAL_PORTS"], "");
  const Outcome none = RunShell("KORVEL_SERIAL_PORTS= " + std::string(KORVELCTL) + " ports");
  EXPECT_EQ(none.out,
            "Serial ports (KORVEL_SERIAL_PORTS=): none\n"
            "USB: the processor's device (0483:5750) is not plugged in\n"
            "A connect finds no port.\n");

  // --port lists that port alone, as a device command's connect looks at it.
  const Outcome given = RunShell("KORVEL_SERIAL_PORTS=/dev/pts/9 " + std::string(KORVELCTL) +
                                 " ports --port /dev/pts/77");
  ASSERT_EQ(given.exitCode, 0) << given.err;
  EXPECT_TRUE(
      given.out.starts_with("Serial ports (--port /dev/pts/77):\n"
                            "  * /dev/pts/77\n"
                            "USB:"))
      << given.out;

  const Outcome wrong = Run("ports extra");
  EXPECT_EQ(wrong.exitCode, 2);
}

// A pull that could never be saved is refused before the processor is read.
TEST_F(Korvelctl, PullRefusesAPathItCannotSaveToWithoutConnecting) {
  const std::string noPort = "KORVEL_SERIAL_PORTS=" + (dir / "none").string() + " ";
  const struct {
    std::string file;
    std::string said;
  } cases[] = {
      {(dir / "missing" / "p.txt").string(),
       "the folder of " + (dir / "missing" / "p.txt").string()},
      {dir.string(), dir.string() + " is a folder"},
      {(dir / "pipe").string(), (dir / "pipe").string() + " is a named pipe, not a file."},
      {"/dev/null", "/dev/null is a device, not a file."},
  };
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const auto& c : cases) {
    for (const char* group : {"", "--group "}) {
      const Outcome r = RunShell(noPort + KORVELCTL + " pull " + group + c.file);
      EXPECT_EQ(r.exitCode, 1) << c.file << ": " << r.err;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
  }
}

}  // namespace
}  // namespace korvel
