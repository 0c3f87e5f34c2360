/*
 * Checks the two functions that make received bytes fit to show: PrintableText takes UTF-8,
 * PrintableLatin1 takes Latin-1, and both write control bytes as a visible \x escape.
 */
#include "model/printable_text.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(PrintableText, EscapesWhatCouldDriveATerminal) {
  // The literal before "1m" is split in two because a hex escape in C++ would take the following 1
  // as another digit.
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"Stage 1", "Stage 1"},
      {"\x1b[2Jx", "\\x1b[2Jx"},
      {"a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5",
       "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5"},
      {"\xc2\x9b"
       "1m",
       "\\xc2\\x9b1m"},              // C1 CSI written as UTF-8
      {"\xe9t\xe9", "\\xe9t\\xe9"},  // Latin-1, not UTF-8
      {"\xc0\xaf \xed\xa0\x80 \xe2\x82",
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},  // overlong, surrogate, cut
      {std::string_view("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.in;
}

TEST(PrintableText, ShowsLatin1LettersAsUtf8AndEscapesItsControls) {
  EXPECT_EQ(PrintableLatin1("\xe9t\xe9 \xa0!"), "\xc3\xa9t\xc3\xa9 \xc2\xa0!");
  // As Latin-1, 0x9b is a control by itself, so it is escaped as one byte and not first turned
  // into UTF-8.
  EXPECT_EQ(PrintableLatin1("\x1b]0;owned\x07\x9b"), "\\x1b]0;owned\\x07\\x9b");
}

}  // namespace
}  // namespace korvel
