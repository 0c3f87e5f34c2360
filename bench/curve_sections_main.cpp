// Prints what the AllCurves benchmark evaluates, for bench/scipy_curves.py:
// the columns' two evaluation angles, then each of the 60 curves with its
// sections (b0 b1 b2 a0 a1 a2, before division by a0) and the levels the
// program computes for it, so the script times the same work and checks
// that it gets the same levels.

#include <cstdio>
#include <span>

#include "dearest_settings.h"
#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
#include "model/value_lists.h"

namespace korvel {
namespace {

void PrintAngles(const char* name, const GraphGeometry& g, double (*angleOf)(double)) {
  std::printf("%s", name);
  for (int x = g.FirstColumn(); x <= g.LastColumn(); ++x) {
    std::printf(" %.17g", angleOf(ColumnFrequency(g, x)));
  }
  std::printf("\n");
}

void PrintCurve(int curve, bool peaking, std::span<const BiquadSection> sections,
                std::span<const double> levels) {
  std::printf("curve %d %s\n", curve, peaking ? "peaking" : "filter");
  for (const BiquadSection& s : sections) {
    if (s.IsUnity()) continue;
    std::printf("section %.17g %.17g %.17g %.17g %.17g %.17g\n", s.b0, s.b1, s.b2, s.a0, s.a1,
                s.a2);
  }
  std::printf("levels");
  for (double level : levels) std::printf(" %.17g", level);
  std::printf("\n");
}

}  // namespace
}  // namespace korvel

int main() {
  using namespace korvel;
  const DspSettings settings = DearestSettings();
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, settings);
  const GraphGeometry& g = curves.Geometry();
  PrintAngles("peaking-angles", g, PeakingEvaluationAngle);
  PrintAngles("filter-angles", g, FilterEvaluationAngle);
  for (int band = 0; band < kBandCount; ++band) {
    const BiquadSection section = curves.BandCurveSection(band, settings, state.points);
    PrintCurve(band, settings.bandType[band] == kPeakingBand, {&section, 1}, curves.Curve(band));
  }
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const CrossoverSections high = CrossoverFilter(
        CrossoverPass::HighPass, settings.hpfType[channel], settings.hpfFreqIndex[channel]);
    const CrossoverSections low = CrossoverFilter(CrossoverPass::LowPass, settings.lpfType[channel],
                                                  settings.lpfFreqIndex[channel]);
    PrintCurve(HighPassCurve(channel), false, high, curves.Curve(HighPassCurve(channel)));
    PrintCurve(LowPassCurve(channel), false, low, curves.Curve(LowPassCurve(channel)));
  }
}
