#include "ui/core_texts.h"

#include <QCoreApplication>
#include <array>

#include "ui/kit/translation.h"

namespace korvel {

namespace {

// The core's fixed texts, as it writes them.
constexpr std::array kFixedTexts = {
    QT_TRANSLATE_NOOP("Korvel", "Connect"),
    QT_TRANSLATE_NOOP("Korvel", "Disconnect"),
    QT_TRANSLATE_NOOP("Korvel", "No port or in use."),
    QT_TRANSLATE_NOOP("Korvel", "overtime,please try again."),
    QT_TRANSLATE_NOOP("Korvel", "interrupt."),
    QT_TRANSLATE_NOOP("Korvel", "overtime\xEF\xBC\x8Ctry again."),
    QT_TRANSLATE_NOOP("Korvel", "Korvel PC Controller"),
    QT_TRANSLATE_NOOP("Korvel", "Controller"),
    QT_TRANSLATE_NOOP("Korvel", "Do you want to save this group?"),
    QT_TRANSLATE_NOOP("Korvel", "Do you want to copy it?"),
    QT_TRANSLATE_NOOP("Korvel", "Successfully save."),
    QT_TRANSLATE_NOOP("Korvel", "File damaged."),
    QT_TRANSLATE_NOOP("Korvel",
                      "The processor is still busy with the last preset exchange. Press again "
                      "when it has ended."),
    QT_TRANSLATE_NOOP("Korvel", "show all"),
    QT_TRANSLATE_NOOP("Korvel", "show all "),
    QT_TRANSLATE_NOOP("Korvel", "Current Data"),
    QT_TRANSLATE_NOOP("Korvel", "Cur_data"),
    QT_TRANSLATE_NOOP("Korvel", "All Group Data"),
};

// Texts around a reason the core found (the reason stays English).
struct Framed {
  std::string_view before;
  std::string_view after;
  const char* translated;
};
constexpr std::array kFramedTexts = {
    Framed{"The file was not saved: ", ". A file already there is unchanged.",
           QT_TRANSLATE_NOOP("Korvel",
                             "The file was not saved: %1. A file already there is unchanged.")},
    Framed{"The file could not be read: ", "",
           QT_TRANSLATE_NOOP("Korvel", "The file could not be read: %1")},
};

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CoreText(std::string_view english) {
  for (const char* fixed : kFixedTexts) {
    if (english == fixed) return Tr(fixed);
  }
  for (const Framed& framed : kFramedTexts) {
    if (english.size() >= framed.before.size() + framed.after.size() &&
        english.starts_with(framed.before) && english.ends_with(framed.after)) {
      const std::string_view reason = english.substr(
          framed.before.size(), english.size() - framed.before.size() - framed.after.size());
      return Tr(framed.translated).arg(Utf8(reason));
    }
  }
  return Utf8(english);
}

}  // namespace korvel
