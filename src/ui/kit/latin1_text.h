#pragma once

#include <QString>
#include <string_view>

namespace korvel {

// The program's texts and everything the processor or a file sends are
// 8-bit Latin-1.
inline QString Latin1Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvel
