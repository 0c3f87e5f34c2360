#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPolygon>
#include <array>
#include <future>
#include <vector>

#include "eq/graph/graph_geometry.h"
#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
#include "model/dsp_settings.h"
#include "plot/compact_picture.h"

class QPainter;

namespace korvel {

// Settings drawn beneath the live ones to compare with (a snapshot's), with
// their curves.
struct GraphComparison {
  const DspSettings& settings;
  const ResponseCurves& curves;
};

// Everything a picture of the plot is drawn from.
struct GraphScene {
  const DspSettings& settings;
  const ResponseCurves& curves;
  const GraphState& state;
  const GraphComparison* comparison = nullptr;
};

// The plot's pictures. Every redraw starts from a copy of the background
// (frame, grid, scale), drawn once.
class GraphRenderer {
 public:
  // Where the first picture is drawn: before the constructor returns, or on
  // a thread of its own while the caller goes on making a window; the first
  // use of the renderer waits for it.
  enum class FirstPicture { Drawn, OnAThread };

  // Draws the background and shows it with the startup line along 0 dB.
  // pixelRatio 2 draws the same picture at twice the resolution for a
  // screen scaled by 2; the images keep the plot's size in logical pixels.
  explicit GraphRenderer(const GraphGeometry& geometry = kGraphGeometry, int pixelRatio = 1,
                         FirstPicture first = FirstPicture::Drawn);
  // The thread draws into this one.
  GraphRenderer(const GraphRenderer&) = delete;
  GraphRenderer& operator=(const GraphRenderer&) = delete;

  const QImage& Plot() const;
  // The picture every redraw starts from.
  QImage Background() const;
  // The plot's size in logical pixels, whatever its resolution.
  QSize LogicalSize() const { return {geometry_.width, geometry_.height}; }

  // The channel's total in red and its eight numbered points.
  void RedrawChannel(int channel, const GraphScene& scene);

  // In 1 .. Out 4 in their colours, each if its visibility flag is set.
  void RedrawShowAll(const GraphScene& scene);

  // Whether the last redraw drew a measurement, and a proposed fit with it.
  bool DrewMeasurement() const { return drewMeasurement_; }
  bool DrewFit() const { return drewFit_; }

  // "Arial" at 8 points on a 96 dpi screen, as the scale is laid out for.
  static QFont ScaleFont();

  // A measurement is drawn dotted, it plus the channel's level ("measured +
  // EQ") dashed; a sample of either, from a point to the right, for the key
  // that names them.
  enum class MeasurementLine { Measured, Corrected };
  static void DrawMeasurementSample(QPainter& painter, MeasurementLine line, QPoint from,
                                    int length, const QColor& colour);

 private:
  void DrawFirstPicture();
  void WaitForFirstPicture() const;
  void DrawBackground();
  static bool PatternOn(MeasurementLine line, int step);
  void ComputeCurve(int channel, const GraphScene& scene);
  void DrawCurve(QPainter& painter, int channel, const QColor& colour, const GraphScene& scene);
  void DrawPoints(QPainter& painter, int channel, const GraphState& state);
  // The comparison's curve of the channel, dimmed and dashed.
  void DrawComparison(QPainter& painter, int channel, const QColor& liveColour,
                      const GraphScene& scene);
  void DrawMeasurement(QPainter& painter, int channel, const QColor& measuredColour,
                       const QColor& correctedColour, const GraphScene& scene);
  // dashes_ along `levels(i)` at the columns where `measured` has a level.
  template <class LevelAt>
  void CollectDashes(const std::vector<double>& measured, LevelAt levelAt);

  GraphGeometry geometry_;
  QFont font_;
  CompactPicture background_;
  QImage plot_;
  // Each channel's level and row at every column, as last computed.
  std::array<std::vector<double>, kChannelCount> levels_;
  std::array<QPolygon, kChannelCount> curveRows_;
  QPolygon dots_;  // reused by every measurement
  QList<QLine> dashes_;
  bool drewMeasurement_ = false;
  bool drewFit_ = false;
  // Last, so that the thread has ended before what it draws goes.
  mutable std::future<void> firstPicture_;
};

}  // namespace korvel
