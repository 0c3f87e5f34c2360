// korvelctl apply's lines: split as a shell splits words, comments and
// blank lines left out, each line keeping its number.

#include "cli/device_commands/script_lines.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ScriptLines, SplitsWordsAsAShellDoes) {
  // Quoted pieces that touch join into one word, so 'it''s' gives its, while an empty pair of
  // quotes still counts as a word. A hash starts a comment only where a word would start, so a#b
  // stays whole.
  const struct {
    std::string_view line;
    Arguments words;
  } kCases[] = {
      {"set out2 gain -3", {"set", "out2", "gain", "-3"}},
      {"  set\t'Out 2'  gain -3  ", {"set", "Out 2", "gain", "-3"}},
      {"store 5 \"Live 1\"\r", {"store", "5", "Live 1"}},
      {"store 5 \"say \\\"hi\\\" \\\\o/\"", {"store", "5", "say \"hi\" \\o/"}},
      {"store 5 'it''s' a\\ b", {"store", "5", "its", "a b"}},
      {"store 5 ''", {"store", "5", ""}},
      {"recall 3 # the show", {"recall", "3"}},
      {"store 5 a#b", {"store", "5", "a#b"}},
  };
  for (const auto& c : kCases) {
    const auto lines = SplitScript(c.line);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].words, c.words) << c.line;
    EXPECT_EQ(lines[0].error, "") << c.line;
  }
}

TEST(ScriptLines, ReadsLinesAsEveryTextFileOfTheProgramIsRead) {
  // A byte-order mark in front, and a lone CR (old Mac files) ending a line.
  const auto lines = SplitScript("\xEF\xBB\xBFrecall 1\rstatus\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].words, (Arguments{"recall", "1"}));
  EXPECT_EQ(lines[1].number, 2);
  EXPECT_EQ(lines[1].words, (Arguments{"status"}));
}

TEST(ScriptLines, KeepsTheNumbersOfTheLinesLeft) {
  const auto lines = SplitScript("# setup\n\nrecall 1\r\n   \nstore 2 'open\nstatus");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (Arguments{"recall", "1"}));
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_TRUE(lines[1].words.empty());
  EXPECT_EQ(lines[1].error, "a single quote is not closed");
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_EQ(lines[2].words, (Arguments{"status"}));
}

}  // namespace
}  // namespace korvel
