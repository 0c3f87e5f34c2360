/*
 * Gathers bytes on a timer that OnArrival starts, then reads them into one buffer and lends the
 * receiver a view of it.
 */
#include "controller/receive_collector.h"

namespace korvel {

ReceiveCollector::ReceiveCollector(Clock& clock, ByteSource& source)
    : source_(source),
      timer_(clock.CreateTimer("serialCollect", kCollectionTime, [this] { Collect(); })) {}

void ReceiveCollector::OnArrival() { timer_->start(); }

void ReceiveCollector::Cancel() { timer_->stop(); }

void ReceiveCollector::Collect() {
  if (handling_) return;  // the timer keeps running and tries again
  timer_->stop();
  const std::size_t count = source_.ReadQueued(buffer_);
  if (count > 0 && receiver_) {
    handling_ = true;
    // The span points into buffer_, which the next read overwrites; handling_ holds that read off
    // meanwhile.
    receiver_(std::span<const std::uint8_t>(buffer_.data(), count));
    handling_ = false;
  }
  if (source_.HasQueued()) timer_->start();
}

}  // namespace korvel
