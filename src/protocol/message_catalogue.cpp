/*
 * Builds the frames sent to the processor and maps parameter slot numbers to what they carry.
 * ParameterSlotTarget turns a slot into a channel, a group byte and, for a band, its index;
 * ParameterWriteFrame encodes the settings for that target, and SlotEditName words it for a
 * person. ChannelSettingsSlot, CrossoverSlot and LimiterSlot go the other way, so both directions
 * must keep the same slot layout. Nothing is sent or remembered here: the builders only return
 * finished frames.
 */
#include "protocol/message_catalogue.h"

#include <algorithm>
#include <array>

#include "model/hex.h"
#include "model/value_lists.h"
#include "protocol/parameter_layout.h"

namespace korvel {

namespace {

constexpr int kSlotsPerOutput = 3;  // channel settings, crossover, limiter
constexpr int kFirstOutputSlot = 5;
constexpr int kFirstInputBandGroup = 2;
// Outputs use group 2 for the limiter, so their bands begin one group later than those of the
// inputs.
constexpr int kFirstOutputBandGroup = 3;
constexpr int kLimiterGroup = 2;

using Data8 = std::array<std::uint8_t, 8>;

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(LowByte(value)); }

Bytes DirectRequest(int presetSlot, Function function) {
  return BuildFrame({Command::Read, static_cast<std::uint8_t>(presetSlot),
                     static_cast<std::uint8_t>(function), 0},
                    {});
}

}  // namespace

SlotTarget ParameterSlotTarget(int slot) {
  if (slot >= kFirstBandSlot) {
    // Bands lie channel by channel: slot 17 is band 0, the first band of channel 0, with group
    // byte 2. The remainder restarts the group count for each channel.
    const int band = slot - kFirstBandSlot;
    const int channel = band / kBandsPerChannel;
    const int first = IsOutputChannel(channel) ? kFirstOutputBandGroup : kFirstInputBandGroup;
    return {channel, ParameterGroup::Band, first + band % kBandsPerChannel, band};
  }
  if (slot < kFirstOutputSlot) {
    // Two slots for each input: slot 4 gives (4 - 1) / 2 = channel 1 and remainder 1, its
    // crossover.
    const int channel = (slot - 1) / 2;
    return (slot - 1) % 2 == 0 ? SlotTarget{channel, ParameterGroup::ChannelSettings, 0}
                               : SlotTarget{channel, ParameterGroup::Crossover, 1};
  }
  // Slot 10 gives 5 / 3 = output 1 and remainder 2, its limiter; LimiterSlot(1) leads back to 5 +
  // 3 + 2 = 10.
  const int channel = OutputToChannel((slot - kFirstOutputSlot) / kSlotsPerOutput);
  switch ((slot - kFirstOutputSlot) % kSlotsPerOutput) {
    case 0:
      return {channel, ParameterGroup::ChannelSettings, 0};
    case 1:
      return {channel, ParameterGroup::Crossover, 1};
    default:
      return {channel, ParameterGroup::Limiter, kLimiterGroup};
  }
}

std::string SlotEditName(int slot) {
  // Tested before the range, because slot 67 lies above the last parameter slot.
  if (slot == kChannelCopySlot) return "the channel copy";
  if (slot < kFirstParameterSlot || slot > kLastParameterSlot) return {};
  const SlotTarget target = ParameterSlotTarget(slot);
  const std::string channel(ChannelNames.at(static_cast<std::size_t>(target.channel)));
  switch (target.content) {
    case ParameterGroup::ChannelSettings:
      return channel + " channel settings";
    case ParameterGroup::Crossover:
      return channel + " crossover";
    case ParameterGroup::Limiter:
      return channel + " limiter";
    case ParameterGroup::Band:
      break;
  }
  return channel + " band " + std::to_string(target.band % kBandsPerChannel + 1);
}

int ChannelSettingsSlot(int channel) {
  return IsOutputChannel(channel) ? kFirstOutputSlot + ChannelToOutput(channel) * kSlotsPerOutput
                                  : 1 + 2 * channel;
}

int CrossoverSlot(int channel) { return ChannelSettingsSlot(channel) + 1; }

int LimiterSlot(int output) { return kFirstOutputSlot + output * kSlotsPerOutput + 2; }

Bytes ParameterWriteFrame(const DspSettings& settings, int slot) {
  const SlotTarget target = ParameterSlotTarget(slot);
  const ParameterData data = EncodeParameterData(settings, target);
  return BuildFrame({Command::Write, 0, static_cast<std::uint8_t>(target.channel),
                     static_cast<std::uint8_t>(target.groupByte)},
                    data);
}

Bytes StatusRequestFrame() {
  return BuildFrame({Command::Read, 0, static_cast<std::uint8_t>(Function::Status), 0}, Data8{});
}

Bytes ChannelCopyFrame(CopyKind kind, int source, int destination) {
  const Data8 data = {
      static_cast<std::uint8_t>(kind), Byte(source), Byte(destination), 0, 0, 0, 0, 0};
  return BuildFrame({Command::Write, 0, static_cast<std::uint8_t>(Function::ChannelCopy), 0}, data);
}

Bytes PollRequest() { return DirectRequest(0, Function::Poll); }
Bytes CurrentSettingsRequest() { return DirectRequest(0, Function::CurrentSettings); }
// Differs from CurrentSettingsRequest only in the slot byte, so slot 0 would ask for the current
// settings instead of a preset.
Bytes RecallPresetRequest(int presetSlot) {
  return DirectRequest(presetSlot, Function::CurrentSettings);
}
Bytes PresetNamesRequest() { return DirectRequest(0, Function::PresetNames); }
Bytes StoredImageRequest(int presetSlot) {
  return DirectRequest(presetSlot, Function::StoredImage);
}

Bytes StorePresetNameFrame(int presetSlot, std::string_view name) {
  std::array<std::uint8_t, kPresetNameBytes> field{};
  // The field starts as zeros, so a name of 4 bytes is followed by 16 zeros, and one of 25 is cut
  // to 19 with one zero left.
  const std::size_t length = std::min(name.size(), kPresetNameBytes - 1);
  for (std::size_t i = 0; i < length; ++i) field[i] = static_cast<std::uint8_t>(name[i]);
  return BuildFrame({Command::Write, static_cast<std::uint8_t>(presetSlot),
                     static_cast<std::uint8_t>(Function::StorePresetName), 0},
                    field);
}

}  // namespace korvel
