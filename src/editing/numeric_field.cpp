/*
 * Maps a channel page's numeric fields to table indexes in the settings and back to text. Reading
 * goes from the FieldId to the stored index to the table value; typed text goes the other way
 * through FieldIndexFromText, and SetFieldIndex stores the result. Band and crossover frequencies
 * share one table and one upper limit, so they take the default cases.
 */
#include "editing/numeric_field.h"

#include "model/decimal_text.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

template <std::size_t N>
std::string TableText(const std::array<double, N>& table, int index) {
  // The index comes from the settings unchecked, so both ends are tested before the table is read;
  // a table of N values takes 0 to N - 1.
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return FormatOneDecimal(table[index]);
}

}  // namespace

bool AcceptsCharacter(NumericField kind, char character) {
  if ((character >= '0' && character <= '9') || character == '.') return true;
  return character == '-' && kind == NumericField::BandGain;
}

int LastFieldIndex(NumericField kind) {
  switch (kind) {
    case NumericField::BandGain:
      return kLastEqGain;
    case NumericField::BandQ:
      return kLastQ;
    default:
      return kLastEditableFrequency;
  }
}

int FieldIndex(const DspSettings& settings, FieldId field) {
  switch (field.kind) {
    case NumericField::BandFrequency:
      return settings.bandFreqIndex[field.index];
    case NumericField::BandGain:
      // A band keeps two gains, one for peaking and one for the other types; this reads the one
      // its type uses.
      return settings.ActiveBandGain(field.index);
    case NumericField::BandQ:
      return settings.bandQIndex[field.index];
    case NumericField::HighPassFrequency:
      return settings.hpfFreqIndex[field.index];
    case NumericField::LowPassFrequency:
      return settings.lpfFreqIndex[field.index];
  }
  return 0;
}

void SetFieldIndex(DspSettings& settings, FieldId field, int index) {
  switch (field.kind) {
    case NumericField::BandFrequency:
      settings.bandFreqIndex[field.index] = index;
      break;
    case NumericField::BandGain:
      settings.SetActiveBandGain(field.index, index);
      break;
    case NumericField::BandQ:
      settings.bandQIndex[field.index] = index;
      break;
    case NumericField::HighPassFrequency:
      settings.hpfFreqIndex[field.index] = index;
      break;
    case NumericField::LowPassFrequency:
      settings.lpfFreqIndex[field.index] = index;
      break;
  }
}

void SetFieldIndex(SettingsEditor& editor, FieldId field, int index) {
  // The index is set in a copy, so the live settings change only inside the editor. The whole band
  // or crossover side is then cut from the copy and handed over, its other values unchanged.
  DspSettings next = editor.settings();
  SetFieldIndex(next, field, index);
  if (IsBandField(field.kind)) {
    editor.SetBand(field.index, BandValuesOf(next, field.index));
    return;
  }
  const CrossoverSide side = field.kind == NumericField::HighPassFrequency ? CrossoverSide::HighPass
                                                                           : CrossoverSide::LowPass;
  editor.SetCrossover(field.index, side, CrossoverValuesOf(next, field.index, side));
}

int FieldIndexFromText(NumericField kind, std::string_view text) {
  switch (kind) {
    case NumericField::BandGain:
      return EqGainIndexFromText(text);
    case NumericField::BandQ:
      return QIndexFromText(text);
    default:
      return FrequencyIndexFromText(text);
  }
}

std::string FieldText(const DspSettings& settings, FieldId field) {
  const int index = FieldIndex(settings, field);
  switch (field.kind) {
    case NumericField::BandGain:
      return TableText(EqGainTable, index);
    case NumericField::BandQ:
      return TableText(QTable, index);
    default:
      return TableText(FrequencyTable, index);
  }
}

}  // namespace korvel
