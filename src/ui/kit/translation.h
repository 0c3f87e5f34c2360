#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string_view>

class QComboBox;
class QObject;
class QTabWidget;
class QWidget;

namespace korvel {

// The one translation context of the windows' texts. The layout tables mark
// their English with QT_TRANSLATE_NOOP("Korvel", ...), code with Korvel::tr.
inline constexpr char kTextContext[] = "Korvel";

struct Korvel {
  Q_DECLARE_TR_FUNCTIONS(Korvel)
};

// English (UTF-8) in the language the windows speak now; a text with no
// translation, a name read from the processor say, stays as it is.
QString Tr(std::string_view english);

// A channel's name ("In 1" .. "Out 4") in the language in force.
QString ChannelName(int channel);

// Which text of a widget: a button's or label's caption (a group box's
// title, a message box's text), its tooltip, what a screen reader says, a
// window's title.
enum class TextRole { Caption, ToolTip, AccessibleName, WindowTitle };

// Sets the widget's text in that role now, and again each time the language
// changes; a later call replaces the text of that role.
void SetLiveText(QWidget& widget, TextRole role, std::function<QString()> text);
// The same for English translated, the commonest case.
void SetTranslated(QWidget& widget, TextRole role, std::string_view english);
// Runs `show` now and again at each change of language, kept under `key`
// of the owner (a later call with the same key replaces it): list items,
// tab captions.
void KeepShown(QObject& owner, const char* key, std::function<void()> show);
// A list's items, each translated and with its decimals as the language
// writes them; the chosen one stays chosen.
void SetListItems(QComboBox& list, std::function<QStringList()> englishItems);

template <std::size_t N>
QStringList ListItems(const std::array<std::string_view, N>& english) {
  QStringList items;
  for (std::string_view item : english) {
    items << QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
  }
  return items;
}

// Shows every live text at and below the widget in the language now in force.
void RetranslateTexts(QWidget& root);

}  // namespace korvel
