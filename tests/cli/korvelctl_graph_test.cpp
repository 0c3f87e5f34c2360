#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/korvelctl_runner.h"
#include "eq/graph/graph_colours.h"
#include "model/settings_image.h"

namespace korvel {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Rgb PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue()};
}

class KorvelctlGraph : public Korvelctl {
 protected:
  // In 1 with a +6.0 dB band 4 at 1000 Hz, placed at column 555.
  std::string Boosted() {
    DspSettings s;
    s.bandFreqIndex[3] = 136;
    s.bandPeqGainIndex[3] = 150;
    return Write("boosted.txt", EncodeSettingsImage(s) + "\r\n");
  }
  std::string Default() {
    return Write("default.txt", EncodeSettingsImage(DspSettings()) + "\r\n");
  }
};

TEST_F(KorvelctlGraph, ResponseListsEveryColumnAsCsv) {
  const Outcome flat = Run("response " + Default());
  ASSERT_EQ(flat.exitCode, 0) << flat.err;
  const auto lines = Lines(flat.out);
  ASSERT_EQ(lines.size(), 890u);
  EXPECT_EQ(lines[0], "column,frequency_hz,in1_db,in2_db,out1_db,out2_db,out3_db,out4_db");
  EXPECT_EQ(lines[1].substr(0, 9), "42,9.818,");
  EXPECT_EQ(lines[121 - 41], "121,20.000,0.000,0.000,0.000,0.000,0.000,0.000");
  // The open low-pass (60 kHz) sags to -0.461 at the last column.
  EXPECT_EQ(lines.back(), "930,29194.860,-0.461,-0.461,-0.461,-0.461,-0.461,-0.461");

  const Outcome boosted = Run("response " + Boosted());
  EXPECT_EQ(Lines(boosted.out)[555 - 41], "555,996.673,5.987,0.000,0.000,0.000,0.000,0.000");
}

TEST_F(KorvelctlGraph, ResponseJsonHasTheSameRows) {
  const Outcome r = Run("response --json -", EncodeSettingsImage(DspSettings()));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 889u);
  EXPECT_EQ(rows[0]["column"], 42);
  EXPECT_DOUBLE_EQ(rows[79]["frequency_hz"].get<double>(), 20.0);
  EXPECT_NEAR(rows[888]["out4_db"].get<double>(), -0.461, 0.0005);
  EXPECT_EQ(rows[0].size(), 8u);
}

TEST_F(KorvelctlGraph, RefusesWhatTheProgramWouldNotLoad) {
  std::string group;
  for (int k = 0; k < 20; ++k) group += EncodeSettingsImage(DspSettings()) + "\r\n";
  for (const char* command : {"response -", "plot - -o x.png"}) {
    const Outcome damaged = Run(command, "A5A5");
    EXPECT_EQ(damaged.exitCode, 1) << command;
    EXPECT_EQ(damaged.err, "File damaged.\n");
    const Outcome grouped = Run(command, group);
    EXPECT_EQ(grouped.exitCode, 1) << command;
    EXPECT_NE(grouped.err.find("group file"), std::string::npos) << grouped.err;
  }
  for (const char* usage :
       {"response", "response a b", "plot -", "plot - -o", "plot - -o x.png --channel Out5"}) {
    EXPECT_EQ(Run(usage).exitCode, 2) << usage;
  }
}

// Needs no display: the command renders offscreen, also when the environment
// names an on-screen platform (desktop sessions often export one to every
// shell, a login over ssh included).
TEST_F(KorvelctlGraph, PlotDrawsTheShowAllPictureWithoutADisplay) {
  for (const char* platform : {"-u QT_QPA_PLATFORM", "QT_QPA_PLATFORM=xcb"}) {
    const std::string png = (dir / "all.png").string();
    std::filesystem::remove(png);
    const Outcome r = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(platform) + " " +
                               KORVELCTL + " plot " + Default() + " -o " + png);
    ASSERT_EQ(r.exitCode, 0) << platform << "\n" << r.err;
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(937, 249)) << platform;
    EXPECT_EQ(PixelAt(image, 500, 86), kChannelColours[4]);  // Out 3, drawn last
    EXPECT_EQ(PixelAt(image, 500, 40), kPlotGrid);
  }
}

TEST_F(KorvelctlGraph, PlotOfAChannelShowsItsCurveAndPoints) {
  const std::string png = (dir / "in1.png").string();
  const Outcome r = Run("plot " + Boosted() + " --channel in1 -o " + png);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QImage image(QString::fromStdString(png));
  EXPECT_EQ(PixelAt(image, 555, 58), kBandColours[3]);    // band 4 at +6 dB
  EXPECT_EQ(PixelAt(image, 119, 86), kBandColours[0]);    // band 1 at 19.7 Hz
  EXPECT_EQ(PixelAt(image, 150, 86), kChannelModeCurve);  // the red curve, pen width 1
  EXPECT_EQ(PixelAt(image, 150, 85), kPlotBackground);

  const Outcome other = Run("plot " + Boosted() + " -o " + png + " --channel \"Out 4\"");
  ASSERT_EQ(other.exitCode, 0) << other.err;
  EXPECT_EQ(PixelAt(QImage(QString::fromStdString(png)), 555, 86), kBandColours[5]);
}

}  // namespace
}  // namespace korvel
