/*
 * Builds the bar across the top of the window: link lamp, connect button, legend with a check box
 * per curve, edit history, Out 4 box and language list. Clicks leave through callbacks, except the
 * legend's, which set curve visibility in the session directly. The Show and Set methods work the
 * other way and bring the controls into line with a state decided elsewhere. They do not set off
 * the callbacks, because the handlers listen to signals Qt sends for user actions only.
 */
#include "ui/main_window/connection_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <array>
#include <string>

#include "editing/editing_session.h"
#include "eq/graph/graph_colours.h"
#include "model/value_lists.h"
#include "ui/kit/colour.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/languages.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

// The other controls here are placed in this panel's coordinates, whose origin is also the
// window's.
constexpr ControlSpec kPanel{"Panel12", ControlKind::Area, {0, 0, 977, 73}, {}, ControlStyle::Area};

constexpr ControlSpec kControls[] = {
    {"AALabel43",
     ControlKind::Label,
     {18, 16, 14, 14},
     {},
     ControlStyle::Area,
     QT_TRANSLATE_NOOP("Korvel", "Link lamp")},
    {"RzButton1",
     ControlKind::Button,
     {46, 14, 91, 22},
     QT_TRANSLATE_NOOP("Korvel", "Disconnect"),
     ControlStyle::ActionButton},
};

// One legend entry; the row repeats every 152 pixels from x = 16.
struct LegendEntry {
  // Object names must be unique below the panel, since the check boxes and the Out 4 entry are
  // looked up by them later.
  std::string_view panel;
  std::string_view label;
  std::string_view swatch;
  std::string_view checkBox;
  std::string_view caption;
};
constexpr std::array<LegendEntry, kChannelCount> kLegend = {{
    {"LegendPanel7", "LegendLabel7", "LegendSwatch7", "CheckBox7",
     QT_TRANSLATE_NOOP("Korvel", " In 1")},
    {"LegendPanel8", "LegendLabel8", "LegendSwatch8", "CheckBox8",
     QT_TRANSLATE_NOOP("Korvel", " In 2")},
    {"LegendPanel9", "LegendLabel9", "LegendSwatch9", "CheckBox9",
     QT_TRANSLATE_NOOP("Korvel", " Out 1")},
    {"LegendPanel10", "LegendLabel10", "LegendSwatch10", "CheckBox10",
     QT_TRANSLATE_NOOP("Korvel", " Out 2")},
    {"LegendPanel11", "LegendLabel11", "LegendSwatch11", "CheckBox11",
     QT_TRANSLATE_NOOP("Korvel", " Out 3")},
    {"LegendPanel12", "LegendLabel12", "LegendSwatch12", "CheckBox12",
     QT_TRANSLATE_NOOP("Korvel", " Out 4")},
}};
// Channel 5 lands at 16 + 5 * 152 = 776. The bottom edge, 48 + 25 = 73, is that of the bar.
constexpr QRect kLegendPanel{16, 48, 102, 25};
constexpr int kLegendStep = 152;
// The label fills the whole entry and is created first, so the swatch and the check box lie on top
// of it. They stand side by side: the swatch covers 58 to 72 and the box starts at 73.
constexpr QRect kLegendLabel{0, 0, 102, 25};
constexpr QRect kLegendSwatch{58, 6, 15, 12};
constexpr QRect kLegendCheckBox{73, 6, 12, 12};
// Index into kLegend and equally the channel number.
constexpr int kOut4 = 5;

// Right of the edit history's controls: the legend's box, captioned in white
// on the window colour.
constexpr ControlSpec kOut4Box{"CheckBoxOut4",      ControlKind::CheckBox,
                               {700, 14, 64, 22},   {},
                               ControlStyle::Plain, QT_TRANSLATE_NOOP("Korvel", "Show Out 4")};
constexpr char kOut4BoxCaption[] = QT_TRANSLATE_NOOP("Korvel", "Out 4");
constexpr char kOut4BoxTip[] = QT_TRANSLATE_NOOP(
    "Korvel",
    "Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor "
    "page and columns");

// At the right end: "System" (the desktop's languages), then each language
// in its own name.
constexpr ControlSpec kLanguageList{"ComboBoxLanguage",  ControlKind::List,
                                    {880, 14, 96, 22},   {},
                                    ControlStyle::Field, QT_TRANSLATE_NOOP("Korvel", "Language")};
constexpr char kSystemLanguage[] = QT_TRANSLATE_NOOP("Korvel", "System");

QFrame& CreatePanel(QWidget& window) { return *CreateControl<QFrame>(window, kPanel); }

}  // namespace

// The panel is made in the initializer list because panel_ is a reference and has to be bound
// there. The handlers keep this object's address, so the bar must not go before its panel stops
// sending clicks.
ConnectionBar::ConnectionBar(QWidget& window, EditingSession& session)
    : panel_(CreatePanel(window)) {
  CreateControls(panel_, kControls);
  // Starts as not linked and gives the lamp its first tooltip.
  SetLampColour(kLampRed);
  QObject::connect(&Control<QPushButton>(panel_, "RzButton1"), &QPushButton::clicked, &panel_,
                   [this] {
                     // Tested at each click, so the owner may assign the callback after
                     // construction.
                     if (onConnect) onConnect();
                   });

  for (int channel = 0; channel < kChannelCount; ++channel) {
    const LegendEntry& entry = kLegend[channel];
    QWidget& box = *CreateControl(panel_, {entry.panel,
                                           ControlKind::Area,
                                           Offset(kLegendPanel, kLegendStep * channel),
                                           {},
                                           ControlStyle::ChannelLabel});
    CreateControl(box, {entry.label, ControlKind::Label, kLegendLabel, entry.caption,
                        ControlStyle::ChannelLabel});
    SetBackgroundColour(
        *CreateControl(box,
                       {entry.swatch, ControlKind::Area, kLegendSwatch, {}, ControlStyle::Area}),
        ToQColor(kChannelColours[channel]));
    auto& check =
        *CreateControl<QCheckBox>(box, {entry.checkBox, ControlKind::CheckBox, kLegendCheckBox});
    SetLiveText(check, TextRole::AccessibleName,
                [channel] { return Korvel::tr("Show %1").arg(ChannelName(channel)); });
    // Out 4 starts unchecked and hidden, to match its strip row. Setting the check here sends no
    // clicked signal, so the session is not told of these starting values.
    check.setChecked(channel != kOut4);
    box.setVisible(channel != kOut4);
    // The session is captured by reference and must outlive the panel's clicks.
    QObject::connect(&check, &QCheckBox::clicked, &panel_, [&session, channel](bool checked) {
      session.SetCurveVisible(channel, checked);
    });
  }
  history_ = std::make_unique<HistoryBar>(panel_);

  auto& out4 = *CreateControl<QCheckBox>(panel_, kOut4Box);
  SetTranslated(out4, TextRole::Caption, kOut4BoxCaption);
  // By the palette: a style sheet's colour would paint the check mark white
  // too.
  QPalette palette = out4.palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  out4.setPalette(palette);
  SetTranslated(out4, TextRole::ToolTip, kOut4BoxTip);
  // Passes the wish on and changes nothing else here; the legend entry follows when ShowOut4 is
  // called.
  QObject::connect(&out4, &QCheckBox::clicked, &panel_, [this](bool checked) {
    if (onShowOut4) onShowOut4(checked);
  });
  CreateLanguageList();
}

// Item 0 is the system entry and language i of kLanguages sits at i + 1, an offset the handler
// below and ShowLanguageChoice both rely on.
void ConnectionBar::CreateLanguageList() {
  auto& list = *CreateControl<QComboBox>(panel_, kLanguageList);
  list.addItem(Tr(kSystemLanguage));
  for (const Language& language : kLanguages) {
    list.addItem(QString::fromUtf8(language.ownName.data(),
                                   static_cast<qsizetype>(language.ownName.size())));
  }
  // KeepShown runs the function at once, so item 0 has to be in the list already. The languages'
  // own names are the same in every language and need no renewal.
  KeepShown(list, "items", [&list] { list.setItemText(0, Tr(kSystemLanguage)); });
  // Sent when the user picks an item, not by setCurrentIndex, so ShowLanguageChoice does not
  // report a choice back.
  QObject::connect(&list, &QComboBox::activated, &panel_, [this](int index) {
    if (!onLanguageChosen) return;
    // Index 0 gives an empty code for the system's language; index 3 gives the code of
    // kLanguages[2].
    onLanguageChosen(index <= 0 ? std::string_view() : kLanguages[index - 1].code);
  });
}

void ConnectionBar::ShowLanguageChoice(std::string_view code) {
  auto& list = Control<QComboBox>(panel_, kLanguageList.objectName);
  // An empty or unknown code matches no language and falls back to the system entry.
  int index = 0;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].code == code) index = static_cast<int>(i) + 1;
  }
  list.setCurrentIndex(index);
}

// Sets the box in the bar and the legend's check together. Neither sends clicked, so the session
// does not learn of the curve from here: the caller has to see to that.
void ConnectionBar::ShowOut4(bool shown) {
  Control<QCheckBox>(panel_, kOut4Box.objectName).setChecked(shown);
  Control<QCheckBox>(panel_, kLegend[kOut4].checkBox).setChecked(shown);
  Control<QWidget>(panel_, kLegend[kOut4].panel).setVisible(shown);
}

void ConnectionBar::SetLampColour(Rgb colour) {
  auto& lamp = Control<QLabel>(panel_, "AALabel43");
  SetBackgroundColour(lamp, ToQColor(colour));
  // Red is the one colour of no link.
  const bool linked = colour != kLampRed;
  // Set anew at each colour, replacing the earlier tooltip; the captured flag lets a language
  // change repeat the right one.
  SetLiveText(lamp, TextRole::ToolTip,
              [linked] { return linked ? Korvel::tr("Linked") : Korvel::tr("Not linked"); });
}

// Takes the English source text, which is translated now and again at each language change.
void ConnectionBar::SetConnectCaption(std::string_view caption) {
  SetTranslated(Control<QPushButton>(panel_, "RzButton1"), TextRole::Caption, caption);
}

// Affects the six curve check boxes only; the Out 4 box and the language list stay usable.
void ConnectionBar::SetLegendEnabled(bool enabled) {
  for (const LegendEntry& entry : kLegend)
    Control<QCheckBox>(panel_, entry.checkBox).setEnabled(enabled);
}

}  // namespace korvel
