/*
 * Carries out a channel page's type choices and filter reset through the session's editor, and
 * derives the Q field's state and text from the band type. Both type setters read the present
 * values, replace one member and write the whole set back, so the other values pass through
 * unchanged.
 */
#include "editing/channel_editing.h"

#include "editing/numeric_field.h"
#include "model/value_lists.h"

namespace korvel {

bool QFieldEnabled(const DspSettings& settings, int band) {
  return settings.bandType[band] == kPeakingBand;
}

std::string QFieldText(const DspSettings& settings, int band) {
  if (!QFieldEnabled(settings, band)) return {};
  return FieldText(settings, {NumericField::BandQ, band});
}

void SetBandType(EditingSession& session, int band, int type) {
  BandValues values = BandValuesOf(session.settings(), band);
  values.type = type;
  session.editor().SetBand(band, values);
}

void SetCrossoverType(EditingSession& session, int channel, CrossoverSide side, int type) {
  CrossoverValues values = CrossoverValuesOf(session.settings(), channel, side);
  values.type = type;
  session.editor().SetCrossover(channel, side, values);
}

void ResetChannelBands(EditingSession& session, int channel) {
  SettingsEditor& editor = session.editor();
  // Must live until the loop ends: it binds the SetBand calls into one undo step.
  const EditStepScope step(editor, "Reset " + std::string(ChannelNames[channel]) + " filters");
  DspSettings defaults;
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int band = BandIndexOf(channel, n);
    editor.SetBand(band, BandValuesOf(defaults, band));
  }
}

}  // namespace korvel
