// End to end with the program's real windows (offscreen): korvel-sim serves
// the processor on a pseudo-terminal, found through KORVEL_SERIAL_PORTS.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "e2e/simulator_fixture.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// The program as korvel-controller makes it, with message boxes that answer
// for the user.
struct StartedProgram {
  StartedProgram() { program.Start(); }

  template <class Widget>
  Widget& Find(const char* name) {
    auto* widget = program.windows().main().findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
  QWidget& editor() { return program.windows().editor(); }
  const DspSettings& settings() { return program.settings(); }

  ScriptedDialogs dialogs;
  Program program{dialogs};
};

class WindowsEndToEnd : public SimulatorEndToEnd {
 protected:
  // Clicks connect and waits for the names, then for the status reply.
  bool Connect(StartedProgram& program) {
    program.Click("RzButton1");
    const bool connected =
        PumpUntil([&] { return program.Find<QComboBox>("RzComboBox85").count() == 20; }, 5s);
    clock_.RunFor(400ms);
    return connected && program.program.link().controller().linkReady();
  }
};

TEST_F(WindowsEndToEnd, ShowsTheSimulatorAndAnEditReachesIt) {
  {
    StartedProgram program;
    ASSERT_TRUE(Connect(program));
    EXPECT_TRUE(program.dialogs.messages.empty());
    EXPECT_EQ(program.Find<QComboBox>("RzComboBox85").itemText(0), "Pre1:Flat");

    // Out 1's gain slider to its top, by keyboard, on the editor's "Gain" page.
    program.Click("RzButton28");
    auto* slider = program.editor().findChild<QSlider*>("RzTrackBar5");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(program.settings().gainIndex[2], 240);
    clock_.RunFor(800ms);  // picked, sent, the poll resumed
    program.Click("RzButton1");
    clock_.RunFor(100ms);  // the pause before the port closes
    EXPECT_FALSE(program.program.link().controller().linkReady());
  }

  // A program started afresh shows what the simulator now holds.
  StartedProgram program;
  program.Click("RzButton28");  // Out 1's "Gain" page
  auto& label = *program.editor().findChild<QLabel*>("AALabel15");
  EXPECT_EQ(label.text(), "0.0 dB");
  ASSERT_TRUE(Connect(program));
  EXPECT_EQ(program.settings().gainIndex[2], 240);
  EXPECT_EQ(program.editor().findChild<QSlider*>("RzTrackBar5")->value(), 240);
  EXPECT_EQ(label.text(), "12.0 dB");
  program.Click("RzButton1");
}

// The user closes the main window while "load 20-group" sends its slots:
// the program ends then, not when the exchange would have.
TEST_F(WindowsEndToEnd, ClosingTheMainWindowEndsTheProgramWhateverRuns) {
  QTemporaryDir files;
  const QString group = files.filePath("group.txt");
  QFile file(group);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int k = 0; k < kGroupRecords; ++k) file.write((EncodeSettingsImage({}) + "\r\n").c_str());
  file.close();

  StartedProgram program;
  ASSERT_TRUE(Connect(program));
  program.dialogs.fileName = group.toStdString();
  auto& bar = *program.program.windows().main().findChild<QProgressBar*>("RzGroupBox6Bar");
  // Closed as the window manager closes it, a second into the exchange.
  QTimer::singleShot(1s, [&] { program.program.windows().main().close(); });
  // A program that did not end would run the whole exchange (20 s) first.
  QTimer::singleShot(30s, [] { QCoreApplication::exit(1); });
  program.Click("RzButton108");
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_LT(bar.value(), 100) << "ended before the exchange did";
}

// Eight band gains, then the window closed at once: the program ends once
// they have gone out, at the chain's pace, under the progress box.
TEST_F(WindowsEndToEnd, ClosingRightAfterEditsSendsThemFirst) {
  {
    StartedProgram program;
    ASSERT_TRUE(Connect(program));
    LinkController& link = program.program.link().controller();
    for (int band = 0; band < 8; ++band) {
      BandValues values = BandValuesOf(program.settings(), band);
      values.peqGainIndex = 100 + band;
      program.program.editor().SetBand(band, values);
    }
    auto& box = *program.program.windows().main().findChild<QWidget*>("RzGroupBox6");
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
      program.program.windows().main().close();
      boxShown = box.isVisible();
    });
    QTimer::singleShot(30s, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(link.Idle());
  }
  StartedProgram program;
  ASSERT_TRUE(Connect(program));
  for (int band = 0; band < 8; ++band)
    EXPECT_EQ(program.settings().bandPeqGainIndex[band], 100 + band);
  program.Click("RzButton1");
}

}  // namespace
}  // namespace korvel
