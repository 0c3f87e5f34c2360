#include "editing/channel_copy.h"

namespace korvel {

bool CopyChannel(DspSettings& settings, const ChannelCopyActions& actions, CopyKind kind,
                 int source, int destination) {
  if (!actions.linkReady() || !actions.confirm() || source == destination) return false;
  actions.send(kind, source, destination);
  if (kind == CopyKind::Inputs) {
    settings.CopyInputChannel(source, destination);
  } else {
    settings.CopyOutputChannel(source, destination);
  }
  return true;
}

}  // namespace korvel
