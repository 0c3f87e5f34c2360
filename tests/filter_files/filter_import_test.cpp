/*
 * Checks how the filters read from a text are put on one channel and what the import says about
 * them. Report parses the text, imports it on channel 3, which the messages call Out 2, and joins
 * the lines of the report into one string. The tests compare that string and the table indices
 * left in the caller's settings. The settings are changed in place, so two imports into one object
 * build on each other, which the gain test relies on.
 */
#include "filter_files/filter_import.h"

#include <gtest/gtest.h>

#include <string>

#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {
namespace {

std::string Report(const std::string& text, DspSettings& settings) {
  const auto filters = ParseFilterFile(text);
  // EXPECT rather than ASSERT, because a fatal check returns without a value and cannot stand in a
  // function that returns a string.
  EXPECT_TRUE(filters) << filters.failure().reason;
  const auto report = ImportFilterFile(*filters, 3, settings);
  EXPECT_TRUE(report) << report.failure().reason;
  std::string joined;
  for (const auto& line : *report) joined += line + "\n";
  return joined;
}

// The rarer lines: each says what became of it.
TEST(FilterImport, EveryLineSaysWhatBecameOfIt) {
  // Each text is looked for inside the report, so a case names only the lines it is about.
  // Clamping and snapping differ: -20 dB lies outside the table and gives -12.0 dB with a warning,
  // while -4.46 dB lies inside it and becomes -4.5 dB, with the change seen only in the line
  // itself.
  const struct {
    std::string line;
    std::string said;
  } cases[] = {
      {"Filter 1: ON PK Fc 15 Hz Gain 1 dB Q 0,1",
       "warning: Filter 1: frequency 15 Hz is beyond the table; clamped to 19.7 Hz\n"
       "warning: Filter 1: Q 0.1 is beyond the table; clamped to 0.2\n"},
      {"Filter 1: ON PK Fc 25000 Hz Gain 20 dB Q 50",
       "warning: Filter 1: gain 20 dB is beyond the table; clamped to 12.0 dB\n"},
      {"Filter 2: ON HS 12dB Fc 5000 Hz Gain -3 dB",
       "warning: Filter 2: HS 12dB, taken as the 6 dB shelf\n"},
      {"Filter 3: ON LP Fc 90 Hz",
       "note: Filter 3: LP 90 Hz → Out 2 low-pass 91.0 Hz 12db-Bworth\n"},
      {"Filter 4: ON HPQ Fc 30 Hz Q 0.7",
       "warning: Filter 4: HPQ has no counterpart in the processor; skipped\n"},
      {"Filter Settings file\nEqualiser: Other\nFilter 5: OFF PK Fc 30 Hz Gain 1 dB Q 1",
       "warning: the filters were made for the \"Other\" equaliser, not \"Generic\"\n"
       "Filter 5: off; skipped\n"},
      {"Filter: ON LSC Fc 100 Hz Gain 3 dB Q 0.71",
       "Filter on line 1: LSC 100 Hz 3 dB Q 0.71 → Out 2 band 1: 99.2 Hz, 3.0 dB, LS\n"},
      {"Filter: ON HSC 12dB Fc 8000 Hz Gain -2 dB",
       "warning: Filter on line 1: HSC 12dB, taken as the 6 dB shelf (its slope is fixed)\n"},
      {"Preamp: -4.46 dB", "Preamp: -4.46 dB → Out 2 gain -4.5 dB\n"},
      {"Preamp: -20 dB",
       "Preamp: -20 dB → Out 2 gain -12.0 dB\n"
       "warning: Preamp: gain -20 dB is beyond the table; clamped to -12.0 dB\n"},
      {"Channel: L\nFilter: ON PK Fc 1000 Hz Gain 1 dB Q 1",
       "warning: line 1: \"Channel: L\" is not for one channel; not read\n"},
  };
  for (const auto& c : cases) {
    // New settings for each case, so that no filter or gain of an earlier case is left in them.
    DspSettings settings;
    EXPECT_NE(Report(c.line, settings).find(c.said), std::string::npos) << c.line << "\n"
                                                                        << Report(c.line, settings);
  }
  DspSettings settings;
  // The processor's own shelf is no warning.
  EXPECT_EQ(Report("Filter 1: ON LS 6dB Fc 100 Hz Gain 3 dB", settings),
            "Filter 1: LS 6dB 100 Hz 3 dB → Out 2 band 1: 99.2 Hz, 3.0 dB, LS\n"
            "Out 2 band 2: flat\nOut 2 band 3: flat\nOut 2 band 4: flat\nOut 2 band 5: flat\n"
            "Out 2 band 6: flat\nOut 2 band 7: flat\nOut 2 band 8: flat\n");
  Report("Filter 3: ON LP Fc 90 Hz", settings);
  // Index 53 is the 91.0 Hz that the report above names for 90 Hz: the index is stored, not the
  // frequency.
  EXPECT_EQ(settings.lpfFreqIndex[3], 53);
  EXPECT_EQ(settings.lpfType[3], kButterworth12);
}

// The preamp is the channel's gain, snapped to its table; without one the
// gain stays as it was.
TEST(FilterImport, ThePreampIsTheChannelGain) {
  DspSettings settings;
  settings.gainIndex[3] = 30;
  // This text has no preamp line, so the index set above must come through the import unchanged.
  Report("Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1", settings);
  EXPECT_EQ(settings.gainIndex[3], 30);
  Report("Preamp: -6.14 dB\nFilter: ON PK Fc 1000 Hz Gain 1 dB Q 1", settings);
  // -6.14 dB is snapped to the table's -6.1 dB. The index is looked up in the table, so the test
  // does not depend on where that value stands.
  EXPECT_EQ(ChannelGainTable[settings.gainIndex[3]], -6.1);
  EXPECT_EQ(settings.gainIndex[2], DspSettings().gainIndex[2]) << "only that channel";
}

// The channel has one high-pass and one low-pass filter: a later line of
// either kind is left out with a warning instead of replacing the first.
TEST(FilterImport, ALaterCrossoverLineOfTheSameKindIsLeftOutAndNamed) {
  DspSettings settings;
  const std::string report = Report(
      "Filter 1: ON HP Fc 30 Hz\nFilter 2: ON LP Fc 90 Hz\n"
      "Filter 3: ON HP Fc 200 Hz\nFilter 4: ON LP Fc 5000 Hz\n",
      settings);
  // The first line of each kind wins: 30 Hz and 90 Hz stay, although 200 Hz and 5000 Hz come later
  // in the file.
  EXPECT_EQ(settings.hpfFreqIndex[3], FrequencyIndexFromText("30"));
  EXPECT_EQ(settings.lpfFreqIndex[3], FrequencyIndexFromText("90"));
  // The warning names both the line left out and the filter that already holds the place.
  EXPECT_NE(report.find("warning: Filter 3: HP 200 Hz left out: Out 2 has one high-pass filter, "
                        "Filter 1's\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("warning: Filter 4: LP 5000 Hz left out: Out 2 has one low-pass filter, "
                        "Filter 2's\n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace korvel
