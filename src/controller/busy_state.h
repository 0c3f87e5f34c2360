#pragma once

#include <optional>
#include <string_view>

#include "controller/link_events.h"

namespace korvel {

// The one exchange that runs, if any. A second is refused while one runs:
// two at once would restart the poll under each other and mix their
// replies. Every start, progress and end is told to the events.
class BusyState {
 public:
  explicit BusyState(LinkEvents& events) : events_(events) {}

  // Refuses the exchange, telling so, when another runs; true then.
  bool Refused(ExchangeKind kind);
  // Starts the exchange; false, refusing it, when another runs.
  bool Begin(const ExchangeStart& exchange);
  // Percent of the running exchange, for its wait box.
  void Progress(int percent);
  // Ends the running exchange; nothing when none runs.
  void End(ExchangeOutcome outcome, std::string_view reason = {});

  bool busy() const { return running_.has_value(); }
  std::optional<ExchangeKind> running() const { return running_; }
  LinkEvents& events() { return events_; }

 private:
  LinkEvents& events_;
  std::optional<ExchangeKind> running_;
};

}  // namespace korvel
