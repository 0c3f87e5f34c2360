/*
 * Turns the link's events into what a waiting command polls: one pending failure, a count of ended
 * exchanges and a progress line. Reporting a failure closes the progress line first. Taking the
 * failure clears it, so that the next one can be kept.
 */
#include "cli/device_commands/device_console.h"

#include <utility>

#include "ui/window_texts.h"

namespace korvel {

std::optional<ConsoleFailure> DeviceConsole::TakeFailure() { return std::exchange(failure_, {}); }

void DeviceConsole::Fail(ConsoleFailure failure) {
  progress_.End();
  progressShown_ = false;
  if (!failure_) failure_ = std::move(failure);
}

void DeviceConsole::PortNotOpened(std::string_view, std::string_view reason) {
  Fail({std::string(EnglishText(WindowText::NoPort)), linkExit_, true, std::string(reason)});
}

void DeviceConsole::LinkLost(LinkLoss why) {
  Fail({std::string(EnglishText(MessageOf(why))), linkExit_});
}

void DeviceConsole::ExchangeProgress(ExchangeKind kind, int percent) {
  // The connect's overlay is no progress of the command's own.
  if (kind == ExchangeKind::Connect) return;
  if (!progressShown_) {
    progressShown_ = true;
    progress_.Begin(label_);
  }
  progress_.Show(percent);
}

std::optional<std::string> DeviceConsole::AskSaveFileName(const FileDialog&) {
  // The windows take the progress box away for the dialog.
  progress_.End();
  progressShown_ = false;
  return path_;
}

void DeviceConsole::ExchangeEnded(const ExchangeEnd& end) {
  ++exchangesEnded_;
  // A refused exchange counts as ended but leaves the progress line as it stands.
  if (end.outcome != ExchangeOutcome::Refused) {
    progress_.End();
    progressShown_ = false;
  }
  if (const auto text = MessageOf(end)) {
    // Only a time-out gets the link's exit status; other outcomes with a message get failedExit_.
    const bool link = end.outcome == ExchangeOutcome::TimedOut;
    Fail({Filled(EnglishText(*text), {end.reason}), link ? linkExit_ : failedExit_});
  }
}

}  // namespace korvel
