#pragma once

#include "editing/settings_editor.h"
#include "fitting/channel_fit.h"

namespace korvel {

// The fitted bands become the channel's through the settings' one writer,
// as one step ("Fit Out 1"): each band changed as a band edit changes it,
// its message raised.
void ApplyFit(SettingsEditor& editor, const ChannelFit& fit);

}  // namespace korvel
