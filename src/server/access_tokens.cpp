/*
 * Decides what a request may do from the token it carries, and gets the configured tokens from
 * files. BearerToken cuts the token out of an Authorization header, and Grant compares it with the
 * two configured ones through SameSecret. ReadTokenFile checks the file's kind and permissions
 * before it opens it, then trims and checks what it holds.
 */
#include "server/access_tokens.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace korvel {

namespace {

constexpr std::size_t kShortestToken = 16;
constexpr std::size_t kLongestTokenFile = 4096;

}  // namespace

bool SameSecret(std::string_view a, std::string_view b) {
  // Every byte of the longer one is looked at, whatever the lengths.
  const std::size_t length = std::max(a.size(), b.size());
  // Unequal lengths count as a difference from the start; otherwise the zero padding below would
  // make "ab" equal to "ab" followed by a NUL.
  unsigned difference = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < length; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    difference |= static_cast<unsigned>(x ^ y);
  }
  return difference == 0;
}

Access AccessTokens::Grant(std::string_view token) const {
  if (!required()) return Access::Change;
  if (token.empty()) return Access::None;
  // Both compared, so the time does not tell which one matched.
  const bool full = !full_.empty() && SameSecret(token, full_);
  const bool watch = !readOnly_.empty() && SameSecret(token, readOnly_);
  // The full token is asked first, so if both tokens are set to the same text it grants Change.
  return full ? Access::Change : watch ? Access::Watch : Access::None;
}

std::optional<std::string_view> BearerToken(std::string_view authorization) {
  constexpr std::string_view kScheme = "bearer ";
  // At least one character must follow the scheme, so "Bearer " alone is no token. "Bearer" and
  // two spaces passes here and gives an empty token, which Grant answers with None when tokens are
  // required.
  if (authorization.size() <= kScheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(authorization[i])) != kScheme[i]) {
      return std::nullopt;
    }
  }
  std::string_view token = authorization.substr(kScheme.size());
  while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
  return token;
}

Result<std::string> ReadTokenFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) return Failure{error.value(), path + ": " + error.message()};
  if (!fs::is_regular_file(status)) return Failure{0, path + ": not a regular file"};
  using fs::perms;
  const perms others = perms::group_all | perms::others_all;
  if ((status.permissions() & others) != perms::none) {
    return Failure{0, path + ": others may read the token; chmod 600 it"};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{0, path + ": cannot be read"};
  // One byte more than allowed is asked for: 4097 bytes read means the file is too long. The limit
  // counts the blanks too, as they are trimmed later.
  std::string text(kLongestTokenFile + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read with eof and fail set, which is the usual case;
  // bad alone means a real read error.
  if (file.bad()) return Failure{0, path + ": cannot be read"};
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kLongestTokenFile) return Failure{0, path + ": is too long for a token"};
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  const auto start = std::find_if_not(text.begin(), text.end(), blank);
  text.erase(text.begin(), start);
  if (text.empty()) return Failure{0, path + ": holds no token"};
  // A blank left inside the text fails this test, so a second line is refused here.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; })) {
    return Failure{0, path + ": the token must be one line of visible ASCII"};
  }
  if (text.size() < kShortestToken) {
    return Failure{
        0, path + ": the token is shorter than " + std::to_string(kShortestToken) + " characters"};
  }
  return text;
}

}  // namespace korvel
