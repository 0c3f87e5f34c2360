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
  // The port is open from the start of a connect; the link is up once
  // the processor answers on it.
  if (link_.linkReady() && link_.dispatchCount() > answersBefore_) wait_ = kFirstWait;
  // A connect runs, or the link is up (the button then disconnects).
  if (link_.linkReady() || link_.connectButton() == ConnectButton::Disconnects ||
      link_.busy().running() == ExchangeKind::Connect) {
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
  answersBefore_ = link_.dispatchCount();
  link_.OnConnectButton();
  wasTrying_ = true;
}

}  // namespace korvel
