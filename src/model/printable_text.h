#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Text for a terminal or a log: every byte that could drive a terminal (C0
// and C1 control characters, DEL, bytes of broken UTF-8) is shown as a \xHH
// escape; printable characters stay as they are.
std::string PrintableText(std::string_view utf8);

// The same for 8-bit Latin-1 text such as a preset name: its letters are
// written as UTF-8, its control bytes escaped.
std::string PrintableLatin1(std::string_view latin1);

}  // namespace korvel
