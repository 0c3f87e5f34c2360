#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "controller/link_events.h"

// Marks a text for translation where it stands, as QT_TRANSLATE_NOOP does
// (lupdate is told the two are one), in a header that stays std-only: the
// link checker and the core's tests share it.
#define KORVEL_TRANSLATE_NOOP(scope, text) text

namespace korvel {

// The texts the windows show for what the link and the exchanges report,
// in one table, in English, each marked for translation where it stands.
// %1 and %2 stand for what Filled puts in.
enum class WindowText {
  ConnectCaption,
  DisconnectCaption,
  NoPort,
  PortTried,
  ConnectOvertime,
  Interrupt,
  Overtime,
  Stored,
  ExchangeBusy,
  FileDamaged,
  FileNotRead,
  FileNotSaved,
  StoreQuestionTitle,
  StoreQuestion,
  Measuring,
  Aligning,
  Count,
};

// One text a line, as scripts/check-layers reads the table.
// clang-format off
inline constexpr const char* kWindowTexts[] = {
    KORVEL_TRANSLATE_NOOP("Korvel", "Connect"),
    KORVEL_TRANSLATE_NOOP("Korvel", "Disconnect"),
    KORVEL_TRANSLATE_NOOP("Korvel", "No port or in use."),
    KORVEL_TRANSLATE_NOOP("Korvel", "tried %1: %2"),
    KORVEL_TRANSLATE_NOOP("Korvel", "overtime,please try again."),
    KORVEL_TRANSLATE_NOOP("Korvel", "interrupt."),
    // The comma is the full-width U+FF0C, as the processor's own tools show it.
    KORVEL_TRANSLATE_NOOP("Korvel", "overtime\xEF\xBC\x8Ctry again."),
    KORVEL_TRANSLATE_NOOP("Korvel", "Successfully save."),
    // Two exchanges at once would mix their replies, so the second is refused.
    KORVEL_TRANSLATE_NOOP("Korvel", "The processor is still busy with the last preset exchange. Press again when it has ended."),
    KORVEL_TRANSLATE_NOOP("Korvel", "File damaged."),
    KORVEL_TRANSLATE_NOOP("Korvel", "The file could not be read: %1"),
    KORVEL_TRANSLATE_NOOP("Korvel", "The file was not saved: %1. A file already there is unchanged."),
    KORVEL_TRANSLATE_NOOP("Korvel", "Korvel PC Controller"),
    KORVEL_TRANSLATE_NOOP("Korvel", "Do you want to save this group?"),
    KORVEL_TRANSLATE_NOOP("Korvel", "Please wait, measuring %1."),
    KORVEL_TRANSLATE_NOOP("Korvel", "Please wait, measuring each output in turn."),
};
// clang-format on
static_assert(std::size(kWindowTexts) == static_cast<std::size_t>(WindowText::Count));

inline std::string_view EnglishText(WindowText text) {
  return kWindowTexts[static_cast<std::size_t>(text)];
}

// The pattern with %1, %2 ... replaced by the words in order.
inline std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto k = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && k < words.size()) {
      out += *(words.begin() + k);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The connect button's caption says the opposite of what it does, as the
// processor's users know it: "Disconnect" while it connects.
inline WindowText CaptionOf(ConnectButton button) {
  return button == ConnectButton::Connects ? WindowText::DisconnectCaption
                                           : WindowText::ConnectCaption;
}

inline WindowText MessageOf(LinkLoss why) {
  switch (why) {
    case LinkLoss::NothingReceived:
    case LinkLoss::NoImage:
    case LinkLoss::NoNames:
      return WindowText::ConnectOvertime;
    case LinkLoss::PollUnanswered:
    case LinkLoss::PortClosed:
      return WindowText::Interrupt;
  }
  return WindowText::Interrupt;
}

// The message an exchange's end shows, if any; the reason fills it.
inline std::optional<WindowText> MessageOf(const ExchangeEnd& end) {
  switch (end.outcome) {
    case ExchangeOutcome::Refused:
      return WindowText::ExchangeBusy;
    case ExchangeOutcome::TimedOut:
      return WindowText::Overtime;
    case ExchangeOutcome::FileDamaged:
      return WindowText::FileDamaged;
    case ExchangeOutcome::FileNotRead:
      return WindowText::FileNotRead;
    case ExchangeOutcome::FileNotSaved:
      return WindowText::FileNotSaved;
    case ExchangeOutcome::Done:
    case ExchangeOutcome::Cancelled:
    case ExchangeOutcome::NotConnected:
    // A measure's own box says why.
    case ExchangeOutcome::Failed:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace korvel
