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
  if (error != std::errc{} || end != digits.data() + digits.size() || number < 0) return kNoPort;
  return number;
}

bool PortList::Update(std::vector<std::string> listed) {
  std::sort(listed.begin(), listed.end());
  if (listed == names_) return false;
  names_ = std::move(listed);
  if (names_.empty()) {
    selected_.reset();
    return true;
  }
  selected_ = names_.size() - 1;
  portNumbers_.clear();
  for (const std::string& name : names_) portNumbers_.push_back(PortNumberOf(name));
  return true;
}

}  // namespace korvel
