/*
 * Runs korvelctl response and plot on preset files built from DspSettings and checks the numbers
 * printed and the pixels drawn. Both commands share one horizontal scale: a column of the table,
 * 42 to 930, is also the x of that frequency in the picture. KorvelctlGraph supplies the presets;
 * KorvelctlMeasured adds a measurement with levels simple enough to give the corrected curve by
 * addition. Some expected pixel positions are literal, so a change of the graph's geometry moves
 * them too.
 */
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
#include "eq/graph/graph_geometry.h"
#include "model/settings_image.h"

namespace korvel {
namespace {

// getline yields no empty last line after a closing newline, so lines.back() is the last row of
// the table.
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
    // Index 3 is In 1's band 4, as channel 0's bands come first; gain index 150 is (150 - 120) x
    // 0.2 = 6.0 dB.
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
  // One header and the columns 42 to 930: 1 + 889 lines. The header shifts the index, so column c
  // stands at lines[c - 41].
  ASSERT_EQ(lines.size(), 890u);
  EXPECT_EQ(lines[0], "column,frequency_hz,in1_db,in2_db,out1_db,out2_db,out3_db,out4_db");
  EXPECT_EQ(lines[1].substr(0, 9), "42,9.818,");
  EXPECT_EQ(lines[121 - 41], "121,20.000,0.000,0.000,0.000,0.000,0.000,0.000");
  // The open low-pass (60 kHz) sags to -0.461 at the last column.
  EXPECT_EQ(lines.back(), "930,29194.860,-0.461,-0.461,-0.461,-0.461,-0.461,-0.461");

  const Outcome boosted = Run("response " + Boosted());
  // Column 555 lies a little below 1000 Hz, hence 5.987 and not 6.000. The outputs stay flat: each
  // level column is one channel's own response, not the sum along the routing.
  EXPECT_EQ(Lines(boosted.out)[555 - 41], "555,996.673,5.987,0.000,0.000,0.000,0.000,0.000");
}

TEST_F(KorvelctlGraph, ResponseJsonHasTheSameRows) {
  const Outcome r = Run("response --json -", EncodeSettingsImage(DspSettings()));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 889u);
  EXPECT_EQ(rows[0]["column"], 42);
  // Without a header, column c is rows[c - 42]: row 79 is column 121 and row 888 is column 930.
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
    EXPECT_EQ(damaged.err, "korvelctl: File damaged.\n");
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
    // Otherwise the second round could pass on the first round's picture.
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
  // Column 150 is about 26 Hz, far below the boost at 1000 Hz, so the curve still runs on the 0 dB
  // row.
  EXPECT_EQ(PixelAt(image, 150, 86), kChannelModeCurve);  // the red curve, pen width 1
  EXPECT_EQ(PixelAt(image, 150, 85), kPlotBackground);

  const Outcome other = Run("plot " + Boosted() + " -o " + png + " --channel \"Out 4\"");
  ASSERT_EQ(other.exitCode, 0) << other.err;
  // Out 4 has no boost; the default point of its band 6 lies at this column on the 0 dB row.
  EXPECT_EQ(PixelAt(QImage(QString::fromStdString(png)), 555, 86), kBandColours[5]);
}

// 10 dB up to 199 Hz, 0 dB from 200 Hz (the normalisation's only point) to 30 kHz;
// the corrected level 6 dB lower, by In 1's gain.
class KorvelctlMeasured : public KorvelctlGraph {
 protected:
  std::string Quiet() {
    DspSettings s;
    s.gainIndex[0] = 60;  // -6.0 dB
    return Write("quiet.txt", EncodeSettingsImage(s) + "\r\n");
  }
  std::string Measurement() {
    // Lines of two and three fields and decimal commas stand side by side. The last point, 30000
    // Hz, lies above the final column's 29194.860 Hz, so only columns below 10 Hz lack a level.
    return Write("m.frd", "* hand-made\r\n10 10 0\r\n199 10 0\r\n200,0 0,0\r\n30000 0 0\r\n");
  }
};

TEST_F(KorvelctlMeasured, ResponseAddsTheMeasuredAndCorrectedColumns) {
  const Outcome r =
      Run("response " + Quiet() + " --measurement " + Measurement() + " --channel in1");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(r.out);
  EXPECT_EQ(lines[0],
            "column,frequency_hz,in1_db,in2_db,out1_db,out2_db,out3_db,out4_db,measured,corrected");
  EXPECT_TRUE(lines[1].ends_with(",,")) << "9.8 Hz lies below the measurement: " << lines[1];
  // At 20 Hz the measured level is 10.000 and the corrected one 10 - 6 = 4.000.
  EXPECT_TRUE(lines[121 - 41].ends_with(",-6.000,0.000,0.000,0.000,0.000,0.000,10.000,4.000"))
      << lines[121 - 41];
  EXPECT_TRUE(lines[555 - 41].ends_with(",0.000,-6.000")) << lines[555 - 41];

  const Outcome json =
      Run("response --json " + Quiet() + " --measurement - --channel in1", ReadFile(Measurement()));
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto rows = nlohmann::json::parse(json.out);
  EXPECT_TRUE(rows[0]["measured"].is_null());
  EXPECT_TRUE(rows[0]["corrected"].is_null());
  EXPECT_NEAR(rows[121 - 42]["corrected"].get<double>(), 4.0, 0.001);
  EXPECT_EQ(rows[0].size(), 10u);

  // For response, a measurement and a channel go only together; plot takes a channel alone but no
  // measurement without one. Standard input cannot be both files.
  for (const std::string& usage :
       {"response " + Quiet() + " --measurement " + Measurement(),
        "response " + Quiet() + " --channel in1",
        std::string("response - --measurement - --channel in1"),
        "plot " + Quiet() + " --measurement " + Measurement() + " -o x.png"}) {
    EXPECT_EQ(Run(usage).exitCode, 2) << usage;
  }
  const Outcome damaged =
      Run("response " + Quiet() + " --measurement - --channel in1", "20 1\n30 2\nthirty 3\n");
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_EQ(damaged.err,
            "korvelctl: standard input: line 3: not a comment and not frequency and level: "
            "\"thirty 3\"\n");
}

TEST_F(KorvelctlMeasured, PlotDrawsTheMeasurementUnderTheChannel) {
  const std::string png = (dir / "measured.png").string();
  const Outcome r =
      Run("plot " + Quiet() + " --channel in1 --measurement " + Measurement() + " -o " + png);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QImage image(QString::fromStdString(png));
  // Counts a colour in 150 pixels of a row. Columns 150 to 299 are about 26 to 99 Hz, below the
  // measurement's step at 200 Hz, so all three curves are level there.
  const auto count = [&](Rgb colour, int row) {
    int n = 0;
    for (int x = 150; x < 300; ++x) n += PixelAt(image, x, row) == colour;
    return n;
  };
  // Broken lines colour only part of the 150 pixels, so more than 40 is enough for them, while the
  // solid curve must fill more than 140.
  EXPECT_GT(count(kMeasuredCurve, LevelRow(kGraphGeometry, 10.0)), 40) << "dotted, at +10 dB";
  EXPECT_GT(count(kCorrectedCurve, LevelRow(kGraphGeometry, 4.0)), 40) << "dashed, at +4 dB";
  EXPECT_GT(count(kChannelModeCurve, LevelRow(kGraphGeometry, -6.0)), 140) << "the curve, solid";
}

}  // namespace
}  // namespace korvel
