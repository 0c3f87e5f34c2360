// Port names in a ':'-separated list, tcp:// names with their colons.

#include <gtest/gtest.h>

#include "controller/port_list.h"

namespace korvel {
namespace {

TEST(PortNames, AListKeepsTheColonsOfItsTcpNames) {
  const struct {
    std::string_view list;
    std::vector<std::string> names;
  } kCases[] = {
      {"/dev/pts/3:/dev/ttyUSB0", {"/dev/pts/3", "/dev/ttyUSB0"}},
      {"::/dev/pts/3:", {"/dev/pts/3"}},
      {"tcp://rack.local:2000", {"tcp://rack.local:2000"}},
      {"/dev/pts/3:tcp://10.0.0.5:2000:/dev/ttyUSB0",
       {"/dev/pts/3", "tcp://10.0.0.5:2000", "/dev/ttyUSB0"}},
      {"tcp://[fe80::1%eth0]:2001:tcp://[::1]:2000",
       {"tcp://[fe80::1%eth0]:2001", "tcp://[::1]:2000"}},
      {"tcp://nohost", {"tcp://nohost"}},
      {"tcp://", {"tcp://"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(SplitPortList(c.list), c.names) << c.list;
}

TEST(PortNames, ATcpNameGivesItsHostAndPort) {
  const auto v4 = ParseTcpPortName("tcp://10.0.0.5:2000");
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->host, "10.0.0.5");
  EXPECT_EQ(v4->port, 2000);
  const auto v6 = ParseTcpPortName("tcp://[::1]:65535");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host, "::1");
  EXPECT_EQ(v6->port, 65535);
  // A port must be all digits and within 1..65535, the host must not be empty, and an IPv6 address
  // needs both brackets, because its own colons would hide where the port begins.
  for (std::string_view bad :
       {"/dev/ttyUSB0", "tcp://host", "tcp://:2000", "tcp://host:0", "tcp://host:65536",
        "tcp://host:20x", "tcp://host:", "tcp://::1:2000", "tcp://[::1]2000", "tcp://[::1:2000",
        "tcp://host:-1"}) {
    EXPECT_FALSE(ParseTcpPortName(bad)) << bad;
  }
  EXPECT_EQ(PortNumberOf("tcp://10.0.0.5:2000"), kNamedPort);
}

}  // namespace
}  // namespace korvel
