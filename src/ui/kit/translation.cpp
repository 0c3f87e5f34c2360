/*
 * Keeps the texts of widgets as functions that can be run again, so that a change of language
 * rewrites them in place. The setters wrap a text in such a function and pass it to KeepShown,
 * which runs it and stores it in a LiveTexts child of its owner; RetranslateTexts later walks the
 * object tree and runs what is stored. Each text is kept under a key, so a later call for the same
 * key replaces the earlier one.
 */
#include "ui/kit/translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/local_numbers.h"

namespace korvel {

namespace {

// What a widget shows anew at each change of language, in the order given.
class LiveTexts : public QObject {
 public:
  using QObject::QObject;

  // Runs the function once before storing it, so the text shows without waiting for a language
  // change. A kept function must not add a new key to its own owner, because ShowAll is then
  // iterating over the same vector.
  void Keep(const char* key, std::function<void()> show) {
    show();
    for (auto& [kept, shown] : shows_) {
      if (kept == key) {
        // Replacing in place leaves the key at its first position in the running order.
        shown = std::move(show);
        return;
      }
    }
    shows_.emplace_back(key, std::move(show));
  }

  void ShowAll() {
    for (const auto& entry : shows_) entry.second();
  }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> shows_;
};

// Looks at direct children only, so the store of a nested widget is not taken for the owner's. A
// new store is a child of the owner and is deleted with it, which bounds the life of functions
// that refer to the widget.
LiveTexts& LiveTextsOf(QObject& owner) {
  for (QObject* child : owner.children()) {
    if (auto* texts = dynamic_cast<LiveTexts*>(child)) return *texts;
  }
  return *new LiveTexts(&owner);
}

// A caption for a widget of none of these four kinds is dropped without effect.
void Show(QWidget& widget, TextRole role, const QString& text) {
  switch (role) {
    case TextRole::Caption:
      if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        box->setText(text);
      } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
      } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
      } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
      }
      return;
    case TextRole::ToolTip:
      widget.setToolTip(text);
      return;
    case TextRole::AccessibleName:
      widget.setAccessibleName(text);
      return;
    case TextRole::WindowTitle:
      widget.setWindowTitle(text);
      return;
  }
}

// These keys share one store with those passed to KeepShown, such as "items", so a key chosen
// there must differ from these four.
const char* KeyOf(TextRole role) {
  switch (role) {
    case TextRole::Caption:
      return "caption";
    case TextRole::ToolTip:
      return "toolTip";
    case TextRole::AccessibleName:
      return "accessibleName";
    case TextRole::WindowTitle:
      return "windowTitle";
  }
  return "";
}

// By channel, as the model names them.
constexpr std::array<const char*, 6> kChannelNames = {
    QT_TRANSLATE_NOOP("Korvel", "In 1"),  QT_TRANSLATE_NOOP("Korvel", "In 2"),
    QT_TRANSLATE_NOOP("Korvel", "Out 1"), QT_TRANSLATE_NOOP("Korvel", "Out 2"),
    QT_TRANSLATE_NOOP("Korvel", "Out 3"), QT_TRANSLATE_NOOP("Korvel", "Out 4")};

}  // namespace

QString ChannelName(int channel) {
  return channel >= 0 && channel < static_cast<int>(kChannelNames.size())
             ? Tr(kChannelNames[channel])
             : QString();
}

QString Tr(std::string_view english) {
  if (english.empty()) return {};
  // The view need not end in a null character, which translate() needs.
  const std::string source(english);
  return QCoreApplication::translate(kTextContext, source.c_str());
}

void KeepShown(QObject& owner, const char* key, std::function<void()> show) {
  LiveTextsOf(owner).Keep(key, std::move(show));
}

void SetLiveText(QWidget& widget, TextRole role, std::function<QString()> text) {
  KeepShown(widget, KeyOf(role),
            [&widget, role, text = std::move(text)] { Show(widget, role, text()); });
}

void SetTranslated(QWidget& widget, TextRole role, std::string_view english) {
  SetLiveText(widget, role, [source = std::string(english)] { return Tr(source); });
}

void SetListItems(QComboBox& list, std::function<QStringList()> englishItems) {
  KeepShown(list, "items", [&list, englishItems = std::move(englishItems)] {
    const QStringList items = englishItems();
    // Renaming items in place, rather than clearing the list, keeps the current index.
    for (int i = 0; i < items.size(); ++i) {
      const QString shown = LocalNumber(Tr(items[i].toStdString()).toStdString());
      if (i < list.count()) {
        list.setItemText(i, shown);
      } else {
        list.addItem(shown);
      }
    }
  });
}

// The root's own store is found as well, since it is a child of the root.
void RetranslateTexts(QWidget& root) {
  // LiveTexts is no Q_OBJECT, which findChildren<LiveTexts*> would need.
  for (QObject* object : root.findChildren<QObject*>()) {
    if (auto* texts = dynamic_cast<LiveTexts*>(object)) texts->ShowAll();
  }
}

}  // namespace korvel
