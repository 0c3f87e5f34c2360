#pragma once

#include <functional>

#include "controller/link_controller.h"
#include "ui/kit/dialogs.h"

namespace korvel {

// What closing the main window does once the link is attached. Edits still
// queued go out first, under the progress box, and the program ends when
// they have; a second close meanwhile ends it at once. Edits the link can
// no longer send are named, and the user may stay ("No", the default).
class Closing {
 public:
  Closing(LinkController& link, Dialogs& dialogs, std::function<void()> end);

  void OnClose();

 private:
  void EndUnlessTheUserStays();

  LinkController& link_;
  Dialogs& dialogs_;
  std::function<void()> end_;
};

}  // namespace korvel
