/*
 * Packs model fields into the data bytes of a parameter write and unpacks them again. Both
 * directions walk ForEachParameterField, so a field added or moved there changes writing and
 * reading together.
 */
#include "protocol/parameter_layout.h"

#include "model/hex.h"

namespace korvel {

ParameterData EncodeParameterData(const DspSettings& settings, const SlotTarget& target) {
  ParameterData data{};
  ForEachParameterField(settings, target, [&](std::size_t at, int value, bool wide) {
    // A wide value of 300 (012C) at byte 4 is stored as 2C in byte 4 and 01 in byte 5.
    data[at] = static_cast<std::uint8_t>(LowByte(value));
    if (wide) data[at + 1] = static_cast<std::uint8_t>(HighByte(value));
  });
  return data;
}

void ApplyParameterData(std::span<const std::uint8_t, kParameterDataBytes> data,
                        const SlotTarget& target, DspSettings& settings) {
  ForEachParameterField(settings, target, [&](std::size_t at, int& field, bool wide) {
    field = wide ? FromBytes(data[at], data[at + 1]) : data[at];
  });
}

std::optional<SlotTarget> ParameterTargetOf(int channel, int groupByte) {
  // Searches the slot mapping itself, so no reverse table has to be kept in step with it.
  for (int slot = kFirstParameterSlot; slot <= kLastParameterSlot; ++slot) {
    const SlotTarget target = ParameterSlotTarget(slot);
    if (target.channel == channel && target.groupByte == groupByte) return target;
  }
  return std::nullopt;
}

}  // namespace korvel
