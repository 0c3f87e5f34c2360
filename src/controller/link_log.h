#pragma once

#include <string>
#include <string_view>

#include "clock/clock.h"
#include "controller/transport.h"

namespace korvel {

// The three kinds of line of the log.
enum class LogCategory { Link, Usb, Files };

// Where the log's lines go (the Qt side: a logging category each). Lines of
// a category that is off are not even made.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual bool Enabled(LogCategory category) const = 0;
  virtual void Write(LogCategory category, std::string_view line) = 0;
};

// The log a user can send us when the processor misbehaves: every frame
// sent and received, the link opened and closed, each time-out and what it
// ended, the USB history and the preset files read and written. A line
// starts with its time since the link was last opened (before that, since
// the log was made) in seconds and milliseconds, ten columns wide:
//   "     0.103 > A5A5A500A200280000008AAA"
// Without a sink it writes nothing.
class LinkLog {
 public:
  explicit LinkLog(const Clock& clock) : clock_(clock), zero_(clock.Now()) {}

  void SetSink(LogSink* sink) { sink_ = sink; }
  bool Enabled(LogCategory category) const { return sink_ != nullptr && sink_->Enabled(category); }

  // "> HEX": bytes handed to the link.
  void FrameSent(ByteSpan bytes);
  // "< HEX": received bytes as they were read (at 9600 baud a long reply
  // comes in several reads), or a frame reassembled from USB reports.
  void FrameReceived(std::string_view hexText);
  // The link is up: the serial port's name or "USB". The time starts at 0.
  void LinkOpened(std::string_view name);
  void LinkNotOpened(std::string_view name);
  void LinkClosed(std::string_view name);
  // "time-out TIMER (INTERVAL ms) ended WHAT".
  void TimedOut(std::string_view timer, Milliseconds interval, std::string_view ended);
  // A line of its own: "usb ..." or "file ...", or a link note; control
  // bytes in the text are shown as \xHH escapes.
  void Note(LogCategory category, std::string_view text);

 private:
  void Write(LogCategory category, std::string_view body);

  const Clock& clock_;
  LogSink* sink_ = nullptr;
  Microseconds zero_;
};

// The time column: seconds with milliseconds, right-aligned in ten columns.
std::string LogTimeText(Milliseconds sinceOpened);

}  // namespace korvel
