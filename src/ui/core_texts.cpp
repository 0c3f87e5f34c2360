/*
 * Looks a text up in a fixed table and translates it only on an exact match, where even a trailing
 * space counts; any other text is converted from UTF-8 unchanged.
 */
#include "ui/core_texts.h"

#include <QCoreApplication>
#include <array>

#include "ui/kit/translation.h"

namespace korvel {

namespace {

// The editing core's and the preset exchanges' fixed texts, as they write
// them.
constexpr std::array kFixedTexts = {
    QT_TRANSLATE_NOOP("Korvel", "Controller"),
    QT_TRANSLATE_NOOP("Korvel", "Do you want to copy it?"),
    QT_TRANSLATE_NOOP("Korvel", "show all"),
    QT_TRANSLATE_NOOP("Korvel", "show all "),
    QT_TRANSLATE_NOOP("Korvel", "Current Data"),
    QT_TRANSLATE_NOOP("Korvel", "Cur_data"),
    QT_TRANSLATE_NOOP("Korvel", "All Group Data"),
};

QString Utf8(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CoreText(std::string_view english) {
  for (const char* fixed : kFixedTexts) {
    if (english == fixed) return Tr(fixed);
  }
  return Utf8(english);
}

}  // namespace korvel
