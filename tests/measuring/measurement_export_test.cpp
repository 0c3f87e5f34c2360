/*
 * Writes a response with its origin as text, looks for the header lines, and reads the text back
 * with ParseMeasurement to compare the points. This ties the exporter to the reader: headers must
 * be lines the reader skips, and the numbers must keep enough decimals.
 */
#include "measuring/measurement_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "measurements/measurement_file.h"
#include "model/program_version.h"

namespace korvel {
namespace {

TEST(MeasurementExport, SaysHowItWasMadeAndReadsBackToTheSamePoints) {
  Measurement response;
  for (int k = 0; k <= 478; ++k) {
    response.frequencies.push_back(20 * std::exp2(k / 48.0));
    // Point 7 drops by 80 dB to -83.18, so a value far from its neighbours must survive as well.
    response.levels.push_back(-3.25 + 0.01 * k - 80 * (k == 7));
  }
  // The capture device's name holds a line break, which could otherwise put part of the name on a
  // line without the leading asterisk.
  MeasurementOrigin origin{.output = "Out 1",
                           .plan = {.seconds = 5, .levelDb = -20},
                           .averages = 3,
                           .smoothing = Smoothing::Sixth,
                           .playback = "korvel_play",
                           .capture = "USB mic\nwith a line end",
                           .calibrationFile = "umik.txt",
                           .when = "2027-01-03 11:20"};
  const std::string text = MeasurementExport(response, origin);
  // The line break put before both strings makes a header match only at the start of a line, the
  // very first line included.
  for (const std::string& header : std::vector<std::string>{
           "* Measured by Korvel PC Controller " + std::string(kProgramVersion), "* Output: Out 1",
           "* Date: 2027-01-03 11:20", "* Playback device: korvel_play",
           "* Sweep: exponential, 20 Hz to 20000 Hz, 5 s, peak -20 dBFS", "* Averages: 3",
           "* Smoothing: 1/6 octave", "* Calibration: umik.txt"}) {
    EXPECT_NE(("\n" + text).find("\n" + header), std::string::npos) << header;
  }
  EXPECT_EQ(text.find("\nwith a line end"), std::string::npos);

  const auto read = ParseMeasurement(text);
  ASSERT_TRUE(read.ok()) << read.failure().reason;
  ASSERT_EQ(read->frequencies.size(), response.frequencies.size());
  for (std::size_t i = 0; i < response.frequencies.size(); ++i) {
    // The tolerance is half a unit of the fourth decimal, the most that rounding to four decimals
    // can change.
    EXPECT_NEAR(read->frequencies[i], response.frequencies[i], 5e-5);
    EXPECT_NEAR(read->levels[i], response.levels[i], 5e-5);
  }
}

}  // namespace
}  // namespace korvel
