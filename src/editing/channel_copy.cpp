#include "editing/channel_copy.h"

namespace korvel {

bool CopyChannel(EditingSession& session, const ChannelCopyActions& actions, CopyKind kind,
                 int source, int destination) {
  if (!actions.linkReady() || !actions.confirm() || source == destination) return false;
  // The link may have dropped while the question was open.
  if (!actions.linkReady()) return false;
  actions.send(kind, source, destination);
  session.editor().CopyChannel(kind, source, destination);
  return true;
}

}  // namespace korvel
