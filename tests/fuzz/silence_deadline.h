#pragma once

#include <chrono>

#include "controller/link_controller.h"

namespace korvel {

// How long a link may take to notice that the processor fell silent: the
// reply timeout is stopped while a slot is sent, so each raised slot (and
// the one in flight) goes out first, about 510 ms each; then the poll
// resumes and 2 s later the link is given up.
inline Microseconds SilenceNoticedWithin(const LinkController& link) {
  using namespace std::chrono_literals;
  const auto queued = static_cast<int>(link.sendQueue().RaisedSlots().size()) + 1;
  return queued * 520ms + 2600ms;
}

}  // namespace korvel
