// The measurement files drawn under the curves, and their damaged forms.

#include "measurements/measurement_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sample_files.h"

namespace korvel {
namespace {

TEST(MeasurementFile, BothSamplesRead) {
  const struct {
    const char* sample;
    std::size_t points;
    double firstFrequency, firstLevel, lastFrequency;
  } cases[] = {
      {"room-measurement.txt", 652, 2.0, -26.299, 24196.319575},
      {"woofer-nearfield.frd", 526, 10.079, 29.91, 19767.370},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseMeasurement(SampleText(c.sample));
    ASSERT_TRUE(parsed) << c.sample << ": " << parsed.failure().reason;
    EXPECT_EQ(parsed->frequencies.size(), c.points) << c.sample;
    EXPECT_EQ(parsed->levels.size(), c.points) << c.sample;
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the decimal text must be read
    // at full double precision.
    EXPECT_DOUBLE_EQ(parsed->frequencies.front(), c.firstFrequency) << c.sample;
    EXPECT_DOUBLE_EQ(parsed->levels.front(), c.firstLevel) << c.sample;
    EXPECT_DOUBLE_EQ(parsed->frequencies.back(), c.lastFrequency) << c.sample;
  }
}

// The separators and decimal marks of the lines: each reads as 20 Hz at
// -3.5 dB (a third column, the phase, is read past); lines end in LF, CR LF
// or a lone CR (old Mac files).
TEST(MeasurementFile, EverySeparatorAndDecimalMark) {
  // A comma separates the columns in "20,-3.5,45" but is the decimal mark in "20,0;-3,5;45,1",
  // where semicolons separate them.
  for (const char* line :
       {"20 -3.5", "20\t-3.5\t45", "  20   -3.5  ", "20,-3.5,45", "20;-3.5", "20,0;-3,5;45,1",
        "20,0\t-3,5", "20.0, -3.5, 45", "2e1 -35e-1", "+20 -3.5", "20.0 -3.5 45 0.9"}) {
    for (const std::string end : {"\n", "\r\n", "\r", ""}) {
      // With no ending after the data, the comment line above it still needs one, or the data
      // would be read as part of the comment.
      const std::string lineEnd = end.empty() ? "\n" : end;
      const auto parsed = ParseMeasurement("* a comment" + lineEnd + line + end);
      ASSERT_TRUE(parsed) << line << ": " << parsed.failure().reason;
      ASSERT_EQ(parsed->frequencies.size(), 1u) << line;
      EXPECT_DOUBLE_EQ(parsed->frequencies[0], 20.0) << line;
      EXPECT_DOUBLE_EQ(parsed->levels[0], -3.5) << line;
    }
  }
}

// Saved as "Unicode" on Windows: UTF-16 of either byte order, read as the
// text it is, a damaged line quoted in its characters.
TEST(MeasurementFile, Utf16IsReadAsItsText) {
  // Right for ASCII text only: after the byte order mark each character becomes two bytes, one of
  // them zero.
  const auto utf16 = [](std::string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
  };
  for (const bool littleEndian : {true, false}) {
    // The two data lines use different separators and decimal marks, so the style is settled line
    // by line: 40,0;-1,0 gives 40 Hz at -1 dB.
    const auto parsed =
        ParseMeasurement(utf16("* Freq dB\r\n20 -3.5\r\n40,0;-1,0\r\n", littleEndian));
    ASSERT_TRUE(parsed) << littleEndian << ": " << parsed.failure().reason;
    EXPECT_EQ(parsed->frequencies, (std::vector<double>{20.0, 40.0}));
    EXPECT_EQ(parsed->levels, (std::vector<double>{-3.5, -1.0}));
    const auto damaged = ParseMeasurement(utf16("20 1\nFreq dB\n", littleEndian));
    ASSERT_FALSE(damaged);
    // Equality, not a search: the quoted line must come out as plain characters, without the zero
    // bytes of the encoding.
    EXPECT_EQ(damaged.failure().reason,
              "line 2: not a comment and not frequency and level: \"Freq dB\"");
  }
}

// One bad line refuses the whole file, even with good lines around it. Lines are counted from 1
// with the comments included.
TEST(MeasurementFile, ADamagedFileNamesTheLine) {
  // Some near misses: 30 Hz twice is refused because the frequency must rise strictly, 1e999 is
  // beyond the range of a double, an empty field between two commas is not skipped, and # does not
  // open a comment as * does.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"* ok\n20 1\nFreq dB Phase\n30 2\n",
       "line 3: not a comment and not frequency and level: \"Freq dB Phase\""},
      {"20 1\r\n30 2\r\n30 3\r\n", "line 3: the frequency does not rise above the line before's"},
      {"20 1\n10 2\n", "line 2: the frequency does not rise"},
      {"0 1\n", "line 1: the frequency is not above 0 Hz"},
      {"-20 1\n", "line 1: the frequency is not above 0 Hz"},
      {"20\n", "line 1: not a comment and not frequency and level"},
      {"20,,1\n", "line 1: not a comment"},
      {"20 nan\n", "line 1: not a comment"},
      {"20 1e999\n", "line 1: not a comment"},
      {"20 1.0.0\n", "line 1: not a comment"},
      {"20 1\n30 2\n# hash\n", "line 3: not a comment"},
      {"* only comments\n*\n", "no frequency and level lines"},
      {"", "no frequency and level lines"},
      {"\x89PNG\r\n\x1a\n", "line 1: not a comment and not frequency and level: \"\\x89PNG\""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseMeasurement(c.text);
    ASSERT_FALSE(parsed) << c.text;
    // The expected words need only be a part of the reason, as some cases leave out the quoted
    // line.
    EXPECT_NE(parsed.failure().reason.find(c.reason), std::string::npos) << c.text << "\n"
                                                                         << parsed.failure().reason;
  }
}

}  // namespace
}  // namespace korvel
