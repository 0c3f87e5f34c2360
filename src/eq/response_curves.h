#pragma once

#include <span>
#include <vector>

#include "eq/biquad_section.h"
#include "eq/crossover_filter.h"
#include "eq/graph/graph_geometry.h"
#include "eq/graph/graph_points.h"
#include "model/dsp_settings.h"

namespace korvel {

// Curves 0..47 are the EQ bands (by BandIndex), 48..53 the high-pass and
// 54..59 the low-pass filters of channels 0..5.
inline constexpr int kCurveCount = kBandCount + 2 * kChannelCount;
constexpr int HighPassCurve(int channel) { return kBandCount + channel; }
constexpr int LowPassCurve(int channel) { return kBandCount + kChannelCount + channel; }

// One level per plot column for every band and crossover filter. Each
// curve changes only when it is recomputed, so a band edit costs one band's
// curve; a channel's total is the sum of its ten curves plus its gain.
// Expects the settings' indexes in their ranges (as every image leaves them).
class ResponseCurves {
 public:
  explicit ResponseCurves(const GraphGeometry& geometry = kGraphGeometry);

  // From the band's graph point (not its table values), its Q and its type.
  void ComputeBandCurve(int band, const DspSettings& settings, const GraphPoints& points);
  BiquadSection BandCurveSection(int band, const DspSettings& settings,
                                 const GraphPoints& points) const;
  void ComputeHighPassCurve(int channel, const DspSettings& settings);
  void ComputeLowPassCurve(int channel, const DspSettings& settings);

  // The channel's total in dB at a plot column, unclamped.
  double ChannelLevelAt(int channel, int column, const DspSettings& settings) const;

  // Level of curve 0..59 at each column, first column first.
  std::span<const double> Curve(int curve) const;

  const GraphGeometry& Geometry() const { return geometry_; }

 private:
  std::span<double> MutableCurve(int curve);
  void ComputeCrossoverCurve(int curve, const CrossoverSections& sections);

  GraphGeometry geometry_;
  ColumnPhasors peakingPhasors_;  // per column, at the peaking bands' angle
  ColumnPhasors filterPhasors_;   // per column, at the shelves' and crossovers' angle
  std::vector<double> levels_;    // kCurveCount curves, one after the other
};

}  // namespace korvel
