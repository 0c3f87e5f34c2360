#pragma once

#include <string>
#include <string_view>

#include "model/dsp_settings.h"
#include "model/preset_slots.h"
#include "protocol/device_frame.h"

namespace korvel {

// Send slots: 1..64 parameter writes, 65 status request, 67 channel copy.
inline constexpr int kSlotCount = 100;
inline constexpr int kFirstParameterSlot = 1;
inline constexpr int kLastParameterSlot = 64;
inline constexpr int kStatusSlot = 65;
inline constexpr int kChannelCopySlot = 67;
inline constexpr int kFirstBandSlot = 17;
inline constexpr std::size_t kPresetNameBytes = 20;

enum class ParameterGroup { ChannelSettings, Crossover, Limiter, Band };

// What a parameter slot carries: the channel, its group byte, and for a band
// slot the BandIndex.
struct SlotTarget {
  int channel;
  ParameterGroup content;
  int groupByte;
  int band = -1;
};

SlotTarget ParameterSlotTarget(int slot);  // slot 1..64

int ChannelSettingsSlot(int channel);
int CrossoverSlot(int channel);
int LimiterSlot(int output);
constexpr int BandSlot(int band) { return kFirstBandSlot + band; }

// What a queued edit of the slot changes, as a person reads it: "In 1 band
// 5", "Out 2 crossover", "Out 1 limiter", "Out 3 channel settings", "the
// channel copy"; the status request is no edit ("").
std::string SlotEditName(int slot);

// The 20-byte write of slot 1..64, filled from the model.
Bytes ParameterWriteFrame(const DspSettings& settings, int slot);

// Slot 65.
Bytes StatusRequestFrame();

// Slot 67: kind 0 copies between the inputs, 1 between the outputs.
enum class CopyKind : std::uint8_t { Inputs = 0, Outputs = 1 };
Bytes ChannelCopyFrame(CopyKind kind, int source, int destination);

// Requests sent directly (12 bytes).
Bytes PollRequest();
Bytes CurrentSettingsRequest();
Bytes RecallPresetRequest(int presetSlot);
Bytes PresetNamesRequest();
Bytes StoredImageRequest(int presetSlot);

// Store the current settings into slot 1..20 under a name of at most 19
// bytes (longer names are cut so the field always ends in a zero byte).
Bytes StorePresetNameFrame(int presetSlot, std::string_view name);

}  // namespace korvel
