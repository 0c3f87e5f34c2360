#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A language the windows speak: its code (as the translation files are
// named) and its name in its own words, as the "Language" list shows it.
struct Language {
  std::string_view code;
  std::string_view ownName;  // UTF-8
};

inline constexpr std::array<Language, 7> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"pt_BR", "Portugu\u00eas"},
    {"zh_CN", "\u7b80\u4f53\u4e2d\u6587"},
    {"ja", "\u65e5\u672c\u8a9e"},
}};

// The shipped language a code names: "de", "pt_BR" or "pt-BR", "zh-Hans-CN";
// nothing for one not shipped (a language alone names its one shipped
// variant: "pt" is Brazilian, "zh" Simplified).
std::optional<std::string_view> ShippedLanguage(std::string_view code);

// The first of the desktop's languages (QLocale::uiLanguages, preferred
// first) that is shipped; English where none is.
std::string_view SystemLanguage(const QStringList& uiLanguages);

// The language a choice of the "Language" list names: "" ("System") the
// desktop's, else the code's (English for one not shipped).
std::string_view ChosenLanguage(std::string_view choice);

// Puts a shipped language in force in both windows and any open box: its
// translations (and Qt's own, for its dialogs), its decimal separator, and
// every live text shown again.
void UseLanguage(std::string_view code);

// The code of the language in force.
std::string_view LanguageInUse();

}  // namespace korvel
