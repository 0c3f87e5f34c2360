#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"
#include "server/access_tokens.h"

namespace korvel {

// Where and for whom the API is served, as korvel-server and
// korvel-controller --serve take it.
struct ServeOptions {
  std::string listen = "127.0.0.1:8080";  // ADDR:PORT; [ADDR]:PORT for IPv6
  std::string tokenFile;
  std::string readTokenFile;
};

// The options checked: the address read, the tokens read from their files
// (refused if others may read them), and no address but loopback without
// a token. The failure says what is wrong.
struct ServeSetup {
  std::string address;  // an IPv4 or IPv6 address, without brackets
  std::uint16_t port = 0;
  AccessTokens tokens;
};
Result<ServeSetup> PrepareServe(const ServeOptions& options);

// An IP address as text: IPv4's four decimal numbers, or IPv6's groups (with
// at most one "::", an IPv4 address as its last two, and a "%zone" after
// them); nothing for anything else, a host name among them.
struct IpAddress {
  bool loopback = false;  // 127.0.0.0/8, ::1, or 127.0.0.0/8 mapped to IPv6
};
std::optional<IpAddress> ReadIpAddress(std::string_view text);

}  // namespace korvel
