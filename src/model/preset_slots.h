#pragma once

namespace korvel {

// The processor stores presets in slots 1..20.
inline constexpr int kPresetSlotCount = 20;

constexpr bool IsPresetSlot(int slot) { return slot >= 1 && slot <= kPresetSlotCount; }

}  // namespace korvel
