#pragma once

#include <functional>

#include "editing/editing_session.h"
#include "model/dsp_settings.h"
#include "protocol/message_catalogue.h"

namespace korvel {

// What the channel copy group's "OK" needs of the rest of the program.
struct ChannelCopyActions {
  std::function<bool()> linkReady;
  // The Yes/No question; true only for "Yes".
  std::function<bool()> confirm;
  // Queues the copy message (slot 67).
  std::function<void(CopyKind kind, int source, int destination)> send;
};

inline constexpr char kCopyQuestionTitle[] = "Controller";
inline constexpr char kCopyQuestion[] = "Do you want to copy it?";

// "OK" of one copy row, source and destination as list positions (In A/In B,
// or Out 1..Out 4): nothing without a link, nothing unless the user says yes,
// nothing for the same channel, nothing if the link dropped meanwhile;
// else the processor is told by the copy message alone and the model is
// copied the way the processor copies. The views follow when the processor
// acknowledges it. The copy is one step of the edit history. True if it
// copied.
bool CopyChannel(EditingSession& session, const ChannelCopyActions& actions, CopyKind kind,
                 int source, int destination);

}  // namespace korvel
