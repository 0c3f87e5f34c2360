/*
 * Flattens the settings into one row of integers and maps each position to its parameter slot.
 * ValuesOf, SetValue and MakeSlotTable count positions in the same ForEachSettingsField order, so
 * a position means the same value in all three.
 */
#include "editing/settings_values.h"

#include <string_view>

#include "model/settings_fields.h"
#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

// The message a field belongs to, by the field's name and index.
int SlotOfField(std::string_view field, int index) {
  if (field.starts_with("band")) return BandSlot(index);
  if (field.starts_with("limiter")) return LimiterSlot(index);
  if (field.starts_with("hpf") || field.starts_with("lpf")) return CrossoverSlot(index);
  // mixSource is indexed by output, while its slot goes by channel, hence the conversion.
  if (field == "mixSource") return ChannelSettingsSlot(OutputToChannel(index));
  return ChannelSettingsSlot(index);  // mute, polarity, gain, delay
}

std::array<int, kSettingsValueCount> MakeSlotTable() {
  std::array<int, kSettingsValueCount> slots{};
  int position = 0;
  // Only the field names and sizes of this default object matter; its values are not read.
  const DspSettings layout;
  ForEachSettingsField(layout, [&](std::string_view field, auto values, int) {
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
      slots[position++] = SlotOfField(field, i);
  });
  return slots;
}

}  // namespace

SettingsValues ValuesOf(const DspSettings& settings) {
  SettingsValues row{};
  int position = 0;
  ForEachSettingsField(settings, [&](std::string_view, auto values, int) {
    for (const int value : values) row[position++] = value;
  });
  return row;
}

void SetValue(DspSettings& settings, int position, int value) {
  int first = 0;
  ForEachSettingsField(settings, [&](std::string_view, auto values, int) {
    const int count = static_cast<int>(values.size());
    // Writes through values, which must be a view of the field. With first at 6, position 8 sets
    // element 2; a position outside the row changes nothing.
    if (position >= first && position < first + count) values[position - first] = value;
    first += count;
  });
}

int SlotOfValue(int position) {
  // Built on the first call and then reused; position is not range-checked.
  static const std::array<int, kSettingsValueCount> slots = MakeSlotTable();
  return slots[position];
}

}  // namespace korvel
