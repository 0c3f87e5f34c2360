/*
 * Starts the reset of a channel's bands and runs a progress display beside it, paced by the timer
 * alone: 20 ticks of 300 ms, about 6 seconds.
 */
#include "editing/filter_reset.h"

#include <utility>

#include "editing/channel_editing.h"

namespace korvel {

namespace {
constexpr Milliseconds kTickInterval{300};
constexpr int kTicks = 20;
constexpr int kPercentPerTick = 100 / kTicks;
}  // namespace

FilterReset::FilterReset(EditingSession& session, Clock& clock, View view)
    : session_(session),
      view_(std::move(view)),
      progressTimer_(clock.CreateTimer("Timer5", kTickInterval, [this] { OnProgressTick(); })) {}

void FilterReset::Start(int channel) {
  if (running()) return;
  progressTicks_ = 0;
  view_.setProgress(0);
  view_.setRunning(true);
  // Started before the bands change, so running() already refuses a second Start during
  // ResetChannelBands.
  progressTimer_->start();
  ResetChannelBands(session_, channel);
}

void FilterReset::OnProgressTick() {
  ++progressTicks_;
  view_.setProgress(kPercentPerTick * progressTicks_);
  if (progressTicks_ < kTicks) return;
  progressTimer_->stop();
  view_.setRunning(false);
}

}  // namespace korvel
