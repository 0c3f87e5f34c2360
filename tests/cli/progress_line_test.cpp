// The progress of a long exchange on standard error.

#include "cli/kit/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace korvel {
namespace {

// Takes a progress line through its whole life on a temporary file and returns what was written.
std::string Shown(bool terminal) {
  std::FILE* out = std::tmpfile();
  ProgressLine progress(out, terminal);
  progress.Show(50);  // before Begin: nothing
  progress.Begin("push");
  // The repeated 4 must give no second plain line, and 120 is held at 100.
  for (int percent : {4, 4, 8, 120}) progress.Show(percent);
  progress.End();
  progress.Show(10);  // after End: nothing
  // Five bars of 44 characters and a newline take 221, which fits.
  std::string text(256, '\0');
  // A stream must be repositioned between writing and reading.
  std::rewind(out);
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  return text;
}

TEST(ProgressLine, PlainLinesOnceEachOrABarRedrawnInPlace) {
  EXPECT_EQ(Shown(false), "push: 0 %\npush: 4 %\npush: 8 %\npush: 100 %\n");
  const std::string bar = Shown(true);
  EXPECT_EQ(bar.substr(0, 44), "\rpush [..............................]   0 %");
  EXPECT_NE(bar.find("\rpush [##############################] 100 %\n"), std::string::npos) << bar;
  EXPECT_EQ(bar.find('\n'), bar.size() - 1) << "one line, ended once";
}

}  // namespace
}  // namespace korvel
