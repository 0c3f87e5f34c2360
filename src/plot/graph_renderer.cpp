/*
 * Paints the equaliser graph into one image: a fixed background of frame, grid and scale, then
 * level curves, measurements and band points on top. The background is painted once, perhaps on a
 * second thread, and kept in compact form; each redraw first waits for that, writes the background
 * back over the image, and paints its layers from the bottom up. A channel's levels and pixel rows
 * have to be computed before its measurement or curve is drawn, since both read the stored
 * results. The dash list is shared scratch space, filled and drawn by one step before the next
 * clears it.
 */
#include "plot/graph_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>
#include <optional>
#include <system_error>

#include "eq/graph/graph_colours.h"
#include "plot/pixel_ratio.h"

namespace korvel {

namespace {

QColor ToColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// x and y are the top left corner of the text's box, not the baseline that QPainter draws text
// from.
struct ScaleLabel {
  int x;
  int y;
  const char* text;
};

// Fixed pixel positions of the 937 x 249 plot.
constexpr int kFrequencyLabelRow = 226;
// The dB labels stand 23 or 24 rows apart: nine steps of 5 dB over 208 rows, the height of the
// frame from row 17 to row 225. They do not follow the geometry, so a plot of another size needs
// other positions here.
constexpr std::array<ScaleLabel, 20> kScaleLabels = {{
    {4, 10, "+15dB"},
    {4, 33, "+10dB"},
    {8, 56, "+5dB"},
    {12, 79, "0dB"},
    {9, 102, "-5dB"},
    {6, 126, "-10dB"},
    {6, 149, "-15dB"},
    {6, 172, "-20dB"},
    {6, 195, "-25dB"},
    {6, 218, "-30dB"},
    {110, kFrequencyLabelRow, "20Hz"},
    {211, kFrequencyLabelRow, "50Hz"},
    {285, kFrequencyLabelRow, "100Hz"},
    {362, kFrequencyLabelRow, "200Hz"},
    {463, kFrequencyLabelRow, "500Hz"},
    {542, kFrequencyLabelRow, "1KHz"},
    {619, kFrequencyLabelRow, "2KHz"},
    {721, kFrequencyLabelRow, "5KHz"},
    {796, kFrequencyLabelRow, "10KHz"},
    {873, kFrequencyLabelRow, "20KHz"},
}};

// 20, 30 .. 100, 200 .. 1000, 2000 .. 10000 Hz.
std::array<double, 27> GridFrequencies() {
  // Three decades of nine steps make the 27. Steps run from 2 to 10, so 100 comes once, as 10 x
  // 10, and the next decade goes on at 200. A change to either loop must change the array's size
  // too.
  std::array<double, 27> frequencies{};
  std::size_t i = 0;
  for (double decade : {10.0, 100.0, 1000.0}) {
    for (int step = 2; step <= 10; ++step) frequencies[i++] = decade * step;
  }
  return frequencies;
}

// A line as the processor's drawing surface strokes it: the end pixel is
// left out, so a grid line stops short of the frame it runs into.
void DrawLineTo(QPainter& painter, QPoint from, QPoint to) {
  // One pixel back along each axis the line moves on: from column 42 to 931 the step is (1, 0),
  // and the last column drawn is 930.
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  const QPointF offset = PixelCentreOffset(painter);
  painter.drawLine(QPointF(from) + offset, QPointF(to - step) + offset);
}

constexpr int kStartupPenWidth = 2;
// Four pixels either side of the centre makes a square of 9 x 9.
constexpr int kPointHalfSize = 4;
constexpr int kNumberBelowFromRow = 117;  // points from this row down carry their number below

}  // namespace

// The size is in pixels because the labels' positions are: 8 points at 96 dpi is 8 * 96 / 72 =
// 10.67, rounded to 11.
QFont GraphRenderer::ScaleFont() {
  QFont font("Arial");
  font.setPixelSize(11);
  return font;
}

GraphRenderer::GraphRenderer(const GraphGeometry& geometry, int pixelRatio, FirstPicture first)
    : geometry_(geometry),
      font_(ScaleFont()),
      plot_(geometry.width * pixelRatio, geometry.height * pixelRatio, QImage::Format_RGB32) {
  // One entry per column, sized once here; ComputeCurve writes by index and never grows them.
  for (auto& levels : levels_) levels.resize(geometry.ColumnCount());
  for (auto& rows : curveRows_) rows.resize(geometry.ColumnCount());
  // Set before any painter opens on the image, so that all drawing is in logical pixels: with
  // ratio 2, a 937 x 249 plot has 1874 x 498 real ones.
  plot_.setDevicePixelRatio(pixelRatio);
  if (first == FirstPicture::OnAThread) {
    try {
      // The thread works on this object's members, so this comes after all the other set-up. If no
      // thread starts, firstPicture_ stays without a state and later waits return at once.
      firstPicture_ = std::async(std::launch::async, [this] { DrawFirstPicture(); });
      return;
    } catch (const std::system_error&) {
      // No thread to be had (the system limits them): drawn here instead.
    }
  }
  DrawFirstPicture();
}

// The reference is to the image the redraws paint into, so what it shows changes with the next
// redraw.
const QImage& GraphRenderer::Plot() const {
  WaitForFirstPicture();
  return plot_;
}

QImage GraphRenderer::Background() const {
  WaitForFirstPicture();
  return background_.Image();
}

// get() blocks until the thread is done, passes on an exception it ended with, and leaves the
// future invalid, so later calls cost only the check. Whatever touches plot_ or background_ from
// outside the first drawing has to call this first.
void GraphRenderer::WaitForFirstPicture() const {
  if (firstPicture_.valid()) firstPicture_.get();
}

void GraphRenderer::DrawFirstPicture() {
  // The background is drawn where the plot is, and kept compact from there.
  DrawBackground();
  // Taken before the startup line is painted, or that line would show under every later redraw.
  background_ = CompactPicture(plot_);
  QPainter painter(&plot_);
  painter.setPen(QPen(ToColor(kStartupLine), kStartupPenWidth));
  const int zeroRow = LevelRow(geometry_, 0.0);
  DrawLineTo(painter, {geometry_.FirstColumn(), zeroRow}, {geometry_.width - 6, zeroRow});
}

void GraphRenderer::DrawBackground() {
  const int w = geometry_.width;
  const int h = geometry_.height;
  plot_.fill(ToColor(kPlotBackground));
  QPainter painter(&plot_);

  painter.setPen(ToColor(kPlotFrame));
  // Five points for four sides, back to the start. Each side leaves out its end pixel and the next
  // begins on it, so every corner is drawn once.
  const QPoint frame[] = {{41, 17}, {w - 6, 17}, {w - 6, h - 24}, {41, h - 24}, {41, 17}};
  for (std::size_t i = 1; i < std::size(frame); ++i) DrawLineTo(painter, frame[i - 1], frame[i]);

  painter.setPen(ToColor(kPlotGrid));
  for (int j = 1; j <= 8; ++j) {
    const int y = GridRow(geometry_, j);
    DrawLineTo(painter, {42, y}, {w - 6, y});
  }
  const auto vertical = [&](int x) { DrawLineTo(painter, {x, 18}, {x, h - 24}); };
  for (double frequency : GridFrequencies()) vertical(GridColumn(geometry_, frequency));
  vertical(geometry_.leftMargin + 41);
  vertical(w - geometry_.rightMargin - 6);

  // A font of its own, not font_: Qt keeps a font's engine for the thread
  // that used it last, and this may run on another thread than the redraws.
  const QFont font = ScaleFont();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (const ScaleLabel& label : kScaleLabels) {
    const QString text = QString::fromLatin1(label.text);
    // Clears the grid and frame from behind the text, which is why the labels come after the
    // lines.
    painter.fillRect(QRect(label.x, label.y, metrics.horizontalAdvance(text), metrics.height()),
                     ToColor(kScaleTextBackground));
    painter.setPen(ToColor(kScaleText));
    painter.drawText(label.x, label.y + metrics.ascent(), text);
  }
}

// Fills the channel's levels_, which DrawMeasurement adds to the measured values, and its
// curveRows_, which DrawCurve paints. i counts from 0 while t is the pixel column.
void GraphRenderer::ComputeCurve(int channel, const GraphScene& scene) {
  std::vector<double>& levels = levels_[channel];
  QPolygon& rows = curveRows_[channel];
  for (int t = geometry_.FirstColumn(), i = 0; t <= geometry_.LastColumn(); ++t, ++i) {
    levels[i] = scene.curves.ChannelLevelAt(channel, t, scene.settings);
    rows[i] = QPoint(t, LevelRow(geometry_, levels[i]));
  }
}

void GraphRenderer::DrawCurve(QPainter& painter, int channel, const QColor& colour,
                              const GraphScene& scene) {
  painter.setPen(QPen(colour, scene.state.PenWidth()));
  const QPointF offset = PixelCentreOffset(painter);
  // The polygon holds whole pixels and cannot take a fractional offset, so the painter is moved
  // instead, and moved back because DrawPoints uses the same painter without it.
  painter.translate(offset);
  painter.drawPolyline(curveRows_[channel]);
  painter.translate(-offset);
}

void GraphRenderer::DrawPoints(QPainter& painter, int channel, const GraphState& state) {
  for (int band = 0; band < kBandsPerChannel; ++band) {
    const GraphPoint p = state.points[BandIndexOf(channel, band)];
    // A QRect made from two corners includes both: a point at x = 100 covers columns 96 to 104.
    painter.fillRect(QRect(QPoint(p.x - kPointHalfSize, p.y - kPointHalfSize),
                           QPoint(p.x + kPointHalfSize, p.y + kPointHalfSize)),
                     ToColor(kBandColours[band]));
  }
  painter.setFont(font_);
  painter.setPen(ToColor(kPointNumber));
  const int ascent = QFontMetrics(font_).ascent();
  // A second pass, so that no band's square covers the number of a neighbour drawn before it.
  for (int band = 0; band < kBandsPerChannel; ++band) {
    const GraphPoint p = state.points[BandIndexOf(channel, band)];
    // A point at row 116 has its number's top at row 98; one at row 117 has it at 121.
    const int top = p.y < kNumberBelowFromRow ? p.y - 18 : p.y + 4;
    painter.drawText(p.x - 2, top + ascent, QString::number(band + 1));
  }
}

bool GraphRenderer::PatternOn(MeasurementLine line, int step) {
  // A dot on every other column; a dash over four columns in every seven.
  return line == MeasurementLine::Measured ? step % 2 == 0 : step % 7 < 3;
}

void GraphRenderer::DrawMeasurementSample(QPainter& painter, MeasurementLine line, QPoint from,
                                          int length, const QColor& colour) {
  painter.setPen(QPen(colour, 1));
  for (int step = 0; step < length; ++step) {
    if (!PatternOn(line, step)) continue;
    if (line == MeasurementLine::Measured) {
      painter.drawPoint(from + QPoint(step, 0));
    } else {
      // Steps 0, 1 and 2 each draw to the next column, which gives the dash its four columns, 0 to
      // 3.
      painter.drawLine(from + QPoint(step, 0), from + QPoint(step + 1, 0));
    }
  }
}

// Each dash joins its first and last column directly; the rows between are not followed. With no
// gaps, columns 0 to 3 give one line, 4 to 6 nothing, and 7 starts the next. The pattern is tied
// to the column, so a gap in the measurement does not shift the dashes after it.
template <class LevelAt>
void GraphRenderer::CollectDashes(const std::vector<double>& measured, LevelAt levelAt) {
  // A dash, one straight line, over the four columns where the pattern is on.
  dashes_.clear();
  std::optional<QPoint> dashStart;
  QPoint last;
  const auto endDash = [&] {
    // A dash that a gap has cut down to a single point is dropped.
    if (dashStart && last != *dashStart) dashes_.append({*dashStart, last});
    dashStart.reset();
  };
  for (int t = geometry_.FirstColumn(), i = 0; t <= geometry_.LastColumn(); ++t, ++i) {
    // NaN marks a column without a level. It ends the dash at the last good column, so no line
    // bridges the gap.
    if (std::isnan(measured[i])) {
      endDash();
      continue;
    }
    const bool on = PatternOn(MeasurementLine::Corrected, i);
    // The column after the last "on" step still belongs to the dash: step 3 is off, but 2 was on.
    // At i = 0 the pattern is on, so i - 1 is never asked for as -1.
    const bool dashGoesOn = on || PatternOn(MeasurementLine::Corrected, i - 1);
    if (!dashGoesOn) continue;
    last = QPoint(t, LevelRow(geometry_, levelAt(i)));
    if (!dashStart) dashStart = last;
    if (!on) endDash();  // the dash's last column
  }
  endDash();
}

void GraphRenderer::DrawMeasurement(QPainter& painter, int channel, const QColor& measuredColour,
                                    const QColor& correctedColour, const GraphScene& scene) {
  const std::vector<double>& measured = scene.state.measured[channel];
  // Empty means the channel has no measurement; otherwise the loops below index it by column and
  // need one value for each.
  if (measured.empty()) return;
  drewMeasurement_ = true;
  // Dotted and dashed along the columns, with the plain one-pixel pen (a
  // dashed pen's stroker would cost more than all the curves): a dot at
  // every other column.
  dots_.clear();
  for (int t = geometry_.FirstColumn(), i = 0; t <= geometry_.LastColumn(); ++t, ++i) {
    if (!std::isnan(measured[i]) && PatternOn(MeasurementLine::Measured, i)) {
      dots_.append(QPoint(t, LevelRow(geometry_, measured[i])));
    }
  }
  const std::vector<double>& levels = levels_[channel];
  // levels_ must hold this scene's levels, so ComputeCurve has to run for the channel first.
  CollectDashes(measured, [&](int i) { return measured[i] + levels[i]; });
  painter.save();
  // Inside the frame only: a measurement reaches far beyond the scale.
  painter.setClipRect(QRect(QPoint(42, 18), QPoint(geometry_.width - 7, geometry_.height - 25)));
  painter.setPen(QPen(measuredColour, 1));
  painter.translate(PixelCentreOffset(painter));
  painter.drawPoints(dots_);
  painter.setPen(QPen(correctedColour, 1));
  painter.drawLines(dashes_);
  const std::vector<double>& fitted = scene.state.fitted[channel];
  // Drawn only if it matches the measurement column for column. The corrected dashes are already
  // painted by now, so dashes_ can be filled anew.
  if (fitted.size() == measured.size()) {
    drewFit_ = true;
    CollectDashes(fitted, [&](int i) { return fitted[i]; });
    painter.setPen(QPen(ToColor(kFittedCurve), 1));
    painter.drawLines(dashes_);
  }
  painter.restore();
}

void GraphRenderer::DrawComparison(QPainter& painter, int channel, const QColor& liveColour,
                                   const GraphScene& scene) {
  if (scene.comparison == nullptr) return;
  // Dashes of six columns in every ten, at half the live curve's colour.
  constexpr int kDashPeriod = 10;
  constexpr int kDashLength = 6;
  dashes_.clear();
  int previous = 0;
  for (int t = geometry_.FirstColumn(), i = 0; t <= geometry_.LastColumn(); ++t, ++i) {
    const double level =
        scene.comparison->curves.ChannelLevelAt(channel, t, scene.comparison->settings);
    const int row = LevelRow(geometry_, level);
    // Each entry joins one column to the next, so these dashes follow the curve's shape. Entries
    // for i = 1 to 6 are kept, covering columns 0 to 6; 7 to 10 are skipped, and 11 starts the
    // next dash.
    if (i > 0 && (i - 1) % kDashPeriod < kDashLength) dashes_.append({t - 1, previous, t, row});
    previous = row;
  }
  painter.save();
  painter.setPen(QPen(QColor(liveColour.red() / 2, liveColour.green() / 2, liveColour.blue() / 2),
                      scene.state.PenWidth()));
  painter.translate(PixelCentreOffset(painter));
  painter.drawLines(dashes_);
  painter.restore();
}

void GraphRenderer::RedrawChannel(int channel, const GraphScene& scene) {
  WaitForFirstPicture();
  background_.DrawInto(plot_);
  QPainter painter(&plot_);
  // Cleared for each redraw; DrawMeasurement sets them again if it has something to draw.
  drewMeasurement_ = drewFit_ = false;
  ComputeCurve(channel, scene);
  // Later layers cover earlier ones: the comparison lies lowest, the live curve above the
  // measurement, and the points on top.
  DrawComparison(painter, channel, ToColor(kChannelModeCurve), scene);
  DrawMeasurement(painter, channel, ToColor(kMeasuredCurve), ToColor(kCorrectedCurve), scene);
  DrawCurve(painter, channel, ToColor(kChannelModeCurve), scene);
  DrawPoints(painter, channel, scene.state);
}

void GraphRenderer::RedrawShowAll(const GraphScene& scene) {
  WaitForFirstPicture();
  background_.DrawInto(plot_);
  QPainter painter(&plot_);
  drewMeasurement_ = drewFit_ = false;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (scene.state.visible[channel]) {
      const QColor colour = ToColor(kChannelColours[channel]);
      ComputeCurve(channel, scene);
      DrawComparison(painter, channel, colour, scene);
      DrawMeasurement(painter, channel, colour, colour, scene);
    }
  }
  // A second pass over the channels, so that no channel's comparison or measurement covers
  // another's live curve. It paints the rows the first pass stored for each visible channel.
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (scene.state.visible[channel]) {
      DrawCurve(painter, channel, ToColor(kChannelColours[channel]), scene);
    }
  }
}

}  // namespace korvel
