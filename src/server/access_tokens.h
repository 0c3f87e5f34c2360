#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"

namespace korvel {

// What a request may do.
enum class Access { None, Watch, Change };

// The server's tokens: with none, every request may change (the server
// then listens on loopback alone); with a token, a request must carry it
// (or the read-only one, which may only watch).
class AccessTokens {
 public:
  AccessTokens() = default;
  AccessTokens(std::string full, std::string readOnly)
      : full_(std::move(full)), readOnly_(std::move(readOnly)) {}

  bool required() const { return !full_.empty() || !readOnly_.empty(); }
  // What the token given (empty: none) allows; compared in constant time.
  Access Grant(std::string_view token) const;

 private:
  std::string full_;
  std::string readOnly_;
};

// The token of "Authorization: Bearer TOKEN"; nothing for any other header.
std::optional<std::string_view> BearerToken(std::string_view authorization);

// Compares without an early end, so the time taken does not tell how much
// of a guess was right.
bool SameSecret(std::string_view a, std::string_view b);

// The token a file holds: its one line, blanks around it dropped. Refused
// when the file cannot be read, when its group or others may read or write
// it (chmod 600 mends that), when it is empty, or when the token has
// anything but visible ASCII or is shorter than 16 characters.
Result<std::string> ReadTokenFile(const std::string& path);

}  // namespace korvel
