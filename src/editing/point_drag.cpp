#include "editing/point_drag.h"

#include "model/decimal_text.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

constexpr int kGrabHalfSize = 8;
constexpr int kFirstDragColumn = 97;
constexpr int kLastDragColumn = 920;
constexpr int kFirstDragRow = 32;
constexpr int kLastDragRow = 198;

// The mouse's row to a gain: 18 and 42 here, where placing a point uses 16
// and 38, so the row giving 0.0 dB is 87 while the point is drawn at 86.
double DragGain(const GraphGeometry& geometry, int y) {
  return 15.0 - 45.0 * (y - 18) / (geometry.height - 42);
}

bool Near(int point, int mouse) {
  return point - kGrabHalfSize < mouse && mouse < point + kGrabHalfSize;
}

}  // namespace

std::optional<int> PointDrag::BandAt(int x, int y) const {
  const auto channel = session_.plot().PlottedChannel();
  if (!channel) return std::nullopt;
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int band = BandIndexOf(*channel, n);
    const GraphPoint point = session_.graph().points[band];
    if (Near(point.x, x) && Near(point.y, y)) return band;
  }
  return std::nullopt;
}

bool PointDrag::Press(int x, int y) {
  // A press beside the points changes nothing, not even a drag in progress.
  const auto hit = BandAt(x, y);
  if (!hit) return false;
  // The drag is one step, press to release.
  if (!band_) session_.editor().BeginGesture([this] { band_.reset(); });
  band_ = hit;
  session_.graph().selectedBand = *hit;
  return true;
}

void PointDrag::Release() {
  if (!band_) return;
  band_.reset();
  session_.editor().GestureReleased();
}

std::optional<DraggedBand> PointDrag::Move(int x, int y) {
  if (!band_) return std::nullopt;
  const int band = *band_;
  // The editor window closed (or showed another page) under the held point.
  if (session_.plot().PlottedChannel() != band / kBandsPerChannel) {
    Release();
    return std::nullopt;
  }
  // Outside its range a coordinate keeps its last value: the point slides
  // along the edge.
  GraphPoint& point = session_.graph().points[band];
  if (x >= kFirstDragColumn && x <= kLastDragColumn) point.x = x;
  if (y >= kFirstDragRow && y <= kLastDragRow) point.y = y;

  const GraphGeometry& geometry = session_.curves().Geometry();
  BandValues values = BandValuesOf(session_.settings(), band);
  values.frequencyIndex =
      NearestTableIndex(FrequencyTable, kLastEditableFrequency, ColumnFrequency(geometry, point.x));
  values.activeGainIndex() =
      NearestTableIndex(EqGainTable, kLastEqGain, DragGain(geometry, point.y));
  session_.editor().SetBand(band, values);
  return DraggedBand{band, ShortestDecimal(FrequencyTable[values.frequencyIndex]),
                     ShortestDecimal(EqGainTable[values.activeGainIndex()])};
}

}  // namespace korvel
