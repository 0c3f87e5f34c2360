/*
 * Works out the level of each band and crossover filter at the plot columns and adds them up into
 * a channel's response. The constructor prepares the phasors of all columns once for each of two
 * angles; a Compute call then builds its filter's sections and overwrites that one curve in the
 * shared levels_. ChannelLevelAt sums what is stored, so a curve must be recomputed after its
 * settings or point change, while the channel gain is read afresh at each call.
 */
#include "eq/response_curves.h"

#include <algorithm>

#include "eq/band_filter.h"
#include "eq/crossover_filter.h"
#include "model/value_tables.h"

namespace korvel {

namespace {
ColumnPhasors PhasorsAtColumns(const GraphGeometry& g, double (*angleOf)(double)) {
  std::vector<double> angles;
  for (int t = g.FirstColumn(); t <= g.LastColumn(); ++t) {
    angles.push_back(angleOf(ColumnFrequency(g, t)));
  }
  return PhasorsOf(angles);
}
}  // namespace

// All levels start at 0 dB, so a curve not yet computed adds nothing to a channel's total.
ResponseCurves::ResponseCurves(const GraphGeometry& geometry)
    : geometry_(geometry),
      peakingPhasors_(PhasorsAtColumns(geometry, PeakingEvaluationAngle)),
      filterPhasors_(PhasorsAtColumns(geometry, FilterEvaluationAngle)),
      levels_(static_cast<std::size_t>(kCurveCount) * geometry.ColumnCount(), 0.0) {}

std::span<const double> ResponseCurves::Curve(int curve) const {
  const std::size_t columns = geometry_.ColumnCount();
  // With 100 columns, curve 2 is entries 200 to 299. The span looks into levels_, so it must not
  // outlive this object.
  return std::span<const double>(levels_).subspan(curve * columns, columns);
}

std::span<double> ResponseCurves::MutableCurve(int curve) {
  const std::size_t columns = geometry_.ColumnCount();
  return std::span<double>(levels_).subspan(curve * columns, columns);
}

BiquadSection ResponseCurves::BandCurveSection(int band, const DspSettings& settings,
                                               const GraphPoints& points) const {
  const GraphPoint point = points[band];
  return BandSection(settings.bandType[band], ColumnFrequency(geometry_, point.x),
                     PointGain(geometry_, point.y), QTable[settings.bandQIndex[band]]);
}

void ResponseCurves::ComputeBandCurve(int band, const DspSettings& settings,
                                      const GraphPoints& points) {
  const int type = settings.bandType[band];
  const BiquadSection section = BandCurveSection(band, settings, points);
  // The phasors have to follow the band's type, because peaking sections are evaluated at another
  // angle than shelves.
  SetSectionsLevels({&section, 1}, type == kPeakingBand ? peakingPhasors_ : filterPhasors_,
                    MutableCurve(band));
}

void ResponseCurves::ComputeCrossoverCurve(int curve, const CrossoverSections& sections) {
  SetSectionsLevels(sections, filterPhasors_, MutableCurve(curve));
}

void ResponseCurves::ComputeHighPassCurve(int channel, const DspSettings& settings) {
  ComputeCrossoverCurve(HighPassCurve(channel),
                        CrossoverFilter(CrossoverPass::HighPass, settings.hpfType[channel],
                                        settings.hpfFreqIndex[channel]));
}

void ResponseCurves::ComputeLowPassCurve(int channel, const DspSettings& settings) {
  ComputeCrossoverCurve(LowPassCurve(channel),
                        CrossoverFilter(CrossoverPass::LowPass, settings.lpfType[channel],
                                        settings.lpfFreqIndex[channel]));
}

double ResponseCurves::ChannelLevelAt(int channel, int column, const DspSettings& settings) const {
  // The column is a plot coordinate, not an index: if the first column is 30, column 32 reads
  // entry 2.
  const std::size_t i = column - geometry_.FirstColumn();
  double level = 0;
  for (int band = 0; band < kBandsPerChannel; ++band) {
    level += Curve(BandIndexOf(channel, band))[i];
  }
  level += Curve(HighPassCurve(channel))[i];
  level += Curve(LowPassCurve(channel))[i];
  // Levels in dB add up where the filters' gains would multiply, so the channel gain is one more
  // term.
  return level + ChannelGainTable[settings.gainIndex[channel]];
}

}  // namespace korvel
