/*
 * Works the preset and file controls as a user would and checks the outcome in the simulated
 * processor, the settings and an in-memory file store. Presets are put into the engine before
 * connecting, so that the windows learn their names over the link. Scripted dialogs answer in
 * place of a user and record what was asked, so an answer has to be set before the click or key
 * that raises the question.
 */
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "model/settings_image.h"
#include "preset_exchanges/preset_exchanges.h"
#include "support/memory_file_store.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

// The Device and PC groups on the real windows, against the simulated processor.
class PresetGroupsTest : public WindowsRig {
 protected:
  PresetGroupsTest() { windows.AttachPresets(presets); }

  // Declared before presets, since members are built in order and presets is given this store.
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, presenter, files};

  QLineEdit& NameEdit() { return Find<QLineEdit>("edt1"); }

  // Each character as a key press carrying it, as a keyboard layout would
  // send it.
  static void Type(QWidget& widget, const QString& text) {
    // With Key_unknown the edit has only the text to go by, and sendEvent delivers each press
    // before returning.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&widget, &press);
    }
  }
  QComboBox& PresetList() { return Find<QComboBox>("RzComboBox85"); }
};

TEST_F(PresetGroupsTest, TheNameEditTakesPrintableAsciiUpTo19AndEnterStores) {
  engine.SetPreset(3, DspSettings{}, "<b>Caf\xE9</b>");
  engine.SetPreset(4, DspSettings{}, "Caf\xE9");
  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(100ms);  // the poll's reply read, so the store's comes alone
  EXPECT_EQ(PresetList().itemText(2), QString::fromLatin1("Pre3:<b>Caf\xE9</b>"))
      << "plain Latin-1";

  QLineEdit& name = NameEdit();
  name.clear();
  // The tab, the accented letter and the control character are dropped; the space is kept.
  Type(name, QString::fromUtf8("Live\t 1\xC3\xA9\x01"));
  EXPECT_EQ(name.text(), "Live 1");
  // Six characters stand already and 27 more are typed, so the text stops at "Live
  // 1-abcdefghijkl", which is 19.
  QTest::keyClicks(&name, "-abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(name.text().size(), 19);
  QTest::mouseClick(&name, Qt::LeftButton, {}, QPoint(5, 5));
  QCoreApplication::processEvents();
  EXPECT_EQ(name.selectedText(), name.text()) << "a click selects all";

  QTest::keyClicks(&name, "  Live 1  ");
  // Item 2 is slot 3. Without activated the typed name stays in the edit; a user's choice, as
  // emitted further down, shows the slot's own name instead.
  Find<QComboBox>("RzComboBox84").setCurrentIndex(2);
  dialogs.answerYes = true;
  QTest::keyClick(&name, Qt::Key_Return);
  ASSERT_EQ(dialogs.questions.back(),
            (std::pair<std::string, std::string>{"Korvel PC Controller",
                                                 "Do you want to save this group?"}));
  EXPECT_EQ(sim::PresetNameText(engine.preset(3).name), "Live 1");
  EXPECT_EQ(PresetList().currentText(), "Pre3:Live 1");
  clock.AdvanceBy(1s);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Successfully save."});

  // Choosing a slot shows its name; "Store" asks too, and "No" stores nothing.
  QComboBox& slotList = Find<QComboBox>("RzComboBox84");
  slotList.setCurrentIndex(0);
  emit slotList.activated(0);
  EXPECT_EQ(name.text(), "");
  dialogs.answerYes = false;
  Click("RzButton103");
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(PresetList().itemText(0), "Pre1:");

  // A name from the processor that could not be typed is stored back as it is.
  dialogs.answerYes = true;
  // Item 3 is slot 4, whose accented name the edit shows although its key filter would refuse that
  // letter.
  slotList.setCurrentIndex(3);
  emit slotList.activated(3);
  EXPECT_EQ(name.text(), QString::fromLatin1("Caf\xE9"));
  QTest::keyClick(&name, Qt::Key_Enter);
  EXPECT_EQ(dialogs.questions.size(), 3u);
  EXPECT_EQ(sim::PresetNameText(engine.preset(4).name), "Caf\xE9");
}

TEST_F(PresetGroupsTest, LoadRecallsTheChosenPresetBehindTheProgressBox) {
  DspSettings stored;
  // One value is changed so that the recalled settings can be told from the defaults.
  stored.gainIndex[3] = 44;
  engine.SetPreset(2, stored, "Two");
  ASSERT_TRUE(ConnectToProcessor());
  PresetList().setCurrentIndex(1);
  Click("RzButton104");
  clock.AdvanceBy(50ms);  // the recall asks after a pause
  auto& box = Find<QGroupBox>("RzGroupBox6");
  EXPECT_TRUE(box.isVisible());
  EXPECT_FALSE(windows.main().routingPanel().isEnabled());
  // This wait would end at once if the box had never appeared, which is why it is checked as
  // visible first.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !box.isVisible(); }, 2s));
  EXPECT_EQ(settings, stored);
  EXPECT_TRUE(windows.main().routingPanel().isEnabled());
}

TEST_F(PresetGroupsTest, TheFileButtonsOfferTheirDialogs) {
  dialogs.fileName = "one";
  Click("RzButton105");  // no processor: the model
  EXPECT_EQ(files.files.at("one"), EncodeSettingsImage(settings) + "\r\n");
  // The file name is still "one", so this opens the file just saved.
  Click("RzButton106");
  ASSERT_TRUE(ConnectToProcessor());
  // With no name set the next two dialogs count as cancelled, yet they are still recorded.
  dialogs.fileName.reset();
  Click("RzButton107");
  // This dialog comes only after simulated time has passed, so the test waits for the third entry
  // before the next click.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return dialogs.fileDialogs.size() == 3; }, 16s));
  Click("RzButton108");
  EXPECT_EQ(dialogs.fileDialogs,
            (std::vector<std::pair<std::string, std::string>>{{"CurData Name", "Current Data"},
                                                              {"", "Cur_data"},
                                                              {"DataName", "All Group Data"},
                                                              {"", "All Group Data"}}));
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace korvel
