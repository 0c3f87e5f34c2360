/*
 * Brings the points, curves and selection in line with a whole set of settings.
 */
#include "eq/graph/graph_state.h"

namespace korvel {

void RecomputeAfterImage(GraphState& state, ResponseCurves& curves, const DspSettings& settings) {
  for (int band = 0; band < kBandCount; ++band) {
    state.selectedBand = band;
    state.points[band] = BandPoint(curves.Geometry(), settings, band);
    // Reads the point placed just above, so the placement has to come first.
    curves.ComputeBandCurve(band, settings, state.points);
  }
  for (int channel = 0; channel < kChannelCount; ++channel) {
    state.selectedCrossoverChannel = channel;
    curves.ComputeHighPassCurve(channel, settings);
    curves.ComputeLowPassCurve(channel, settings);
  }
}

}  // namespace korvel
