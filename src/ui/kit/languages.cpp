/*
 * Matches language codes to the shipped table and switches the running program between its
 * entries. A choice is resolved to a table code, which UseLanguage makes the current one by
 * swapping the translators and the default locale, then showing the live texts again. The current
 * code and both translators are state of the whole process.
 */
#include "ui/kit/languages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <memory>

#include "ui/kit/translation.h"

namespace korvel {

namespace {

// Views a literal in kLanguages, never a caller's string, so it cannot dangle.
std::string_view inUse = kLanguages[0].code;

// Ours, embedded, and Qt's for its own dialogs where the system has them.
std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qts;

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// If the file does not load, the slot stays as it was, which is empty after Remove, and texts keep
// their untranslated form.
void Install(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return;
  QCoreApplication::installTranslator(translator.get());
  slot = std::move(translator);
}

QString Lower(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toLower();
}

}  // namespace

// Only the part before the first separator is compared: "zh-Hans-CN" becomes "zh" and yields
// "zh_CN", and "pt-PT" yields "pt_BR". An empty code matches nothing.
std::optional<std::string_view> ShippedLanguage(std::string_view code) {
  QString wanted = Lower(code);
  wanted.replace(QLatin1Char('_'), QLatin1Char('-'));
  const QString language = wanted.section(QLatin1Char('-'), 0, 0);
  // Traditional Chinese is not Simplified.
  if (language == u"zh" && (wanted.contains(u"hant") || wanted.contains(u"-tw") ||
                            wanted.contains(u"-hk") || wanted.contains(u"-mo"))) {
    return std::nullopt;
  }
  for (const Language& shipped : kLanguages) {
    if (Lower(shipped.code).section(QLatin1Char('_'), 0, 0) == language) return shipped.code;
  }
  return std::nullopt;
}

std::string_view SystemLanguage(const QStringList& uiLanguages) {
  for (const QString& language : uiLanguages) {
    if (const auto shipped = ShippedLanguage(language.toStdString())) return *shipped;
  }
  return kLanguages[0].code;
}

std::string_view ChosenLanguage(std::string_view choice) {
  if (choice.empty()) return SystemLanguage(QLocale::system().uiLanguages());
  return ShippedLanguage(choice).value_or(kLanguages[0].code);
}

void UseLanguage(std::string_view code) {
  const auto shipped = ShippedLanguage(code);
  inUse = shipped ? *shipped : kLanguages[0].code;
  const QString name = QString::fromLatin1(inUse.data(), static_cast<qsizetype>(inUse.size()));
  Remove(ours);
  Remove(qts);
  // Must precede the retranslation below: LocalNumber reads the default locale, so "1.5" turns
  // into "1,5" for German only once this is set.
  QLocale::setDefault(QLocale(name));
  // The source texts are English, so the first entry needs no translator.
  if (inUse != kLanguages[0].code) {
    Install(ours, QStringLiteral("korvel_") + name, QStringLiteral(":/i18n"));
    Install(qts, QStringLiteral("qtbase_") + name,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->parentWidget() == nullptr) RetranslateTexts(*window);
  }
}

std::string_view LanguageInUse() { return inUse; }

}  // namespace korvel
