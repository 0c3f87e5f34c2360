/*
 * Turns link events into log lines made of a time, a category prefix and a text, and hands them to
 * the sink. Frames go straight to Write, while names and other free text pass through Note, which
 * makes them printable first. The category is tested before the text is put together, so a
 * disabled one costs no hex conversion. Times count from zero_, which each opened link sets anew.
 */
#include "controller/link_log.h"

#include <chrono>

#include "model/hex.h"
#include "model/printable_text.h"

namespace korvel {

namespace {

constexpr std::size_t kTimeColumns = 10;

std::string_view PrefixOf(LogCategory category) {
  switch (category) {
    case LogCategory::Link:
      return "";
    case LogCategory::Usb:
      return "usb ";
    case LogCategory::Files:
      return "file ";
  }
  // Reached only by a value outside the enumerators, since every case returns.
  return "";
}

}  // namespace

std::string LogTimeText(Milliseconds sinceOpened) {
  const long long milliseconds = sinceOpened.count();
  std::string fraction = std::to_string(milliseconds % 1000);
  // Pads the fraction to three digits: 5007 ms gives "7", then "007", and so "5.007". The time
  // must not be negative, as a sign could make the text longer than three.
  fraction.insert(0, 3 - fraction.size(), '0');
  std::string text = std::to_string(milliseconds / 1000) + "." + fraction;
  // Ten columns line up times to 999999.999 s; longer ones are kept whole.
  if (text.size() < kTimeColumns) text.insert(0, kTimeColumns - text.size(), ' ');
  return text;
}

void LinkLog::FrameSent(ByteSpan bytes) {
  if (Enabled(LogCategory::Link)) Write(LogCategory::Link, "> " + HexText(bytes));
}

void LinkLog::FrameReceived(std::string_view hexText) {
  if (Enabled(LogCategory::Link)) Write(LogCategory::Link, "< " + std::string(hexText));
}

void LinkLog::LinkOpened(std::string_view name) {
  // Set before the note, so the line about the opening itself reads about 0.000.
  zero_ = clock_.Now();
  Note(LogCategory::Link, "port " + std::string(name) + " opened");
}

void LinkLog::LinkNotOpened(std::string_view name) {
  Note(LogCategory::Link, "port " + std::string(name) + " could not be opened");
}

void LinkLog::LinkClosed(std::string_view name) {
  Note(LogCategory::Link, "port " + std::string(name) + " closed");
}

void LinkLog::TimedOut(std::string_view timer, Milliseconds interval, std::string_view ended) {
  Note(LogCategory::Link, "time-out " + std::string(timer) + " (" +
                              std::to_string(interval.count()) + " ms) ended " +
                              std::string(ended));
}

void LinkLog::Note(LogCategory category, std::string_view text) {
  // A name or path with a line break or a terminal's control bytes in it
  // stays on its one line, harmless.
  if (Enabled(category)) Write(category, std::string(PrefixOf(category)) + PrintableText(text));
}

void LinkLog::Write(LogCategory category, std::string_view body) {
  const auto since = std::chrono::duration_cast<Milliseconds>(clock_.Now() - zero_);
  sink_->Write(category, LogTimeText(since) + " " + std::string(body));
}

}  // namespace korvel
