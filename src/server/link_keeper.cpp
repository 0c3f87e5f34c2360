#include "server/link_keeper.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr Milliseconds kCheckInterval{100};

}  // namespace

LinkKeeper::LinkKeeper(LinkController& link, Clock& clock)
    : link_(link),
      clock_(clock),
      check_(clock.CreateTimer("linkKeeper", kCheckInterval, [this] { Check(); })) {
  check_->start();
}

LinkKeeper::~LinkKeeper() = default;

void LinkKeeper::Check() {
  // A connect pauses for the processor and handles timers meanwhile.
  if (checking_) return;
  checking_ = true;
  CheckOnce();
  checking_ = false;
}

void LinkKeeper::CheckOnce() {
  if (link_.linkReady()) {
    wait_ = kFirstWait;
    wasTrying_ = true;
    return;
  }
  // The button disconnects while a connect runs: let it run.
  if (link_.connectButton() == ConnectButton::Disconnects) {
    wasTrying_ = true;
    return;
  }
  const Microseconds now = clock_.Now();
  if (wasTrying_) {
    // A connect failed or a link was lost just now: wait before the next.
    wasTrying_ = false;
    nextConnect_ = now + wait_;
    wait_ = std::min(wait_ * 2, kLongestWait);
    return;
  }
  if (now < nextConnect_) return;
  link_.OnConnectButton();
  wasTrying_ = true;
}

}  // namespace korvel
