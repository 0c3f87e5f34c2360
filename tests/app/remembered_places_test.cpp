// What the windowed program keeps between runs, in a settings file of the
// test's own (never the user's).

#include "app/remembered_places.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/program.h"
#include "ui/kit/languages.h"
#include "ui/kit/window_frame.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

constexpr char kMeasurement[] = "* a measurement\n100 -3.0\n1000 0.0\n10000 -6.0\n";

// The runs of one test share a places file in a folder of that test's own; what one run leaves for
// the next passes through it.
class RememberedPlacesTest : public ::testing::Test {
 protected:
  // One run of the program over the places file, from its start.
  struct Run {
    explicit Run(const QString& file) : places(file), program(dialogs, &places) {}
    bool Start() { return program.Start(); }
    QWidget& main() { return program.windows().main(); }
    EditorWindow& editor() { return program.windows().editor(); }
    EditingSession& session() { return program.windows().session(); }

    // Dialogs and places stand before the program because it is built from them; members are
    // destroyed in reverse, so both outlive it.
    ScriptedDialogs dialogs;
    RememberedPlaces places;
    Program program;
  };

  // The run lasts as long as the pointer, so the end of a test's block ends the run. A failed
  // start is an EXPECT because gtest's ASSERT macros need a function returning void.
  std::unique_ptr<Run> Started() {
    auto run = std::make_unique<Run>(file);
    EXPECT_TRUE(run->Start());
    return run;
  }

  // A linear congruential generator with a fixed seed, so a failure can be repeated with the same
  // bytes. The top byte of the state is taken because the low bits of such a generator repeat
  // after a short period.
  static QByteArray RandomBytes(int count) {
    QByteArray bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
      state = state * 1103515245 + 12345;
      bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
  }

  // The file is flushed and closed when out goes out of scope, so a run started afterwards reads
  // the whole content. A failed ASSERT leaves only this function, not the test that called it.
  void Write(const QString& path, const QByteArray& content) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }

  // Declared before the two paths, whose initializers use it; the folder is removed with the
  // fixture.
  QTemporaryDir dir;
  QString file = dir.filePath("places.ini");
  QString measurement = dir.filePath("room.txt");
};

TEST_F(RememberedPlacesTest, TheWindowsOut4AndMeasurementsComeBackInTheNextRun) {
  Write(measurement, kMeasurement);
  QPoint editorPlace;
  {
    auto run = Started();
    EXPECT_FALSE(run->session().out4Shown()) << "off on first use";
    run->editor().OpenGainPage();
    // Away from where the window opened by itself, so that finding it here in the next run cannot
    // be the default place.
    editorPlace = OuterGeometry(run->editor()).topLeft() + QPoint(-30, -20);
    run->editor().move(editorPlace);  // as the user drags it
    run->editor().close();
    // A real click sends the box's clicked signal as a user's would, which setChecked alone does
    // not.
    QTest::mouseClick(run->main().findChild<QCheckBox*>("CheckBoxOut4"), Qt::LeftButton);
    ASSERT_TRUE(run->editor().LoadMeasurementFile(2, measurement.toStdString()));
    run->places.Remember("Cur_data", dir.path().toStdString());
  }
  {
    // Built without Started(), so that the session and the check box can be looked at before
    // Start.
    Run run(file);
    EXPECT_TRUE(run.session().out4Shown()) << "before the main window is shown";
    EXPECT_TRUE(run.main().findChild<QCheckBox*>("CheckBoxOut4")->isChecked());
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(OuterGeometry(run.editor()).topLeft(), editorPlace);
    EXPECT_EQ(run.session().MeasurementFile(2), measurement.toStdString());
    EXPECT_FALSE(run.session().graph().measured[2].empty());
    run.editor().OpenChannelPage(2);  // its page made after the file came back
    EXPECT_EQ(run.editor().findChild<QLabel*>("Out1MeasurementFile")->text(), "room.txt");
    EXPECT_TRUE(run.editor().findChild<QPushButton*>("Out1ClearMeasurementButton")->isEnabled());
    EXPECT_EQ(run.places.Folder("Cur_data"), dir.path().toStdString());
    EXPECT_EQ(run.places.Folder("All Group Data"), "");
    // Cleared here for the next run to find nothing, which shows that a removal is kept as well as
    // a choice.
    run.session().ClearMeasurement(2);
  }
  {
    auto run = Started();
    EXPECT_EQ(run->session().MeasurementFile(2), "") << "cleared, it stays cleared";
    // Loaded once more so that the places file names a measurement when the file itself is removed
    // below.
    ASSERT_TRUE(run->editor().LoadMeasurementFile(2, measurement.toStdString()));
  }
  // A measurement file since removed is dropped without a word.
  ASSERT_TRUE(QFile::remove(measurement));
  {
    auto run = Started();
    EXPECT_EQ(run->session().MeasurementFile(2), "");
    EXPECT_TRUE(run->dialogs.messages.empty());
  }
  auto run = Started();
  EXPECT_EQ(run->session().MeasurementFile(2), "") << "and forgotten";
}

TEST_F(RememberedPlacesTest, EachChannelsFitChoicesComeBackInTheNextRun) {
  FitChoices chosen;
  chosen.targetFile = "/t/harman.txt";
  chosen.low = "30";
  chosen.maxBoost = "3";
  chosen.bands = {true, false, true, true, false, true, true, false};
  chosen.shelves = true;
  // One position here and two for channel 4 below: a list of one and a list of several must both
  // come back, and a space in a path must not split it.
  chosen.positions = {"/m/seat 2.txt"};
  {
    auto run = Started();
    // fitChoices gives a reference, so the assignment changes the editor's own choices; nothing
    // else is called to save them before the run ends. The field high is left unset to see that it
    // comes back empty.
    run->editor().fitChoices(3) = chosen;
    auto another = chosen;
    another.positions = {"/m/a.txt", "/m/b.txt"};
    run->editor().fitChoices(4) = another;
  }
  auto run = Started();
  for (int channel : {3, 4}) {
    const FitChoices& back = run->editor().fitChoices(channel);
    EXPECT_EQ(back.targetFile, chosen.targetFile);
    EXPECT_EQ(back.low, "30");
    EXPECT_EQ(back.high, "") << "the default stays the default";
    EXPECT_EQ(back.maxBoost, "3");
    EXPECT_EQ(back.bands, chosen.bands);
    EXPECT_TRUE(back.shelves);
  }
  EXPECT_EQ(run->editor().fitChoices(3).positions, chosen.positions);
  EXPECT_EQ(run->editor().fitChoices(4).positions,
            (std::vector<std::string>{"/m/a.txt", "/m/b.txt"}));
  EXPECT_EQ(run->editor().fitChoices(2).bands, FitChoices().bands) << "untouched: all eight";
}

TEST_F(RememberedPlacesTest, TheMeasureChoicesComeBackAndOnesOutOfRangeAreTheDefaults) {
  MeasureChoices chosen;
  chosen.playbackId = "hw:CARD=USB,DEV=0";
  chosen.captureId = "pulse";
  chosen.level = "-12.5";
  chosen.seconds = 8;
  chosen.averages = 4;
  chosen.smoothing = 2;
  chosen.calibrationFile = "/m/mic 1.txt";
  chosen.alone = false;
  chosen.loopback = true;
  {
    auto run = Started();
    run->editor().measureChoices() = chosen;
  }
  {
    auto run = Started();
    const MeasureChoices& back = run->editor().measureChoices();
    EXPECT_EQ(back.playbackId, chosen.playbackId);
    EXPECT_EQ(back.captureId, chosen.captureId);
    EXPECT_EQ(back.level, "-12.5");
    EXPECT_EQ(back.seconds, 8);
    EXPECT_EQ(back.averages, 4);
    EXPECT_EQ(back.smoothing, 2);
    EXPECT_EQ(back.calibrationFile, chosen.calibrationFile);
    EXPECT_FALSE(back.alone);
    EXPECT_TRUE(back.loopback);
  }
  {
    // The run before has ended, so it cannot write over these edits, and QSettings writes them out
    // when it is destroyed at the end of the block.
    QSettings edited(file, QSettings::IniFormat);
    // Three ways to be refused: a number too large, a word that is no number, and a negative one.
    // Each falls back to its own default, while the level in the same group is still taken.
    edited.setValue("measure/seconds", "60");
    edited.setValue("measure/averages", "many");
    edited.setValue("measure/smoothing", "-1");
  }
  auto run = Started();
  const MeasureChoices& back = run->editor().measureChoices();
  EXPECT_EQ(back.seconds, MeasureChoices().seconds);
  EXPECT_EQ(back.averages, MeasureChoices().averages);
  EXPECT_EQ(back.smoothing, MeasureChoices().smoothing);
  EXPECT_EQ(back.level, "-12.5") << "the rest as kept";
}

// Whatever the file holds, the program starts as on first use where it
// cannot take it, and the file is written afresh.
TEST_F(RememberedPlacesTest, ADamagedFileIsIgnored) {
  // Where the editor opens in a program given no places, the measure for the runs over damaged
  // files below.
  QRect firstUse;
  {
    ScriptedDialogs dialogs;
    Program program(dialogs);
    ASSERT_TRUE(program.Start());
    firstUse = OuterGeometry(program.windows().editor());
  }
  // In turn: garbage followed by a well-formed editor place, which must not be used either;
  // readable keys with values of the wrong kind, among them a folder as In1's measurement; 100000
  // zero bytes; and 4096 random ones.
  const QByteArray damaged[] = {
      "[[[\n=\n\x01\xff\xfe garbage\n[windows]\neditor=@Point(10 20)\n",
      "[windows]\neditor=@Point(banana)\nmain=12\n[view]\nout4=2\n"
      "[measurements]\nOut1=@Point(1 2)\nIn1=" +
          QFile::encodeName(dir.path()) + "\n",
      QByteArray(100000, '\0'),
      RandomBytes(4096),
  };
  for (const QByteArray& content : damaged) {
    Write(file, content);
    {
      // The run has to end before the file is read back below, since the check is on what it
      // leaves behind.
      auto run = Started();
      EXPECT_EQ(OuterGeometry(run->editor()), firstUse);
      EXPECT_FALSE(run->session().out4Shown());
      for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(run->session().MeasurementFile(channel), "");
      }
      EXPECT_TRUE(run->dialogs.messages.empty());
    }
    QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.status(), QSettings::NoError);
    EXPECT_EQ(written.value("view/out4").toString(), "false");
    // The group is the part of the key before the first slash, "view" for "view/out4". A key
    // without a slash is its own group, so scraps of the damaged content at the top level fail
    // here too.
    for (const QString& key : written.allKeys()) {
      const QString group = key.section('/', 0, 0);
      EXPECT_TRUE(QStringList({"windows", "view", "measurements", "fit", "measure", "folders"})
                      .contains(group))
          << "kept from the file before: " << key.toStdString();
    }
  }
}

TEST_F(RememberedPlacesTest, TheLanguageChosenInTheListIsKeptAndADamagedOneIsSystem) {
  {
    auto run = Started();
    EXPECT_EQ(run->places.LanguageChoice(), "") << "System on first use";
    auto& list = *run->main().findChild<QComboBox*>("ComboBoxLanguage");
    list.setCurrentIndex(list.findText("Deutsch"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit list.activated(list.currentIndex());
  }
  UseLanguage("en");
  EXPECT_EQ(Run(file).places.LanguageChoice(), "de");
  // An unknown code, an empty one, a known code with more behind it, and a byte that is not valid
  // UTF-8: none may be taken, and the empty answer stands for System.
  for (const char* kept : {"xx", "", "de_DE;rm -rf", "\xff"}) {
    // The temporary QSettings is destroyed at the end of this statement and writes the value then,
    // in time for the run on the next line.
    QSettings(file, QSettings::IniFormat).setValue("view/language", kept);
    EXPECT_EQ(Run(file).places.LanguageChoice(), "") << kept;
  }
}

// A place on a screen no longer there comes back onto the screen.
TEST_F(RememberedPlacesTest, APlaceOffTheScreenIsMovedOntoIt) {
  {
    QSettings settings(file, QSettings::IniFormat);
    // Off the screen both ways at once, far to the left and far below.
    settings.setValue("windows/editor", QPoint(-5000, 9000));
  }
  auto run = Started();
  const QRect editor = OuterGeometry(run->editor());
  const QRect screen = run->editor().screen()->availableGeometry();
  // Only the top left corner is required to be on the screen, not the whole window.
  EXPECT_TRUE(screen.contains(editor.topLeft())) << editor.x() << "," << editor.y();
}

}  // namespace
}  // namespace korvel
