/*
 * Turns port names into numbers and network addresses, and keeps the sorted list from which one
 * port is selected. SplitPortList only finds where each name ends; ParseTcpPortName is the one
 * that checks a network name's host and port. PortList::Update numbers its names through
 * PortNumberOf.
 */
#include "controller/port_list.h"

#include <algorithm>
#include <charconv>

namespace korvel {

int PortNumberOf(std::string_view portName) {
  constexpr std::string_view kComPrefix = "COM";
  if (!portName.starts_with(kComPrefix)) return kNamedPort;
  const std::string_view digits = portName.substr(kComPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The digits must be used up: "COM3x" stops at the x and gives kNoPort, as do "COM" and an
  // overflowing number. "COM-1" is refused too, so it can't pass for kDisconnectedPort.
  if (error != std::errc{} || end != digits.data() + digits.size() || number < 0) return kNoPort;
  return number;
}

std::optional<TcpAddress> ParseTcpPortName(std::string_view portName) {
  if (!portName.starts_with(kTcpPortPrefix)) return std::nullopt;
  std::string_view rest = portName.substr(kTcpPortPrefix.size());
  TcpAddress address;
  if (rest.starts_with('[')) {
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.host = std::string(rest.substr(1, close - 1));
    rest = rest.substr(close + 1);
    if (!rest.starts_with(':')) return std::nullopt;
    rest = rest.substr(1);
  } else {
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    address.host = std::string(rest.substr(0, colon));
    if (address.host.find(':') != std::string::npos) return std::nullopt;  // IPv6 wants brackets
    rest = rest.substr(colon + 1);
  }
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), address.port);
  const bool whole = error == std::errc{} && end == rest.data() + rest.size() && !rest.empty();
  if (address.host.empty() || !whole || address.port < 1 || address.port > 65535) {
    return std::nullopt;
  }
  return address;
}

std::vector<std::string> SplitPortList(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    std::size_t end = list.find(':');
    if (list.starts_with(kTcpPortPrefix)) {
      // tcp://HOST:PORT, or tcp://[V6]:PORT: the name ends after the port.
      const std::string_view address = list.substr(kTcpPortPrefix.size());
      const std::size_t portColon =
          address.starts_with('[') ? address.find("]:") + 1 : address.find(':');
      end = portColon == std::string_view::npos || portColon == 0
                ? std::string_view::npos
                : list.find(':', kTcpPortPrefix.size() + portColon + 1);
    }
    if (end != 0) names.emplace_back(list.substr(0, end));
    if (end == std::string_view::npos) break;
    list = list.substr(end + 1);
  }
  return names;
}

bool PortList::Update(std::vector<std::string> listed) {
  std::sort(listed.begin(), listed.end());
  // Both lists are sorted, so a mere change of order is no difference.
  if (listed == names_) return false;
  names_ = std::move(listed);
  if (names_.empty()) {
    selected_.reset();
    return true;
  }
  // Text order puts "COM10" before "COM9", so of these two COM9 is selected.
  selected_ = names_.size() - 1;
  portNumbers_.clear();
  for (const std::string& name : names_) portNumbers_.push_back(PortNumberOf(name));
  return true;
}

}  // namespace korvel
