// The listen address, read without the network libraries.

#include "server/serve_options.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ReadIpAddress, TakesIpv4AndIpv6TextAndKnowsLoopback) {
  struct Case {
    const char* text;
    bool valid;
    bool loopback;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"127.0.0.1", true, true},
           {"127.255.0.9", true, true},
           {"0.0.0.0", true, false},
           {"192.168.001.20", true, false},
           {"255.255.255.255", true, false},
           {"::1", true, true},
           {"0:0:0:0:0:0:0:1", true, true},
           {"::", true, false},
           {"FE80::1", true, false},
           {"fe80::1%eth0", true, false},
           {"::ffff:127.0.0.1", true, true},  // IPv4's loopback, mapped
           {"::ffff:7f00:1", true, true},
           {"::ffff:10.0.0.1", true, false},
           {"::127.0.0.1", true, false},
           {"1:2:3:4:5:6:7:8", true, false},
           {"1:2:3:4:5:6:1.2.3.4", true, false},
           {"", false, false},
           {"localhost", false, false},
           {"256.1.1.1", false, false},
           {"1.2.3", false, false},
           {"1.2.3.4.5", false, false},
           {"1.2.3.-4", false, false},
           {"0x7f.0.0.1", false, false},
           {" 127.0.0.1", false, false},
           {"1::2::3", false, false},
           {":::", false, false},
           {":1::2", false, false},
           {"1::2:", false, false},
           {"1.2.3.4::1", false, false},
           {"1:2:3:4:5:6:7:8:9", false, false},
           {"1:2:3:4:5:6:7::8", false, false},
           {"12345::1", false, false},
           {"fe80::1%", false, false},
       }) {
    const auto read = ReadIpAddress(c.text);
    EXPECT_EQ(read.has_value(), c.valid) << c.text;
    if (read) {
      EXPECT_EQ(read->loopback, c.loopback) << c.text;
    }
  }
}

TEST(PrepareServe, GivesTheAddressWithoutBracketsAndItsPort) {
  const auto v6 = PrepareServe({"[::1]:8081", "", ""});
  ASSERT_TRUE(v6) << v6.failure().reason;
  EXPECT_EQ(v6->address, "::1");
  EXPECT_EQ(v6->port, 8081);
  const auto named = PrepareServe({"localhost:0", "", ""});
  ASSERT_TRUE(named) << named.failure().reason;
  EXPECT_EQ(named->address, "127.0.0.1");
  for (const char* wrong : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:+80",
                            "127.0.0.1: 80", "[::1]", "example.org:80"}) {
    EXPECT_FALSE(PrepareServe({wrong, "", ""})) << wrong;
  }
  const auto open = PrepareServe({"[::]:80", "", ""});
  ASSERT_FALSE(open);
  EXPECT_EQ(open.failure().reason,
            "listening on [::]:80 lets others on the network in: a token is needed "
            "(--token-file)");
}

}  // namespace
}  // namespace korvel
