/*
 * Checks the serve options and turns them into a ServeSetup, or into a Failure whose words name
 * the option at fault. PrepareServe reads the listen address, then the token files, and last
 * weighs them against each other, since whether a token is needed depends on the address. The
 * address readers check the text by hand and report one fact, whether the address is loopback; the
 * setup carries the address on as text.
 */
#include "server/serve_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "model/printable_text.h"

namespace korvel {

namespace {

// A number of 1 to `digits` digits in `base`, at most `most`.
std::optional<unsigned> ReadNumber(std::string_view text, int base, std::size_t digits,
                                   unsigned most) {
  unsigned value = 0;
  if (text.empty() || text.size() > digits) return std::nullopt;
  // from_chars stops at the first character that is no digit and still reports success, so "80a"
  // is caught only by comparing `end`. It takes no leading blank or plus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || value > most) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Empty parts are kept, so "1..2" gives "1", "" and "2", and ReadNumber then refuses the empty
    // one. At the last part `end` is npos and substr cuts the count to what is left.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::array<std::uint8_t, 4>> ReadIpv4(std::string_view text) {
  const auto parts = Split(text, '.');
  if (parts.size() != 4) return std::nullopt;
  std::array<std::uint8_t, 4> bytes{};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = ReadNumber(parts[i], 10, 3, 255);
    if (!value) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(*value);
  }
  return bytes;
}

// Groups of up to four hex digits, and where `ipv4Last`, an IPv4 address as
// the last two; each group's value, in order.
std::optional<std::vector<unsigned>> ReadGroups(std::string_view text, bool ipv4Last) {
  std::vector<unsigned> groups;
  // No text is no groups and not an error: in "::1" nothing stands before the gap.
  if (text.empty()) return groups;
  const auto parts = Split(text, ':');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (ipv4Last && i + 1 == parts.size() && parts[i].find('.') != std::string_view::npos) {
      const auto ipv4 = ReadIpv4(parts[i]);
      if (!ipv4) return std::nullopt;
      groups.push_back((*ipv4)[0] << 8 | (*ipv4)[1]);
      groups.push_back((*ipv4)[2] << 8 | (*ipv4)[3]);
    } else if (const auto value = ReadNumber(parts[i], 16, 4, 0xffff)) {
      groups.push_back(*value);
    } else {
      return std::nullopt;
    }
  }
  return groups;
}

std::optional<IpAddress> ReadIpv6(std::string_view text) {
  // A zone, as in "fe80::1%eth0", must not be empty, and is cut off because it has no bearing on
  // loopback.
  if (const std::size_t zone = text.find('%'); zone != std::string_view::npos) {
    if (zone + 1 == text.size()) return std::nullopt;
    text = text.substr(0, zone);
  }
  const std::size_t gap = text.find("::");
  std::array<unsigned, 8> address{};
  if (gap == std::string_view::npos) {
    const auto groups = ReadGroups(text, true);
    if (!groups || groups->size() != 8) return std::nullopt;
    std::copy(groups->begin(), groups->end(), address.begin());
  } else {
    const auto before = ReadGroups(text.substr(0, gap), false);
    const auto after = ReadGroups(text.substr(gap + 2), true);
    // The gap stands for at least one group, so the two sides have at most seven. A second "::"
    // leaves an empty part in `after`, which ReadGroups refuses.
    if (!before || !after || before->size() + after->size() > 7) return std::nullopt;
    std::copy(before->begin(), before->end(), address.begin());
    // The groups after the gap are set against the end and those between stay zero: "fe80::1" has
    // 0xfe80 at index 0 and 1 at index 7.
    std::copy(after->begin(), after->end(), address.end() - after->size());
  }
  const bool zeros =
      std::all_of(address.begin(), address.begin() + 5, [](unsigned g) { return g == 0; });
  const bool mapped = zeros && address[5] == 0xffff;
  return IpAddress{(zeros && address[5] == 0 && address[6] == 0 && address[7] == 1) ||
                   (mapped && address[6] >> 8 == 127)};
}

struct ListenAddress {
  std::string address;
  std::uint16_t port = 0;
  bool loopback = false;
};

Result<ListenAddress> ParseListen(const std::string& text) {
  // The last colon is the one before the port, as an IPv6 address has colons of its own:
  // "[::1]:8080" splits at 5, and the brackets come off below.
  const std::size_t colon = text.rfind(':');
  const auto wrong = Failure{0, "--listen " + PrintableText(text) + ": give ADDR:PORT, such as " +
                                    "127.0.0.1:8080, 0.0.0.0:8080 or [::1]:8080"};
  if (colon == std::string::npos) return wrong;
  std::string host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  // The one name that is accepted, replaced without a lookup; other names fail in ReadIpAddress.
  if (host == "localhost") host = "127.0.0.1";
  const auto port = ReadNumber(std::string_view(text).substr(colon + 1), 10, 5, 65535);
  const auto address = ReadIpAddress(host);
  if (!port || !address) return wrong;
  return ListenAddress{host, static_cast<std::uint16_t>(*port), address->loopback};
}

}  // namespace

std::optional<IpAddress> ReadIpAddress(std::string_view text) {
  if (text.find(':') != std::string_view::npos) return ReadIpv6(text);
  const auto ipv4 = ReadIpv4(text);
  if (!ipv4) return std::nullopt;
  return IpAddress{(*ipv4)[0] == 127};
}

Result<ServeSetup> PrepareServe(const ServeOptions& options) {
  const auto listen = ParseListen(options.listen);
  if (!listen) return listen.failure();
  std::string full, readOnly;
  if (!options.tokenFile.empty()) {
    auto token = ReadTokenFile(options.tokenFile);
    if (!token) return Failure{0, "--token-file " + token.failure().reason};
    full = std::move(*token);
  }
  if (!options.readTokenFile.empty()) {
    auto token = ReadTokenFile(options.readTokenFile);
    if (!token) return Failure{0, "--read-token-file " + token.failure().reason};
    readOnly = std::move(*token);
  }
  if (!readOnly.empty() && full.empty()) {
    return Failure{0, "--read-token-file needs --token-file beside it"};
  }
  // With equal tokens a request could not show which of the two rights it has.
  if (!readOnly.empty() && SameSecret(readOnly, full)) {
    return Failure{0, "the read-only token must differ from the token"};
  }
  // Testing `full` is enough, since a read-only token without it was refused above.
  if (full.empty() && !listen->loopback) {
    return Failure{0, "listening on " + PrintableText(options.listen) +
                          " lets others on the network in: a token is needed (--token-file)"};
  }
  return ServeSetup{listen->address, listen->port,
                    AccessTokens(std::move(full), std::move(readOnly))};
}

}  // namespace korvel
