#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

// One HTTP/1.1 request as the server takes it: a head of at most
// kMostHeadBytes, a body given by Content-Length alone (no chunks) of at
// most kMostBodyBytes.
struct HttpRequest {
  std::string method;
  std::string path;   // the target before '?', as sent (percent-escapes kept)
  std::string query;  // after '?', without it
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  bool keepAlive = true;

  // The value of the header (its name in lower case); nothing when absent.
  std::optional<std::string_view> Header(std::string_view name) const;
};

inline constexpr std::size_t kMostHeadBytes = 16 * 1024;
inline constexpr std::size_t kMostBodyBytes = 64 * 1024;

// What the bytes received so far on a connection make.
struct HttpRead {
  enum class Kind {
    Incomplete,  // wait for more
    Request,     // `request`, which took the first `consumed` bytes
    Refused,     // no request can come of them: answer `status` with `reason`, then close
  };
  Kind kind = Kind::Incomplete;
  HttpRequest request;
  std::size_t consumed = 0;
  int status = 0;
  std::string reason;
};

// Reads the first request from the start of what a connection received.
// Strict where leniency lets two readers of one stream disagree: one
// Content-Length, no Transfer-Encoding, no folded header lines, no control
// bytes in the head, the target in origin form.
HttpRead ReadHttpRequest(std::string_view received);

}  // namespace korvel
