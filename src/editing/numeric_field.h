#pragma once

#include <string>

#include "editing/settings_editor.h"
#include "model/dsp_settings.h"

namespace korvel {

// The numeric fields of a channel page: five kinds, each an index into one
// value table.
enum class NumericField { BandFrequency, BandGain, BandQ, HighPassFrequency, LowPassFrequency };

// One field: its kind and its band (BandIndex) or, for the crossover
// fields, its channel (ChannelIndex).
struct FieldId {
  NumericField kind;
  int index;
  bool operator==(const FieldId&) const = default;
};

constexpr bool IsBandField(NumericField kind) {
  return kind == NumericField::BandFrequency || kind == NumericField::BandGain ||
         kind == NumericField::BandQ;
}

// The printable characters a field takes from the keyboard: digits and '.',
// and '-' in the gain fields only. (Backspace and Enter are no characters.)
bool AcceptsCharacter(NumericField kind, char character);

// Highest index the field's spin buttons reach (the lowest is 0).
int LastFieldIndex(NumericField kind);

// The model's index behind the field; for a gain, the gain in force for the
// band's type.
int FieldIndex(const DspSettings& settings, FieldId field);
// On settings of its own (a file's), or through the settings' one writer as
// the change of the field's band or crossover.
void SetFieldIndex(DspSettings& settings, FieldId field, int index);
void SetFieldIndex(SettingsEditor& editor, FieldId field, int index);

// Typed text to the field's index, clamped to its range; the text must be
// a number.
int FieldIndexFromText(NumericField kind, std::string_view text);

// The field's table value in the display format "0.0" (19.7, 1000.0,
// 20100.0, -3.4, 1.0); empty for an index outside the table.
std::string FieldText(const DspSettings& settings, FieldId field);

}  // namespace korvel
