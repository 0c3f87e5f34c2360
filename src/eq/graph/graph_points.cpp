/*
 * Supplies the plot positions of the EQ points, either fixed ones for startup or ones worked out
 * from a band's settings.
 */
#include "eq/graph/graph_points.h"

#include "model/value_tables.h"

namespace korvel {

GraphPoints StartupGraphPoints() {
  constexpr std::array<int, kBandsPerChannel> kColumns = {110, 226, 302, 376, 479, 554, 632, 677};
  constexpr int kZeroDbRow = 86;
  GraphPoints points{};
  for (int band = 0; band < kBandCount; ++band) {
    // The columns repeat for each channel: bands 1 and 9 both start at 226.
    points[band] = {kColumns[band % kBandsPerChannel], kZeroDbRow};
  }
  return points;
}

GraphPoint BandPoint(const GraphGeometry& geometry, const DspSettings& settings, int band) {
  return {PointColumn(geometry, FrequencyTable[settings.bandFreqIndex[band]]),
          LevelRow(geometry, EqGainTable[settings.ActiveBandGain(band)])};
}

}  // namespace korvel
