/*
 * Copies one channel's settings to another of its kind, in the processor by message and in the
 * model directly, within one history step.
 */
#include "editing/channel_copy.h"

#include <string>

#include "model/value_lists.h"

namespace korvel {

bool CopyChannel(EditingSession& session, const ChannelCopyActions& actions, CopyKind kind,
                 int source, int destination) {
  // Without a link the question is not even asked.
  if (!actions.linkReady() || !actions.confirm() || source == destination) return false;
  // The link may have dropped while the question was open.
  if (!actions.linkReady()) return false;
  // Output names follow the inputs in ChannelNames, so output 0 is found at kInputCount.
  const int first = kind == CopyKind::Inputs ? 0 : kInputCount;
  const EditStepScope step(session, "Copy " + std::string(ChannelNames[first + source]) + " to " +
                                        std::string(ChannelNames[first + destination]));
  DspSettings& settings = session.settings();
  actions.send(kind, source, destination);
  if (kind == CopyKind::Inputs) {
    settings.CopyInputChannel(source, destination);
  } else {
    settings.CopyOutputChannel(source, destination);
  }
  return true;
}

}  // namespace korvel
