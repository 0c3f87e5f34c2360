// The ports the program lists: KORVEL_SERIAL_PORTS, and --port's one port.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "serial/port_choice.h"
#include "serial/serial_link.h"

namespace korvel {
namespace {

class PortListVariable : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so a value left behind would change the port list
  // of later tests.
  void TearDown() override { qunsetenv(SerialLink::kPortsVariable); }
};

TEST_F(PortListVariable, OnePortIsListedAloneAndAColonPathByWhatItLinksTo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path target = dir.filePath("ttyUSB0").toStdString();
  const std::filesystem::path byPath = dir.filePath("pci-0000:00:14.0-usb-0:1").toStdString();
  // A symbolic link may be made before its target exists; the file follows on the next line.
  std::filesystem::create_symlink(target, byPath);
  { std::ofstream(target.string()) << ""; }

  ASSERT_TRUE(ListOnlyPort("/dev/ttyUSB0"));
  EXPECT_EQ(ListedSerialPorts(), std::vector<std::string>{"/dev/ttyUSB0"});
  ASSERT_TRUE(ListOnlyPort(byPath.string()));
  EXPECT_EQ(ListedSerialPorts(), std::vector<std::string>{target.string()});

  ASSERT_TRUE(ListOnlyPort("tcp://[::1]:2000"));
  EXPECT_EQ(ListedSerialPorts(), std::vector<std::string>{"tcp://[::1]:2000"});
  const auto malformed = ListOnlyPort("tcp://rack:port");
  ASSERT_FALSE(malformed);
  EXPECT_EQ(malformed.failure().reason, "tcp://rack:port is not of the form tcp://HOST:PORT");

  // Without the target the link resolves to nothing, which leaves no colon-free path to list.
  std::filesystem::remove(target);
  const auto dangling = ListOnlyPort(byPath.string());
  ASSERT_FALSE(dangling);
  EXPECT_EQ(dangling.failure().reason, byPath.string() + " has a ':' and links to no other path");
}

}  // namespace
}  // namespace korvel
