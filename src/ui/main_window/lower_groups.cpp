/*
 * Lays out the lower groups of the routing panel from two tables and passes what the user does
 * there to the owner's callbacks, as list positions and text. Nothing is copied, stored or loaded
 * here. The constructor creates the controls, fills the fixed lists and connects the buttons; the
 * preset list stays empty until SetPresetList. The functions handed to KeepShown can run again:
 * they then rename the entries in place, which keeps the user's choice.
 */
#include "ui/main_window/lower_groups.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

#include "model/preset_slots.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/latin1_text.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

using K = ControlKind;
using S = ControlStyle;

// The 2-pixel framing lines and the 1-pixel one under the "Device" store row.
constexpr ControlSpec kFrameLines[] = {
    {"FrameLineLeft", K::Area, {32, 136, 2, 97}},
    {"FrameLineDevice", K::Area, {356, 136, 2, 97}},
    {"FrameLinePc", K::Area, {599, 136, 2, 97}},
    {"FrameLineRight", K::Area, {847, 136, 2, 97}},
    {"FrameLineTop", K::Area, {32, 136, 817, 2}},
    {"FrameLineTitles", K::Area, {32, 160, 817, 2}},
    {"FrameLineBottom", K::Area, {32, 232, 817, 2}},
    {"FrameLineDeviceRows", K::Area, {32, 197, 327, 1}},
};
constexpr QColor kFrameLineColour{192, 192, 192};

constexpr ControlSpec kControls[] = {
    {"TitleDevice", K::Label, {46, 140, 80, 16}, QT_TRANSLATE_NOOP("Korvel", "Device"), S::Caption},
    {"TitlePc", K::Label, {379, 140, 80, 16}, QT_TRANSLATE_NOOP("Korvel", "PC"), S::Caption},
    {"TitleChannelCopy",
     K::Label,
     {619, 140, 100, 16},
     QT_TRANSLATE_NOOP("Korvel", "Channel Copy"),
     S::Caption},
    // Device
    {"LabelActive", K::Label, {44, 173, 38, 16}, QT_TRANSLATE_NOOP("Korvel", "Active"), S::Caption},
    {"RzComboBox85",
     K::List,
     {84, 171, 164, 22},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Active preset")},
    {"RzButton104",
     K::Button,
     {252, 170, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "Load"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Load preset")},
    {"RzComboBox84",
     K::List,
     {45, 203, 58, 22},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Preset slot to store")},
    {"edt1",
     K::Edit,
     {109, 203, 140, 22},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Preset name")},
    {"RzButton103",
     K::Button,
     {253, 202, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "Store"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Store preset")},
    // PC
    {"RzButton106",
     K::Button,
     {379, 170, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "Load"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Load preset file")},
    {"RzButton105",
     K::Button,
     {490, 170, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "Store"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Save preset file")},
    {"RzButton108",
     K::Button,
     {378, 203, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "load 20-group"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Load 20-preset group file")},
    {"RzButton107",
     K::Button,
     {489, 203, 93, 22},
     QT_TRANSLATE_NOOP("Korvel", "save 20-group"),
     S::ActionButton,
     QT_TRANSLATE_NOOP("Korvel", "Save 20-preset group file")},
    // Channel Copy
    {"LabelCopyInputs",
     K::Label,
     {612, 171, 34, 16},
     QT_TRANSLATE_NOOP("Korvel", "Copy"),
     S::Caption},
    {"CopyInputSource",
     K::List,
     {648, 170, 57, 21},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy input from")},
    {"LabelToInputs", K::Label, {709, 171, 18, 16}, QT_TRANSLATE_NOOP("Korvel", "To"), S::Caption},
    {"CopyInputDestination",
     K::List,
     {729, 170, 57, 21},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy input to")},
    {"CopyInputOk",
     K::Button,
     {792, 170, 42, 22},
     QT_TRANSLATE_NOOP("Korvel", "OK"),
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy input")},
    {"LabelCopyOutputs",
     K::Label,
     {612, 204, 34, 16},
     QT_TRANSLATE_NOOP("Korvel", "Copy"),
     S::Caption},
    {"CopyOutputSource",
     K::List,
     {648, 203, 57, 21},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy output from")},
    {"LabelToOutputs", K::Label, {709, 204, 18, 16}, QT_TRANSLATE_NOOP("Korvel", "To"), S::Caption},
    {"CopyOutputDestination",
     K::List,
     {729, 203, 57, 21},
     {},
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy output to")},
    {"CopyOutputOk",
     K::Button,
     {792, 201, 42, 22},
     QT_TRANSLATE_NOOP("Korvel", "OK"),
     S::Field,
     QT_TRANSLATE_NOOP("Korvel", "Copy output")},
};

constexpr int kPresetNameLimit = 19;

// With Out 4 shown the groups sit below its strip row.
constexpr int kOut4RowHeight = 40;
// The copy lists' entries: names of their own, as the lists are narrower
// than the channels' names in some languages.
struct CopyEntry {
  const char* source;
  const char* comment;
};
constexpr CopyEntry kOut4Entry = QT_TRANSLATE_NOOP3("Korvel", "Out 4", "channel copy list");
// Also the number of entries without it: Out 1 to Out 3 take positions 0 to 2, so a count above 3
// means that Out 4 is listed.
constexpr int kOut4Item = 3;

QString Shown(const CopyEntry& entry) {
  return QCoreApplication::translate(kTextContext, entry.source, entry.comment);
}

// A click into the name edit selects its whole text, once the click itself
// has placed the cursor. Enter is taken here and stores, whatever the edit
// holds (a name read from the processor may hold other characters, and the
// validator would not let Enter through then).
class NameEditEvents : public QObject {
 public:
  NameEditEvents(QLineEdit& edit, std::function<void()> onEnter)
      : QObject(&edit), edit_(edit), onEnter_(std::move(onEnter)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      // A zero timer waits until the edit has handled this release, which still reaches it as the
      // filter returns false. With the edit as context, the call is dropped if the edit is deleted
      // first.
      QTimer::singleShot(0, &edit_, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        onEnter_();
        // True ends the event here, so the edit does not see Enter and does not hold the text
        // against its validator.
        return true;
      }
    }
    return false;
  }

 private:
  QLineEdit& edit_;
  std::function<void()> onEnter_;
};

// The only keys the name edit takes are the printable ASCII characters
// (and editing keys); a paste holding anything else is refused whole.
class PrintableAscii : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    // The whole text is judged, not just the new character: "Club 1" passes, while a single "é"
    // (0xE9) makes it Invalid and Qt refuses the change. An empty text passes too, since all_of is
    // true of an empty range.
    const bool printable = std::all_of(input.begin(), input.end(),
                                       [](QChar c) { return c >= u'\x20' && c <= u'\x7E'; });
    return printable ? Acceptable : Invalid;
  }
};

void SetUpNameEdit(QLineEdit& name, std::function<void()> onEnter) {
  // The limit also cuts text put in by setText, whereas the validator does not hold setText back.
  name.setMaxLength(kPresetNameLimit);
  name.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The validator and the filter are children of the edit, which deletes them, so neither is kept
  // or freed here.
  name.setValidator(new PrintableAscii(&name));
  name.installEventFilter(new NameEditEvents(name, std::move(onEnter)));
}

// The callback, if set.
template <class Callback, class... Arguments>
void Call(const Callback& callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

// "Pre3:Club": the slot as the slot list names it, then the name the
// processor keeps (Latin-1, shown as it is).
QString PresetEntry(const std::string& entry) {
  // For "Pre3:Club" the colon is at 4, the digits run from 3 up to it and slot becomes 3. The
  // first colon splits, so "Pre3:A:B" keeps "A:B" as its name.
  const std::size_t colon = entry.find(':');
  int slot = 0;
  const char* digits = entry.data() + 3;
  const char* end = entry.data() + std::min(colon, entry.size());
  // The shape is tested before the number is read, so from_chars gets at least one character, and
  // it has to stop right at the colon. "Pre:Club" fails the first test and "PreX:Club" the second;
  // both are shown whole.
  if (!entry.starts_with("Pre") || colon == std::string::npos || colon <= 3 ||
      std::from_chars(digits, end, slot).ptr != end) {
    return Latin1Text(entry);
  }
  // The name is added after arg has run, so a "%1" inside it stays as it is.
  return Korvel::tr("Pre%1:").arg(slot) + Latin1Text(std::string_view(entry).substr(colon + 1));
}

struct CopyRow {
  CopyKind kind;
  std::string_view source;
  std::string_view destination;
  std::string_view ok;
  std::vector<CopyEntry> entries;
};

}  // namespace

LowerGroups::LowerGroups(QWidget& routingPanel) : panel_(routingPanel) {
  for (const ControlSpec& line : kFrameLines) {
    SetBackgroundColour(
        *CreateControl(panel_, {line.objectName, line.kind, line.rect, {}, S::Area}),
        kFrameLineColour);
  }
  CreateControls(panel_, kControls);

  auto& slotList = Control<QComboBox>(panel_, "RzComboBox84");
  KeepShown(slotList, "items", [&slotList] {
    // Adds the rows on the first run and renames them on a later one; clearing the list instead
    // would lose the chosen slot. Slot 1 is row 0, so the callbacks get 0 for "Pre1:".
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
      const QString item = Korvel::tr("Pre%1:").arg(slot);
      if (slotList.count() < slot) {
        slotList.addItem(item);
      } else {
        slotList.setItemText(slot - 1, item);
      }
    }
  });
  auto& name = Control<QLineEdit>(panel_, "edt1");
  auto& presetList = Control<QComboBox>(panel_, "RzComboBox85");
  // The captured references are to the widgets themselves, not to the constructor's local names,
  // so they stay good after it returns. The "Store" button and Enter share this function.
  const auto store = [this, &slotList, &name] {
    Call(onStore, slotList.currentIndex(), name.text().toLatin1().toStdString());
  };
  const auto clicked = [this](std::string_view button, auto handler) {
    QObject::connect(&Control<QPushButton>(panel_, button), &QPushButton::clicked, &panel_,
                     handler);
  };
  clicked("RzButton104", [this, &presetList] { Call(onRecall, presetList.currentIndex()); });
  clicked("RzButton103", store);
  SetUpNameEdit(name, store);
  // A position set from code sends no activated signal, so this reports the user's choices alone.
  QObject::connect(&slotList, &QComboBox::activated, &panel_,
                   [this](int index) { Call(onSlotChosen, index); });
  clicked("RzButton106", [this] { Call(onLoadFile); });
  clicked("RzButton105", [this] { Call(onStoreFile); });
  clicked("RzButton108", [this] { Call(onLoadGroupFile); });
  clicked("RzButton107", [this] { Call(onSaveGroupFile); });

  const CopyRow rows[] = {
      {CopyKind::Inputs,
       "CopyInputSource",
       "CopyInputDestination",
       "CopyInputOk",
       {QT_TRANSLATE_NOOP3("Korvel", "In A", "channel copy list"),
        QT_TRANSLATE_NOOP3("Korvel", "In B", "channel copy list")}},
      {CopyKind::Outputs,
       "CopyOutputSource",
       "CopyOutputDestination",
       "CopyOutputOk",
       {QT_TRANSLATE_NOOP3("Korvel", "Out 1", "channel copy list"),
        QT_TRANSLATE_NOOP3("Korvel", "Out 2", "channel copy list"),
        QT_TRANSLATE_NOOP3("Korvel", "Out 3", "channel copy list")}},
  };
  for (const CopyRow& row : rows) {
    auto& source = Control<QComboBox>(panel_, row.source);
    auto& destination = Control<QComboBox>(panel_, row.destination);
    for (QComboBox* list : {&source, &destination}) {
      // entries is copied into the function because rows ends with the constructor.
      KeepShown(*list, "items", [list, entries = row.entries] {
        for (std::size_t i = 0; i < entries.size(); ++i) {
          if (static_cast<int>(i) < list->count()) {
            list->setItemText(static_cast<int>(i), Shown(entries[i]));
          } else {
            list->addItem(Shown(entries[i]));
          }
        }
        // Out 4 is not in entries, as ShowOut4 adds it, so its text is renewed separately when it
        // is there. The input lists have two entries and do not reach this count.
        if (list->count() > kOut4Item) list->setItemText(kOut4Item, Shown(kOut4Entry));
      });
    }
    QObject::connect(&Control<QPushButton>(panel_, row.ok), &QPushButton::clicked, &panel_,
                     [this, kind = row.kind, &source, &destination] {
                       // Both are positions from 0: "Out 2" to "Out 3" arrives as 1 and 2. The
                       // same position may be chosen in both lists and is passed on like that.
                       if (onCopy) onCopy(kind, source.currentIndex(), destination.currentIndex());
                     });
  }
}

void LowerGroups::ShowOut4(bool shown) {
  // Positions are worked out from the tables' rectangles, not from where the controls are now, so
  // repeated calls do not add up: edt1 goes to y 203 + 40 = 243 when shown and to 203 when hidden.
  const QPoint shift(0, shown ? kOut4RowHeight : 0);
  using Table = std::span<const ControlSpec>;
  for (const Table table : {Table(kFrameLines), Table(kControls)}) {
    for (const ControlSpec& control : table) {
      Control<QWidget>(panel_, control.objectName).move(control.rect.topLeft() + shift);
    }
  }
  for (std::string_view name : {"CopyOutputSource", "CopyOutputDestination"}) {
    auto& list = Control<QComboBox>(panel_, name);
    // Looking for the entry first keeps a repeated call from adding it twice.
    const bool listed = list.count() > kOut4Item;
    if (shown && !listed) list.addItem(Shown(kOut4Entry));
    if (!shown && listed) list.removeItem(kOut4Item);
  }
}

void LowerGroups::SetPresetList(const std::vector<std::string>& entries) {
  auto& list = Control<QComboBox>(panel_, "RzComboBox85");
  // This drops the choice too, so SelectPreset has to come after it. The empty rows that follow
  // are there for setItemText to fill.
  list.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) list.addItem({});
  KeepShown(list, "items", [&list, entries] {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      list.setItemText(static_cast<int>(i), PresetEntry(entries[i]));
    }
  });
}

void LowerGroups::SetPresetNameEdit(std::string_view name) {
  Control<QLineEdit>(panel_, "edt1").setText(Latin1Text(name));
}

void LowerGroups::SelectPreset(int index) {
  auto& list = Control<QComboBox>(panel_, "RzComboBox85");
  // With 20 entries, 0 to 19 select, while 20 or -1 clears the choice, after which "Load" reports
  // -1 to onRecall.
  list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

}  // namespace korvel
