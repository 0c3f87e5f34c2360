/*
 * Checks the translations from the choice of a language to the texts on screen: matching the
 * desktop's list, naming undo steps, fitting captions into their controls, and switching while the
 * windows are open or linked. The window tests choose through the "Language" list and read the
 * controls back. The language in force is shared by the whole process, so whatever changes it must
 * put English back. The last test shows that the language stays out of a saved preset.
 */
#include "ui/kit/languages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <map>

#include "measure_exchanges/measurer.h"
#include "model/value_tables.h"
#include "preset_exchanges/preset_exchanges.h"
#include "support/fake_sound_card.h"
#include "support/memory_file_store.h"
#include "ui/every_page.h"
#include "ui/kit/step_names.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

class LanguagesTest : public WindowsRig {
 protected:
  LanguagesTest() {
    windows.AttachPresets(presets);
    windows.editor().show();
  }
  // The language outlives the windows; without this the next test in the process would start in
  // the one chosen last.
  ~LanguagesTest() override { UseLanguage("en"); }

  // Chooses in the "Language" list as a user would.
  void Choose(std::string_view code) {
    auto& list = Find<QComboBox>("ComboBoxLanguage");
    const int item = list.findText(QString::fromUtf8(OwnName(code)));
    // A failed ASSERT returns from this helper only, and the calling test runs on in the old
    // language.
    ASSERT_GE(item, 0) << code;
    list.setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    emit list.activated(item);
  }

  // Hands out the view's data as a C string, so an ownName in kLanguages has to end in a null
  // character.
  static const char* OwnName(std::string_view code) {
    for (const Language& language : kLanguages) {
      if (language.code == code) return language.ownName.data();
    }
    return "";
  }

  // Members are built in the order they are declared: the store has to exist before presets takes
  // it.
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, presenter, files};
};

TEST(LanguageChoice, TheDesktopsFirstShippedLanguageOrEnglish) {
  // The desktop's order decides and a region need not match: with it-IT, fr-CA, de, Italian is
  // passed over, fr-CA gives "fr", and "de" is not reached.
  const std::pair<QStringList, std::string_view> cases[] = {
      {{"de-DE", "en-US"}, "de"},
      {{"it-IT", "fr-CA", "de"}, "fr"},
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT"}, "pt_BR"},  // the one Portuguese shipped
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-TW", "ja-JP"}, "ja"},  // Traditional Chinese is not Simplified
      {{"zh-Hant-HK"}, "en"},
      {{"es-419"}, "es"},
      {{"ko-KR", "it"}, "en"},
      {{}, "en"},
  };
  for (const auto& [desktop, language] : cases) {
    EXPECT_EQ(SystemLanguage(desktop), language) << desktop.join(',').toStdString();
  }
  EXPECT_EQ(ShippedLanguage("zh_CN"), "zh_CN");
  // An unknown code gives an empty optional here, not English; falling back is SystemLanguage's
  // part.
  EXPECT_EQ(ShippedLanguage("xx"), std::nullopt);
  EXPECT_EQ(ChosenLanguage("ja"), "ja");
}

TEST(StepNames, TheCoresNamesInTheLanguageInForce) {
  // Each row holds a language, the core's English name and the text expected. Numbers follow the
  // language too: German turns 0.0 into 0,0 where Chinese keeps the point. Names given by the
  // user, such as "Club", pass through unchanged.
  const struct {
    std::string_view code;
    std::string_view english;
    const char* shown;
  } cases[] = {
      {"de", "Reset Out 1 filters", "Filter von Out 1 zur\u00fccksetzen"},
      {"de", "Out 1 band 3: 1000 Hz \u2192 1224 Hz", "Out 1 Band 3: 1000 Hz \u2192 1224 Hz"},
      {"de", "In 2: gain 0.0 dB \u2192 1.5 dB", "In 2: Gain 0,0 dB \u2192 1,5 dB"},
      {"zh_CN", "Out 3 limiter: threshold -2.0dB \u2192 -1.5dB",
       "\u8f93\u51fa3 \u9650\u5e45\u5668: \u9608\u503c -2.0dB \u2192 -1.5dB"},
      {"ja", "Copy In 1 to In 2", "\u5165\u529b1 \u3092 \u5165\u529b2 \u306b\u30b3\u30d4\u30fc"},
      {"fr", "Restore Snapshot 2, 10:42", "Restaurer Instantan\u00e9 2, 10:42"},
      // Longest first, whole words only; the last " to " parts a copy.
      {"de", "In 1: muted \u2192 not muted", "In 1: stumm \u2192 nicht stumm"},
      {"de", "Out 1 delay, delays", "Out 1 Laufzeit, delays"},
      {"de", "Copy Out 1 to Out 2", "Out 1 nach Out 2 kopieren"},
      {"de", "Restore Before recall Club, 2027-01-02 21:05",
       "Vor dem Abruf Club, 2027-01-02 21:05 anwenden"},
      {"de", "Restore Snapshot A, 10:42", "Snapshot A, 10:42 anwenden"},
  };
  for (const auto& c : cases) {
    UseLanguage(c.code);
    EXPECT_EQ(StepName(c.english), QString::fromUtf8(c.shown)) << c.code << " " << c.english;
  }
  // This test has no fixture to put English back, so it does so itself, and checks that an English
  // name then comes through untouched.
  UseLanguage("en");
  EXPECT_EQ(StepName("Reset Out 1 filters"), "Reset Out 1 filters");
}

// The width a control gives its text: its own, less its frame, its arrow or
// its check mark, and no further than the next control to its right that is
// stacked over it (a legend's colour swatch; a scale text that runs on under
// its slider keeps its room).
int TextRoom(const QWidget& widget) {
  const QStyle& style = *widget.style();
  int room = widget.contentsRect().width();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    // As the list paints its text on an X11 screen: framed, five pixels in,
    // and clipped four short of its arrow.
    QStyleOptionComboBox option;
    // initFrom fills in only what all controls share, such as the state and the rectangle; the
    // frame, the editable flag and the subcontrols have to be set by hand before the style is
    // asked.
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    // The 9 is the five pixels in plus the four short of the arrow: an edit field 100 wide leaves
    // 91 for text.
    room = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
               .width() -
           9;
  } else if (qobject_cast<const QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    room = style.subElementRect(QStyle::SE_CheckBoxContents, &option, &widget).width();
  } else if (qobject_cast<const QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &widget).width();
  } else if (qobject_cast<const QGroupBox*>(&widget)) {
    room -= 12;  // the title's inset and padding
  }
  if (const QWidget* parent = widget.parentWidget()) {
    const QObjectList& stack = parent->children();  // bottom first
    // Children later in the list are painted over earlier ones, so only those after this widget
    // can cover its text.
    for (qsizetype i = stack.indexOf(&widget) + 1; i < stack.size(); ++i) {
      const auto* sibling = qobject_cast<const QWidget*>(stack[i]);
      // Visible to the parent, not on screen: a page that is not in front is measured all the
      // same.
      if (sibling == nullptr || !sibling->isVisibleTo(parent)) continue;
      const QRect other = sibling->geometry();
      if (other.left() > widget.x() && other.left() < widget.geometry().right() &&
          other.intersects(QRect(widget.x(), widget.y(), widget.width(), widget.height()))) {
        // A widget at x 10 with a sibling over it from x 80 has 70 pixels left, however wide it is
        // itself.
        room = std::min(room, other.left() - widget.x());
      }
    }
  }
  return room;
}

// Every text a control shows, as it is laid out.
QStringList ShownTexts(const QWidget& widget) {
  // QAbstractButton takes in push buttons and check boxes alike. A control of a type not named
  // here returns no text and is not measured.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return {button->text()};
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return {label->text()};
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return {group->title()};
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  return {};
}

// Each text fits the room its control gives it; where the English the
// layout fixes does not ("Pre20:" in its slot list), a translation is no
// wider than the English.
TEST_F(LanguagesTest, EveryCaptionFitsItsControlInEveryLanguage) {
  windows.ShowOut4(true);
  // The measure and align boxes, children of the editor window, with their
  // "no sound card" words.
  FakeSoundCard card;
  // Set before the boxes open, so that they come up with their "no sound card" words.
  card.noSoundSystem = true;
  Measurer measurer{link, editor, card, clock};
  windows.AttachFiles(files);
  windows.editor().AttachMeasuring(measurer, card, "/data/measurements");
  windows.editor().OpenMeasureBox(2);
  windows.editor().OpenAlignBox();
  // findChildren sees only widgets that have been made, so the pages are all opened before
  // measuring starts.
  ShowEveryPage(windows.editor(), session);
  // The English widths are gathered in the first round. Were another language first, the map would
  // give it 0 for them, and only the control's room would count.
  ASSERT_EQ(kLanguages.front().code, "en");
  // Keyed by widget and text number, as a list has a text for each item.
  std::map<std::pair<QWidget*, qsizetype>, int> englishWidths;
  for (const Language& language : kLanguages) {
    Choose(language.code);
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.main()), static_cast<QWidget*>(&windows.editor())}) {
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The tabs size themselves; a list's popup and edit are parts of it.
        if (widget->objectName().isEmpty() && !qobject_cast<QGroupBox*>(widget) &&
            !qobject_cast<QLabel*>(widget)) {
          continue;
        }
        // A style sheet's font takes effect when the widget is polished; one not yet shown could
        // otherwise be measured in the wrong font.
        widget->ensurePolished();
        const QFontMetrics metrics = widget->fontMetrics();
        const QStringList texts = ShownTexts(*widget);
        for (qsizetype i = 0; i < texts.size(); ++i) {
          // Padding around a caption does not count towards its width.
          const QString text = texts[i].trimmed();
          if (text.isEmpty()) continue;
          const int width = metrics.horizontalAdvance(text);
          if (language.code == "en") englishWidths[{widget, i}] = width;
          // With 40 pixels of room and an English text of 50, a translation of 48 passes and one
          // of 51 fails. English itself passes in any case, as its own width is part of the limit.
          EXPECT_LE(width, std::max(TextRoom(*widget), englishWidths[{widget, i}]))
              << language.code << ": " << widget->objectName().toStdString() << " \""
              << texts[i].toStdString() << "\"";
        }
      }
    }
    // The page control's tabs stay on its one row.
    auto* tabs = windows.editor().findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_LE(tabs->sizeHint().width(), tabs->parentWidget()->width()) << language.code;
  }
}

// Each language follows directly on the one before, without English in between, so a text has to
// be found again from its source and not from what is showing. English comes last to prove the way
// back.
TEST_F(LanguagesTest, ALiveSwitchRetitlesBothWindowsAndBackToEnglishExactly) {
  struct Case {
    std::string_view code;
    const char* connect;
    const char* recall;
    const char* tab;
    const char* mute;
  };
  const Case cases[] = {
      {"de", "Getrennt", "Laden", "Limiter", "Mute"},
      {"fr", "D\u00e9connect\u00e9", "Charger", "Limiteurs", "Muet"},
      {"es", "Desconectado", "Cargar", "Limitadores", "Mute"},
      {"pt_BR", "Desconectado", "Carregar", "Limitadores", "Mudo"},
      {"zh_CN", "\u672a\u8fde\u63a5", "\u8c03\u7528", "\u9650\u5e45\u5668", "\u9759\u97f3"},
      {"ja", "\u672a\u63a5\u7d9a", "\u547c\u51fa", "\u30ea\u30df\u30c3\u30bf\u30fc",
       "\u6d88\u97f3"},
      {"en", "Disconnect", "Load", "Limiters", "Mute"},
  };
  // Fetched once for all rounds: a switch has to retitle this same tab bar, not replace it.
  auto* tabs = windows.editor().findChild<QTabBar*>();
  for (const Case& c : cases) {
    Choose(c.code);
    EXPECT_EQ(Find<QPushButton>("RzButton1").text(), QString::fromUtf8(c.connect)) << c.code;
    EXPECT_EQ(Find<QPushButton>("RzButton104").text(), QString::fromUtf8(c.recall)) << c.code;
    EXPECT_EQ(tabs->tabText(3), QString::fromUtf8(c.tab)) << c.code;
    EXPECT_EQ(Find<QPushButton>("RzButton20").text(), QString::fromUtf8(c.mute)) << c.code;
  }
  // English as it always was, padding and all.
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "show all ");
  EXPECT_EQ(Find<QLabel>("RzGroupBox10Caption").text(),
            "Please wait,connecting  device..............                        ");
  EXPECT_EQ(Find<QPushButton>("RzButton20").toolTip(), "In 1: mute");
  EXPECT_EQ(windows.editor().windowTitle(), "Korvel PC Controller");
}

TEST_F(LanguagesTest, TheLinksTextsFollowEachLanguagePutInForce) {
  // The stored name itself begins like a slot. Only the slot put before it may be translated:
  // "Pre1:" becomes "P1:", while "Pre9:Club" stays.
  engine.SetPreset(1, DspSettings{}, "Pre9:Club");
  Choose("de");
  ASSERT_TRUE(ConnectToProcessor());
  auto& presets = Find<QComboBox>("RzComboBox85");
  // The caption tells the state, not what a click would do: English shows "Connect" while linked
  // and "Disconnect" while not.
  EXPECT_EQ(Find<QPushButton>("RzButton1").text(), "Verbunden");
  Choose("ja");
  EXPECT_EQ(Find<QPushButton>("RzButton1").text(), QString::fromUtf8("\u63a5\u7d9a\u4e2d"));
  EXPECT_EQ(presets.itemText(0), "P1:Pre9:Club") << "the slot translated, the name as it is";
  // Retitling the items must not move the choice away from the active preset.
  EXPECT_EQ(presets.currentIndex(), kActivePreset - 1);
  Choose("en");
  EXPECT_EQ(Find<QPushButton>("RzButton1").text(), "Connect");
  EXPECT_EQ(presets.itemText(0), "Pre1:Pre9:Club");
}

TEST_F(LanguagesTest, GermanFieldsShowAndTakeACommaAndAPointToo) {
  Choose("de");
  windows.editor().OpenGainPage();  // made in German
  EXPECT_EQ(Find<QLabel>("AALabel6").text(), "0,0 dB") << "the gain slider's value";
  windows.editor().OpenChannelPage(0);
  QLineEdit& gain = Find<QLineEdit>("RzEdit25");  // In 1, band 1
  EXPECT_EQ(gain.text(), "0,0");
  // The comma and the point are both taken as typed, and either value is then shown with a comma.
  for (const auto& [typed, shown] : {std::pair{"1,6", "1,6"}, std::pair{"2.4", "2,4"}}) {
    gain.setFocus();
    // Selecting everything makes the typing replace the old value instead of adding to it; Return
    // then commits it.
    gain.selectAll();
    QTest::keyClicks(&gain, typed);
    QTest::keyClick(&gain, Qt::Key_Return);
    EXPECT_EQ(gain.text(), shown) << typed;
  }
  EXPECT_DOUBLE_EQ(EqGainTable[settings.bandPeqGainIndex[0]], 2.4);
  Choose("en");
  EXPECT_EQ(gain.text(), "2.4") << "shown again with a point";
}

TEST_F(LanguagesTest, APresetSavedWithGermanWindowsIsByteEqualToOneSavedWithEnglish) {
  windows.editor().OpenChannelPage(0);
  QLineEdit& gain = Find<QLineEdit>("RzEdit25");
  const auto type = [&](const char* typed) {
    gain.setFocus();
    gain.selectAll();
    QTest::keyClicks(&gain, typed);
    QTest::keyClick(&gain, Qt::Key_Return);
  };
  const auto save = [&](const char* file) {
    // The file name the simulated save dialog will answer with, so it is set before the click.
    dialogs.fileName = file;
    Click("RzButton105");  // no processor: the model
    // at() throws if nothing was saved under that name.
    return files.files.at(file);
  };
  type("-3.5");
  const std::string english = save("english");
  Choose("de");
  // Moves the gain away first, so that the German "-3,5" has to be read and stored; otherwise the
  // value left from the English round could make the files equal.
  type("0,0");
  type("-3,5");
  const std::string german = save("german");
  EXPECT_EQ(german, english);
  // Shows that the compared files have content, carriage returns included, since two empty files
  // would be equal too.
  EXPECT_NE(english.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace korvel
