// The filter formats a channel reads, and their damaged forms.

#include "filter_files/filter_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sample_files.h"

namespace korvel {
namespace {

// Every sample: how many filters, the preamp, and one filter read whole.
TEST(FilterFile, EverySampleReads) {
  const struct {
    const char* sample;
    std::size_t filters;
    std::optional<std::string> preamp;
    std::size_t index;
    FileFilter filter;
  } cases[] = {
      {"room-eq-filters.txt",
       16,
       std::nullopt,
       2,
       {12, 3, true, "LS 6dB", "120.0", "3.00", std::nullopt}},
      {"room-eq-filters-comma.txt",
       4,
       std::nullopt,
       0,
       {10, 1, true, "PK", "31.50", "-4.50", "5.000"}},
      {"apo-config.txt", 7, "-4.5", 2, {4, 3, true, "LSC", "120", "3.0", "0.71"}},
      {"apo-unnumbered.txt", 3, "-3", 2, {5, std::nullopt, true, "HS", "6000", "2", std::nullopt}},
      {"autoeq-parametric.txt", 10, "-6.1", 9, {11, 10, true, "PK", "12200", "-0.7", "1.60"}},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseFilterFile(SampleText(c.sample));
    // A fatal check, because the lines below read the parsed value. The failure's reason in the
    // message is evaluated only when the check fails.
    ASSERT_TRUE(parsed) << c.sample << ": " << parsed.failure().reason;
    EXPECT_EQ(parsed->filters.size(), c.filters) << c.sample;
    EXPECT_EQ(parsed->preamp, c.preamp) << c.sample;
    // Lines the reader passes over with a warning are collected here, so a sample it read only in
    // part would show up.
    EXPECT_TRUE(parsed->unread.empty()) << c.sample;
    // The size check above does not stop the test, so this one has to keep a short list from being
    // indexed past its end.
    ASSERT_LT(c.index, parsed->filters.size());
    const FileFilter& got = parsed->filters[c.index];
    EXPECT_EQ(got.line, c.filter.line) << c.sample;
    EXPECT_EQ(got.number, c.filter.number) << c.sample;
    EXPECT_EQ(got.on, c.filter.on) << c.sample;
    EXPECT_EQ(got.type, c.filter.type) << c.sample;
    EXPECT_EQ(got.frequency, c.filter.frequency) << c.sample;
    EXPECT_EQ(got.gain, c.filter.gain) << c.sample;
    EXPECT_EQ(got.q, c.filter.q) << c.sample;
  }
  // Of these samples only the filter-settings one has its equaliser's name checked.
  EXPECT_EQ(ParseFilterFile(SampleText("room-eq-filters.txt"))->equaliser, "Generic");
}

// A byte-order mark in front, as many editors write one, is no part of
// the first line, in every format.
TEST(FilterFile, AByteOrderMarkInFrontIsRead) {
  for (const char* sample : {"room-eq-filters.txt", "apo-config.txt", "autoeq-parametric.txt"}) {
    const auto plain = ParseFilterFile(SampleText(sample));
    // The three bytes are the UTF-8 byte-order mark. The unmarked text is the yardstick:
    // EverySampleReads already shows that these samples parse.
    const auto marked = ParseFilterFile("\xEF\xBB\xBF" + SampleText(sample));
    ASSERT_TRUE(marked) << sample << ": " << marked.failure().reason;
    EXPECT_EQ(marked->filters.size(), plain->filters.size()) << sample;
    EXPECT_EQ(marked->equaliser, plain->equaliser) << sample;
  }
}

// Blanks, tabs, CR LF, a byte-order mark, comments and commands of the
// configuration that are not for one channel.
TEST(FilterFile, TheConfigurationSyntaxAroundTheFilters) {
  // The text has six lines: a comment, an empty line, the preamp, the channel command and two
  // filters. They also cover a tab after a colon, no blank after a colon, and an indented command.
  const auto parsed = ParseFilterFile(
      "\xEF\xBB\xBF# made by hand\r\n\r\n  Preamp:\t-2,5 dB \r\nChannel: L R\r\n"
      "\tFilter 2:ON PK Fc 100 Hz Gain 1 dB Q 2\r\nFilter:\tOFF\tPK\tFc 1 Hz Gain 0 dB Q 1\r\n");
  ASSERT_TRUE(parsed) << parsed.failure().reason;
  // The decimal comma comes back as a point, and the unit is dropped.
  EXPECT_EQ(parsed->preamp, "-2.5");
  ASSERT_EQ(parsed->filters.size(), 2u);
  EXPECT_EQ(parsed->filters[0].number, 2);
  // The empty line and the comment count, and CR LF ends one line rather than two; otherwise the
  // number would not match what an editor shows.
  EXPECT_EQ(parsed->filters[0].line, 5);
  // A filter that is switched off stays in the list, marked as off, so that the import can report
  // it.
  EXPECT_FALSE(parsed->filters[1].on);
  ASSERT_EQ(parsed->unread.size(), 1u);
  EXPECT_EQ(parsed->unread[0],
            "warning: line 4: \"Channel: L R\" is not for one channel; not read");

  // In a filter-settings file only numbered lines are filters; an
  // unnumbered "Filter:" line is a note of its header.
  const auto roomEq = ParseFilterFile(
      "Filter Settings file\nFilter: made by hand\nFilter  1: ON  PK  Fc 100 Hz  Gain 1.0 dB  Q "
      "1.00\n");
  ASSERT_TRUE(roomEq) << roomEq.failure().reason;
  ASSERT_EQ(roomEq->filters.size(), 1u);
  EXPECT_EQ(roomEq->filters[0].number, 1);
}

TEST(FilterFile, ADamagedFileNamesTheLine) {
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"Preamp: -3 dB\nFilter: ON PK Fc 1OO Hz Gain 1 dB Q 1\n",
       "line 2: cannot read the filter \"Filter: ON PK Fc 1OO Hz Gain 1 dB Q 1\""},
      {"Preamp: loud\n", "line 1: cannot read the preamp \"Preamp: loud\""},
      {"# fine\nFilter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nhello there\n",
       "line 3: not a filter, preamp or comment: \"hello there\""},
      {"Filter 1: PK Fc 100 Hz Gain 1 dB Q 1", "line 1: cannot read the filter"},
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1 Q 2", "line 1: cannot read the filter"},
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB BW Oct 1", "line 1: cannot read the filter"},
      {"Filter 1 ON PK Fc 100 Hz Gain 1 dB Q 1", "line 1: not a filter, preamp or comment"},
      // A value's name at the end, with no value after it.
      {"Filter 1: ON PK Fc 100 Hz Gain 1 dB Q", "line 1: cannot read the filter"},
      {"Filter 1: ON PK Fc", "line 1: cannot read the filter"},
      {"\x89PNG\r\n\x1a\n\0\0\0", "line 1: not a filter, preamp or comment: \"\\x89PNG\""},
      {"Preamp: -3 dB\rFilter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\rhello\r",
       "line 3: not a filter, preamp or comment: \"hello\""},
      {"Preamp: -3 dB\n" + std::string(100000, 'x'), "line 2: not a filter, preamp or comment"},
      {"# only a comment\n", "no \"Filter:\" or \"Preamp:\" lines"},
      {"", "no \"Filter:\" or \"Preamp:\" lines"},
      {"Filter Settings file\n\nFilter  2: ON  PK       Fc   7l.0 Hz",
       "line 3: cannot read the filter \"Filter  2: ON  PK       Fc   7l.0 Hz\""},
      {"Filter Settings file\nNotes: anything\n", "no \"Filter N:\" lines"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseFilterFile(c.text);
    // Fatal, since a text that parsed after all has no failure to read a reason from.
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.failure().reason.find(c.reason), std::string::npos) << c.text << "\n"
                                                                         << parsed.failure().reason;
    // A message box shows it: a damaged line is quoted in part only.
    EXPECT_LT(parsed.failure().reason.size(), 200u) << parsed.failure().reason.substr(0, 200);
  }
  // The quotation is cut to the first 80 characters: of 100 x's the message holds 80. This check
  // compares the whole message, where the loop above looks only for a part of it.
  EXPECT_EQ(ParseFilterFile("Preamp: -3 dB\n" + std::string(100, 'x')).failure().reason,
            "line 2: not a filter, preamp or comment: \"" + std::string(80, 'x') + "\"");
}

// The decision rests on the text alone, as no file name is passed in. A single preamp line without
// a line end is enough to be taken for a filter file.
TEST(FilterFile, AFilterFileIsToldFromAMeasurement) {
  EXPECT_TRUE(LooksLikeFilterFile(SampleText("apo-unnumbered.txt")));
  EXPECT_TRUE(LooksLikeFilterFile(SampleText("room-eq-filters.txt")));
  EXPECT_TRUE(LooksLikeFilterFile("Preamp: -3 dB"));
  EXPECT_FALSE(LooksLikeFilterFile(SampleText("room-measurement.txt")));
  EXPECT_FALSE(LooksLikeFilterFile(SampleText("woofer-nearfield.frd")));
}

}  // namespace
}  // namespace korvel
