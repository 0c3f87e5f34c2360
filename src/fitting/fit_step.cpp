/*
 * Works the fit out on a copy of the settings, then passes each fitted band to the editor within
 * one step.
 */
#include "fitting/fit_step.h"

#include <string>

#include "model/value_lists.h"

namespace korvel {

void ApplyFit(SettingsEditor& editor, const ChannelFit& fit) {
  // Being a copy, it leaves the editor's settings untouched until SetBand.
  DspSettings fitted = editor.settings();
  ApplyChannelFit(fit, fitted);
  EditStepScope step(editor, "Fit " + std::string(ChannelNames[fit.channel]));
  for (const FittedBand& band : fit.bands) {
    const int index = BandIndexOf(fit.channel, band.band);
    editor.SetBand(index, BandValuesOf(fitted, index));
  }
}

}  // namespace korvel
