// Filter files and measurements into one channel, as edits of the session.

#include "editing/channel_files.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editing/editing_fixture.h"
#include "protocol/message_catalogue.h"

namespace korvel {
namespace {

using ChannelFiles = EditingFixture;

// Channel indexes count In 1 and In 2 first, so Out 2 is 3 and its redraw is recorded as "channel
// 3".
constexpr int kOut2 = 3;

// The editor is opened on Out 2 first, so the import must redraw that channel's plot instead of
// show-all. The records are cleared afterwards because choosing a channel asks for a redraw too.
TEST_F(ChannelFiles, AnImportIsOneEditOfThatChannelOnly) {
  session.EditorShown();
  session.ChooseChannel(kOut2);
  ClearRecords();
  const DspSettings before = settings;
  const auto report =
      ImportFilterText(session, kOut2,
                       "Preamp: -3 dB\n"
                       "Filter: ON PK Fc 1000 Hz Gain -4 dB Q 2\n"
                       "Filter: ON PK Fc 51.1 Hz Gain 0 dB Q 1\n"  // band 2 as it was
                       "Filter: ON HP Fc 40 Hz\n");
  ASSERT_TRUE(report) << report.failure().reason;
  EXPECT_NE(std::find(report->begin(), report->end(), "Out 2 band 3: flat"), report->end());
  const int band1 = BandIndexOf(kOut2, 0);
  EXPECT_EQ(settings.bandFreqIndex[band1], 136);
  // Band gain moves in steps of 0.2 dB around index 120, so -4 dB is 20 steps down: 100.
  EXPECT_EQ(settings.bandPeqGainIndex[band1], 100);
  // Channel gain moves in steps of 0.1 dB around index 120, so the preamp's -3 dB gives 120 - 30 =
  // 90.
  EXPECT_EQ(settings.gainIndex[kOut2], 90);
  // Band 1, the crossover and the gain changed; band 2 and the rest did not.
  EXPECT_EQ(raised,
            (std::vector<int>{ChannelSettingsSlot(kOut2), CrossoverSlot(kOut2), BandSlot(band1)}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"bands and crossovers", "sliders", "channel 3"}));
  EXPECT_EQ(session.graph().points[band1], BandPoint(kGraphGeometry, settings, band1));
  // The preamp and the peak filter add up at the peak's centre: -3 dB and -4 dB make -7 dB.
  EXPECT_NEAR(session.curves().ChannelLevelAt(kOut2, PointColumn(kGraphGeometry, 1000), settings),
              -7.0, 0.2);

  // Takes the expected changes back on a copy and compares the whole model. Of the crossover only
  // the high-pass frequency is put back, so a change to another crossover field, or to another
  // channel, would show here.
  DspSettings others = settings;
  for (int n = 0; n < kBandsPerChannel; ++n) others.ResetBand(BandIndexOf(kOut2, n));
  others.gainIndex[kOut2] = before.gainIndex[kOut2];
  others.hpfFreqIndex[kOut2] = before.hpfFreqIndex[kOut2];
  EXPECT_EQ(others, before);
}

TEST_F(ChannelFiles, AnImportIsOneStepToUndo) {
  const DspSettings before = settings;
  ASSERT_TRUE(ImportFilterText(session, kOut2,
                               "Preamp: -3 dB\nFilter: ON PK Fc 1000 Hz Gain -4 dB Q 2\n"
                               "Filter: ON LS Fc 100 Hz Gain 3 dB\nFilter: ON LP Fc 5000 Hz\n"));
  EXPECT_EQ(session.history().undoName(), "Import into Out 2");
  ClearRecords();
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(settings, before);
  EXPECT_EQ(raised.size(), 4u) << "two bands, the crossover and the gain go back";
  EXPECT_FALSE(session.Undo()) << "one step";
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(settings.gainIndex[kOut2], 90);
}

TEST_F(ChannelFiles, ADamagedFileChangesNothing) {
  const DspSettings before = settings;
  // The first text starts with a good filter, so writing each line as it is read would leave band
  // 1 changed. The second lacks the Q of a peak filter.
  for (const char* text : {"Filter: ON PK Fc 1000 Hz Gain -4 dB Q 2\nFilter: ON PK Fc x Hz\n",
                           "Filter: ON PK Fc 1000 Hz Gain -4 dB\n"}) {
    const auto report = ImportFilterText(session, kOut2, text);
    EXPECT_FALSE(report) << text;
  }
  EXPECT_EQ(ImportFilterText(session, kOut2, "Filter 1: ON PK Fc 1000 Hz Gain 1 dB Q 1\nhello\n")
                .failure()
                .reason,
            "line 2: not a filter, preamp or comment: \"hello\"");
  // Checked after all three refused texts, so none of them wrote a setting, raised a slot or asked
  // for a redraw.
  EXPECT_EQ(settings, before);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ChannelFiles, AMeasurementIsDrawnWhereTheChannelIsShownAndCleared) {
  ASSERT_TRUE(LoadMeasurementText(session, kOut2, "100 10\n1000 20\n10000 0\n", "/m/a.txt"));
  EXPECT_EQ(session.MeasurementFile(kOut2), "/m/a.txt");
  const auto& measured = session.graph().measured[kOut2];
  ASSERT_EQ(measured.size(), static_cast<std::size_t>(kGraphGeometry.ColumnCount()));
  // The graph's first column lies below 100 Hz, where the file has no data; NaN marks such a
  // column.
  EXPECT_TRUE(std::isnan(measured.front()));
  // The curve has one entry for each graph column, counted from FirstColumn. The file's 20 at 1000
  // Hz comes out as 0, so levels are shifted before they are drawn.
  EXPECT_NEAR(measured[PointColumn(kGraphGeometry, 1000) - kGraphGeometry.FirstColumn()], 0, 0.05);
  EXPECT_EQ(view.calls, std::vector<std::string>{"show all"}) << "the editor is hidden";

  session.EditorShown();
  session.ChooseChannel(kOut2);
  ClearRecords();
  // The second line falls from 100 Hz to 90 Hz, which refuses the whole file.
  const auto damaged = LoadMeasurementText(session, kOut2, "100 10\n90 20\n", "/m/b.txt");
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.failure().reason,
            "line 2: the frequency does not rise above the line before's");
  EXPECT_EQ(session.MeasurementFile(kOut2), "/m/a.txt") << "the one before stays";
  EXPECT_TRUE(view.calls.empty());

  session.ClearMeasurement(kOut2);
  EXPECT_TRUE(session.graph().measured[kOut2].empty());
  EXPECT_EQ(session.MeasurementFile(kOut2), "");
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 3"});
  EXPECT_TRUE(raised.empty()) << "a measurement is never sent";
}

}  // namespace
}  // namespace korvel
