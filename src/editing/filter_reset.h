#pragma once

#include <functional>
#include <memory>

#include "clock/clock.h"
#include "editing/editing_session.h"

namespace korvel {

// A channel page's "Reset", once the user said "Yes": the channel's bands
// get their defaults and are sent one by one through the send chain, while
// a progress box covers the windows for 20 ticks of 300 ms (Timer5), long
// enough for the eight messages to go out. The ticks run on whether the
// editor window is shown or not.
class FilterReset {
 public:
  struct View {
    // Shows the progress box and disables the editor's pages and the main
    // window's areas (true), or hides and enables them again (false).
    std::function<void(bool running)> setRunning;
    std::function<void(int percent)> setProgress;
  };

  FilterReset(EditingSession& session, Clock& clock, View view);

  // Ignored while a reset is running.
  void Start(int channel);
  bool running() const { return progressTimer_->isRunning(); }
  int progressTicks() const { return progressTicks_; }

 private:
  void OnProgressTick();

  EditingSession& session_;
  View view_;
  std::unique_ptr<Timer> progressTimer_;  // Timer5
  int progressTicks_ = 0;
};

}  // namespace korvel
