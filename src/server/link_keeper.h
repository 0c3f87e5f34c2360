#pragma once

#include <memory>

#include "clock/clock.h"
#include "controller/link_controller.h"

namespace korvel {

// Keeps a processor linked without a person to press Connect: connects at
// once, and after a failed connect or a lost link again after 1 s, then
// after twice as long each time up to a minute; a link on which the
// processor has answered resets the wait.
class LinkKeeper {
 public:
  static constexpr Milliseconds kFirstWait{1000};
  static constexpr Milliseconds kLongestWait{60000};

  LinkKeeper(LinkController& link, Clock& clock);
  ~LinkKeeper();

  // The wait before the next connect, once the link is down.
  Milliseconds wait() const { return wait_; }

 private:
  void Check();
  void CheckOnce();

  LinkController& link_;
  Clock& clock_;
  Milliseconds wait_ = kFirstWait;
  Microseconds nextConnect_{0};
  bool wasTrying_ = false;       // a connect ran or the link was up at the last check
  long long answersBefore_ = 0;  // the processor's answers when the connect began
  bool checking_ = false;
  std::unique_ptr<Timer> check_;
};

}  // namespace korvel
