#include "plot/graph_renderer.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <cmath>
#include <functional>

#include "eq/graph/graph_colours.h"
#include "eq/graph/graph_geometry.h"
#include "support/qt_application.h"

namespace korvel {
namespace {

Rgb PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

// White text, antialiased.
bool IsLight(const Rgb& c) { return c.red > 150 && c.green > 150 && c.blue > 150; }

// Rows of column x (within the plot) whose pixel satisfies the test.
std::vector<int> RowsWhere(const QImage& image, int x, const std::function<bool(Rgb)>& test) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    if (test(PixelAt(image, x, y))) rows.push_back(y);
  }
  return rows;
}

class GraphRendererTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QGuiApplication>(); }

  // The picture of these settings after an image was applied.
  void Apply() { RecomputeAfterImage(state, curves, settings); }
  GraphScene Scene() const { return {settings, curves, state}; }

  DspSettings settings;
  GraphState state;
  ResponseCurves curves;
  GraphRenderer renderer;
};

TEST_F(GraphRendererTest, BackgroundHasFrameGridAndScale) {
  const QImage& image = renderer.Background();
  ASSERT_EQ(image.size(), QSize(937, 249));
  for (QPoint p : {QPoint(41, 17), QPoint(931, 17), QPoint(931, 225), QPoint(41, 225),
                   QPoint(500, 17), QPoint(500, 225), QPoint(41, 100), QPoint(931, 100)}) {
    EXPECT_EQ(PixelAt(image, p.x(), p.y()), kPlotFrame) << p.x() << "," << p.y();
  }
  // Grid lines stop one pixel short of the frame.
  for (int y : {40, 63, 86, 109, 133, 156, 179, 202}) {
    EXPECT_EQ(PixelAt(image, 42, y), kPlotGrid) << y;
    EXPECT_EQ(PixelAt(image, 930, y), kPlotGrid) << y;
    EXPECT_EQ(PixelAt(image, 600, y), kPlotGrid) << y;
    EXPECT_EQ(PixelAt(image, 600, y + 1), kPlotBackground) << y;
  }
  for (int x : {121, 165, 197, 222, 242, 259, 274, 287, 299, 376, 421, 453, 477, 498,
                515, 530, 543, 554, 631, 676, 708, 733, 753, 770, 785, 798, 810, 887}) {
    EXPECT_EQ(PixelAt(image, x, 18), kPlotGrid) << x;
    EXPECT_EQ(PixelAt(image, x, 150), kPlotGrid) << x;
    EXPECT_EQ(PixelAt(image, x, 224), kPlotGrid) << x;
    EXPECT_EQ(PixelAt(image, x + 1, 150), kPlotBackground) << x;
  }
  EXPECT_EQ(PixelAt(image, 888, 150), kPlotBackground);  // the curves' 20 kHz column

  EXPECT_EQ(QFontInfo(GraphRenderer::ScaleFont()).family(), "Liberation Sans");
  // "+15dB" at (4, 10) and "20KHz" at (873, 226): white on (4, 2, 4).
  for (QPoint label : {QPoint(4, 10), QPoint(873, 226)}) {
    int light = 0, textBackground = 0;
    for (int y = label.y(); y < label.y() + 12; ++y) {
      for (int x = label.x(); x < label.x() + 28; ++x) {
        light += IsLight(PixelAt(image, x, y));
        textBackground += PixelAt(image, x, y) == kScaleTextBackground;
      }
    }
    EXPECT_GT(light, 10) << label.x();
    EXPECT_GT(textBackground, 100) << label.x();
  }
}

TEST_F(GraphRendererTest, StartupShowsTheBackgroundWithALineAtZeroDb) {
  const QImage& plot = renderer.Plot();
  for (int x : {42, 500, 930}) EXPECT_EQ(PixelAt(plot, x, 86), kStartupLine) << x;
  EXPECT_EQ(PixelAt(plot, 931, 86), kPlotFrame);
  EXPECT_EQ(RowsWhere(plot, 500, [](Rgb c) { return c == kStartupLine; }),
            (std::vector<int>{85, 86}));  // pen width 2
  EXPECT_EQ(PixelAt(plot, 600, 40), kPlotGrid);
}

TEST_F(GraphRendererTest, ShowAllDrawsTheVisibleChannelsInOrder) {
  Apply();
  renderer.RedrawShowAll(Scene());
  // All flat at 0 dB (up to where the open low-pass sags): Out 3, drawn
  // last, covers the row.
  for (int x : {42, 300, 800}) EXPECT_EQ(PixelAt(renderer.Plot(), x, 86), kChannelColours[4]);

  settings.gainIndex[0] = 170;  // In 1 at +5.0 dB: row 62
  settings.gainIndex[5] = 220;  // Out 4 at +10.0 dB: row 39, drawn only while visible
  Apply();
  renderer.RedrawShowAll(Scene());
  const QImage withIn1 = renderer.Plot();
  EXPECT_EQ(PixelAt(withIn1, 300, 62), kChannelColours[0]);
  EXPECT_NE(PixelAt(withIn1, 300, 39), kChannelColours[5]);
  state.visible[5] = true;
  renderer.RedrawShowAll(Scene());
  EXPECT_EQ(PixelAt(renderer.Plot(), 300, 39), kChannelColours[5]);
  state.visible[5] = false;
  renderer.RedrawShowAll(Scene());
  EXPECT_EQ(renderer.Plot(), withIn1);

  state.visible[0] = false;
  renderer.RedrawShowAll(Scene());
  EXPECT_TRUE(
      RowsWhere(renderer.Plot(), 300, [](Rgb c) { return c == kChannelColours[0]; }).empty());
}

// Totals beyond the plot are clipped, not clamped to its edge.
TEST_F(GraphRendererTest, CurvesOutsideThePlotAreClipped) {
  settings.gainIndex[0] = 240;      // In 1 +12 dB
  settings.bandFreqIndex[3] = 136;  // and a +12 dB band at 1000 Hz: about +24 there
  settings.bandPeqGainIndex[3] = 180;
  settings.lpfFreqIndex[1] = 136;  // In 2 falls steeply above 1000 Hz
  settings.lpfType[1] = 9;
  state.visible = {true, true, false, false, false, false};
  Apply();
  renderer.RedrawShowAll(Scene());
  const auto in1 = [](Rgb c) { return c == kChannelColours[0]; };
  const auto in2 = [](Rgb c) { return c == kChannelColours[1]; };
  EXPECT_FALSE(RowsWhere(renderer.Plot(), 100, in1).empty());
  EXPECT_TRUE(RowsWhere(renderer.Plot(), 555, in1).empty());
  EXPECT_FALSE(RowsWhere(renderer.Plot(), 300, in2).empty());
  EXPECT_TRUE(RowsWhere(renderer.Plot(), 900, in2).empty());
}

TEST_F(GraphRendererTest, ChannelPictureIsAThinRedCurveWithEightPoints) {
  settings.bandFreqIndex[BandIndexOf(3, 3)] = 136;
  settings.bandPeqGainIndex[BandIndexOf(3, 3)] = 150;  // Out 2 band 4: +6 dB at 1000 Hz
  Apply();
  state.mode = GraphMode::Channel;
  renderer.RedrawChannel(3, Scene());
  const QImage& plot = renderer.Plot();
  EXPECT_EQ(RowsWhere(plot, 150, [](Rgb c) { return c == kChannelModeCurve; }),
            (std::vector<int>{86}));
  for (int band = 0; band < kBandsPerChannel; ++band) {
    const GraphPoint p = state.points[BandIndexOf(3, band)];
    const Rgb colour = kBandColours[band];
    for (QPoint corner :
         {QPoint(-4, -4), QPoint(4, -4), QPoint(-4, 4), QPoint(4, 4), QPoint(0, 0)}) {
      EXPECT_EQ(PixelAt(plot, p.x + corner.x(), p.y + corner.y()), colour) << band;
    }
    EXPECT_NE(PixelAt(plot, p.x + 5, p.y), colour) << band;
    EXPECT_NE(PixelAt(plot, p.x, p.y - 5), colour) << band;
  }
  EXPECT_EQ(state.points[BandIndexOf(3, 3)], (GraphPoint{555, 58}));
}

// The number sits above a point in the upper part of the plot (from y - 18)
// and below it from row 117 on (from y + 4).
TEST_F(GraphRendererTest, PointNumberMovesBelowFromRow117) {
  state.mode = GraphMode::Channel;
  const struct {
    int y;
    int firstTextRow;
    int lastTextRow;
  } cases[] = {{116, 98, 111}, {117, 121, 134}};
  for (const auto& c : cases) {
    state.points[0] = {350, c.y};
    renderer.RedrawChannel(0, Scene());
    std::vector<int> rows;
    for (int x = 348; x < 356; ++x) {
      for (int y : RowsWhere(renderer.Plot(), x, IsLight)) rows.push_back(y);
    }
    ASSERT_FALSE(rows.empty()) << c.y;
    EXPECT_GE(*std::min_element(rows.begin(), rows.end()), c.firstTextRow) << c.y;
    EXPECT_LE(*std::max_element(rows.begin(), rows.end()), c.lastTextRow) << c.y;
  }
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// For a screen scaled by 2 the same picture is drawn at twice the resolution:
// one-pixel lines become two device pixels, not a blurred enlargement.
// A measurement flat at +10 dB from 100 Hz to 1 kHz (columns 285 to 541)
// under a channel whose gain is -6 dB: dotted at +10 dB, dashed at +4 dB.
struct MeasuredRenderer : GraphRendererTest {
  static constexpr int kOut1 = 2;
  std::vector<double> Flat(double level) {
    std::vector<double> levels(kGraphGeometry.ColumnCount(), std::nan(""));
    for (int t = 285; t <= 541; ++t) levels[t - kGraphGeometry.FirstColumn()] = level;
    return levels;
  }
  int Count(int row, Rgb colour, int from = 42, int to = 930) {
    int n = 0;
    for (int x = from; x <= to; ++x) n += PixelAt(renderer.Plot(), x, row) == colour;
    return n;
  }
};

TEST_F(MeasuredRenderer, ChannelModeDrawsMeasuredDottedAndCorrectedDashedInsideTheRange) {
  settings.gainIndex[kOut1] = 60;
  Apply();
  state.mode = GraphMode::Channel;
  state.measured[kOut1] = Flat(10.0);
  renderer.RedrawChannel(kOut1, Scene());
  EXPECT_TRUE(renderer.DrewMeasurement());
  const int measuredRow = LevelRow(kGraphGeometry, 10.0);
  const int correctedRow = LevelRow(kGraphGeometry, 4.0);
  // 256 columns: a dot at every other one, a dash of four pixels in seven.
  EXPECT_NEAR(Count(measuredRow, kMeasuredCurve), 256 / 2, 2);
  EXPECT_NEAR(Count(correctedRow, kCorrectedCurve), 256 * 4 / 7, 4);
  EXPECT_EQ(Count(measuredRow, kMeasuredCurve, 42, 284) + Count(measuredRow, kMeasuredCurve, 542),
            0)
      << "nothing outside the file's range";
  EXPECT_EQ(PixelAt(renderer.Plot(), 400, LevelRow(kGraphGeometry, -6.0)), kChannelModeCurve);

  // Another channel's picture does not show it; clearing it leaves no trace.
  renderer.RedrawChannel(kOut1 + 1, Scene());
  EXPECT_FALSE(renderer.DrewMeasurement());
  EXPECT_EQ(Count(measuredRow, kMeasuredCurve), 0);
}

TEST_F(MeasuredRenderer, AMeasurementBeyondTheScaleIsClippedToTheFrame) {
  Apply();
  state.measured[kOut1] = Flat(40.0);  // far above the frame
  renderer.RedrawChannel(kOut1, Scene());
  for (int y = 0; y < 18; ++y) {
    EXPECT_EQ(Count(y, kMeasuredCurve) + Count(y, kCorrectedCurve, 285, 541), 0) << "row " << y;
  }
}

TEST_F(MeasuredRenderer, ShowAllDrawsEachVisibleChannelsMeasurementInItsColour) {
  Apply();
  state.measured[kOut1] = Flat(10.0);
  state.measured[0] = Flat(-20.0);
  state.visible[0] = false;
  renderer.RedrawShowAll(Scene());
  EXPECT_GT(Count(LevelRow(kGraphGeometry, 10.0), kChannelColours[kOut1]), 100);
  EXPECT_EQ(Count(LevelRow(kGraphGeometry, -20.0), kChannelColours[0]), 0) << "In 1 is hidden";
  // The curves are drawn over the measurements.
  EXPECT_EQ(PixelAt(renderer.Plot(), 400, 86), kChannelColours[4]);
}

TEST(GraphRendererOnAThread, DrawsTheSamePicturesAsAtOnce) {
  EnsureQtApplication<QGuiApplication>();
  for (int ratio : {1, 2}) {
    const GraphRenderer atOnce(kGraphGeometry, ratio);
    const GraphRenderer onAThread(kGraphGeometry, ratio, GraphRenderer::FirstPicture::OnAThread);
    EXPECT_EQ(onAThread.Plot(), atOnce.Plot()) << ratio;
    EXPECT_EQ(onAThread.Background(), atOnce.Background()) << ratio;
  }
  // A redraw as the first use waits for the first picture before it starts
  // from the background.
  DspSettings settings;
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, settings);
  GraphRenderer atOnce;
  GraphRenderer onAThread(kGraphGeometry, 1, GraphRenderer::FirstPicture::OnAThread);
  atOnce.RedrawShowAll({settings, curves, state});
  onAThread.RedrawShowAll({settings, curves, state});
  EXPECT_EQ(onAThread.Plot(), atOnce.Plot());
  // Made and gone before the thread is done: the thread ends first.
  GraphRenderer(kGraphGeometry, 2, GraphRenderer::FirstPicture::OnAThread);
}

TEST(GraphRendererAtRatio2, DrawsThePlotAtTwiceTheResolution) {
  EnsureQtApplication<QGuiApplication>();
  GraphRenderer renderer(kGraphGeometry, 2);
  const QImage& image = renderer.Background();
  EXPECT_EQ(image.size(), QSize(1874, 498));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(renderer.LogicalSize(), QSize(937, 249));
  for (int y : {2 * 86, 2 * 86 + 1}) EXPECT_EQ(PixelAt(image, 1200, y), kPlotGrid) << y;
  EXPECT_EQ(PixelAt(image, 1200, 2 * 86 + 2), kPlotBackground);
  EXPECT_EQ(PixelAt(image, 2 * 41, 2 * 100), kPlotFrame);
  EXPECT_EQ(PixelAt(image, 2 * 41 + 1, 2 * 100), kPlotFrame);
  EXPECT_EQ(PixelAt(image, 2 * 41 + 2, 2 * 100), kPlotBackground);
}

}  // namespace
}  // namespace korvel
