/*
 * Holds back the end of the program until the queued edits are sent or the user gives up those
 * left over. OnClose starts the sending and passes EndUnlessTheUserStays as what follows it. With
 * nothing left in the queue, end_ runs without a question.
 */
#include "app/closing.h"

#include <QStringList>
#include <string>
#include <utility>

#include "ui/kit/step_names.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("Korvel", "Korvel PC Controller");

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
  QStringList list;
  for (const std::string& edit : unsent) list << StepName(edit);
  const QString question =
      Korvel::tr("These edits did not reach the processor: %1.\nQuit anyway?").arg(list.join(", "));
  // On No nothing is called, so a later close starts over.
  if (dialogs_.AskYesNo(Tr(kTitle).toStdString(), question.toStdString())) end_();
}

}  // namespace korvel
