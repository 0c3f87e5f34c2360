#include "app/closing.h"

#include <string>
#include <utility>

namespace korvel {

namespace {

constexpr std::string_view kTitle = "Korvel PC Controller";

}  // namespace

Closing::Closing(LinkController& link, Dialogs& dialogs, std::function<void()> end)
    : link_(link), dialogs_(dialogs), end_(std::move(end)) {}

void Closing::OnClose() {
  if (link_.sendingQueued()) {
    end_();
    return;
  }
  link_.SendQueuedThen([this] { EndUnlessTheUserStays(); });
}

void Closing::EndUnlessTheUserStays() {
  const auto unsent = link_.QueuedEdits();
  if (unsent.empty()) {
    end_();
    return;
  }
  std::string list;
  for (const std::string& edit : unsent) list += (list.empty() ? "" : ", ") + edit;
  const std::string question =
      "These edits did not reach the processor: " + list + ".\nQuit anyway?";
  if (dialogs_.AskYesNo(kTitle, question)) end_();
}

}  // namespace korvel
