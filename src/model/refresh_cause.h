#pragma once

namespace korvel {

// Why every view shows the model again: a settings image has replaced it,
// or the processor acknowledged a channel copy the model already holds.
enum class RefreshCause { SettingsImage, CopyAcknowledgement };

}  // namespace korvel
