// Measuring in the windows: "Measure…" on an output's page, its box with the
// fake sound card, a result drawn and saved (or said unsaved), and "Align…"
// on the Delay page with its table and "Apply" as one step.

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <atomic>
#include <deque>

#include "measure_exchanges/measurer.h"
#include "measurements/measurement_file.h"
#include "support/fake_sound_card.h"
#include "support/memory_file_store.h"
#include "ui/editor_window/editor_window.h"
#include "ui/windows_fixture.h"

namespace korvel {
namespace {

// Channel numbers count the inputs first: 0 and 1 are In 1 and In 2, so Out 1 is channel 2 and an
// output's own number is its channel minus 1.
constexpr int kOut1 = 2, kOut2 = 3, kOut3 = 4;
const std::string kFolder = "/data/measurements";

// The fake card, told each time a stream starts: the sweep starts only once
// every mute has reached the processor, and an unpaced take may be recorded
// whole before the test's loop looks at the processor again.
class StartingCard : public FakeSoundCard {
 public:
  // Does nothing by default, so Start can call it without a check; the fixture replaces it to note
  // which output is heard.
  std::function<void()> starting = [] {};
  Result<> Start(const StreamSettings& settings, DuplexProcess process,
                 std::function<void(std::string)> onFault) override {
    // Must come before the base Start: once the stream is going, Room may be asked for frames, and
    // it reads the value this call sets.
    starting();
    return FakeSoundCard::Start(settings, std::move(process), std::move(onFault));
  }
};

// Joins the windows, the measurer and the fake card into one loop. What the windows play comes
// back through Room with a delay that depends on which output is unmuted in the engine, so a test
// can predict the arrival times that a measurement should find.
class MeasureThroughTheWindows : public WindowsRig {
 protected:
  MeasureThroughTheWindows() {
    // Zero leaves the stream unpaced, so a take does not last as long as its sweep would; the
    // cancel test sets 1 to get real time back.
    card.speed = 0;
    // The mutes are read here, once per stream, rather than in Room, since they may be restored
    // while recorded frames are still being worked on.
    card.starting = [this] { sounding = SoundingOutput(); };
    card.room = [this](const float* played, float* heard, std::size_t frames,
                       const StreamSettings& stream) { Room(played, heard, frames, stream); };
    windows.AttachFiles(files);
    windows.editor().AttachMeasuring(measurer, card, kFolder);
    // Keeps the sweeps short. It is set before a box is opened, because the box shows these
    // choices; the test of the defaults puts them back first.
    windows.editor().measureChoices().seconds = 1;
  }

  // The one output the processor leaves unmuted, else Out 1.
  int SoundingOutput() const {
    int unmuted = 0, count = 0;
    for (int channel = kOut1; channel <= kOut3; ++channel) {
      // The comma makes both assignments one statement under the if. With Out 1 and Out 3 muted,
      // unmuted ends as 3 and count as 1.
      if (!engine.settings().mute[channel]) unmuted = channel, ++count;
    }
    // With none or several unmuted there is no single answer, as when the outputs are not measured
    // alone, so the delay of Out 1 is used.
    return count == 1 ? unmuted : kOut1;
  }

  // Each output sounds later than the one before by its own delay, as
  // drivers at different distances do; what sounds is fixed when the stream
  // starts.
  void Room(const float* played, float* heard, std::size_t frames, const StreamSettings& stream) {
    // The clamp keeps the index within the three entries. For Out 2, channel 3, the index is 1 and
    // the sound is 96 frames late.
    const int late = extraFrames[std::clamp(sounding.load(), kOut1, kOut3) - kOut1];
    for (std::size_t i = 0; i < frames; ++i) {
      // Only the first playback channel of each interleaved frame is heard.
      line.push_back(played[i * stream.playbackChannels]);
      while (line.size() > kLine) line.pop_front();
      // The newest sample sits at kLine - 1. A delay of 96 therefore reads index 415, the sample
      // pushed 96 frames earlier; a delay must stay below kLine.
      const float sample = line[kLine - 1 - late];
      // Every capture channel gets the same sample, so a second input recorded as the loopback
      // reference hears just what the first one does.
      std::fill_n(heard + i * stream.captureChannels, stream.captureChannels, sample);
    }
  }

  // Runs the link's time and the windows' events until the condition holds.
  bool RunUntil(const std::function<bool()>& condition) {
    // Measures real time, while clock is the simulated one, so a condition that never comes true
    // ends in a failed test and not in a hang.
    QElapsedTimer real;
    real.start();
    while (!condition()) {
      if (real.elapsed() > 30000) return false;
      // Each turn moves the simulated time on by 20 ms however long the turn really took. The
      // events are handled afterwards, so the windows can react before the condition is tried
      // again.
      clock.AdvanceBy(20ms);
      QCoreApplication::processEvents();
    }
    return true;
  }

  // Goes the way a user does: the output's page first, then Ctrl+Shift+M, which acts on the page
  // that is open. The window is made active beforehand so that the shortcut reaches it.
  QDialog& OpenMeasureBox(int channel) {
    windows.editor().OpenChannelPage(channel);
    QApplication::setActiveWindow(&windows.editor());
    QTest::keyClick(&windows.editor(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    // Channel 3 gives "Out2MeasureBox"; each output has a box of its own, so two can be open
    // together.
    const QString name = QStringLiteral("Out%1MeasureBox").arg(channel - 1);
    auto* box = windows.editor().findChild<QDialog*>(name);
    EXPECT_TRUE(box != nullptr && box->isVisible()) << name.toStdString();
    return *box;
  }

  // Finds a child by its object name within one box, since the boxes of different outputs use the
  // same names for their parts.
  template <class Widget>
  Widget& In(QDialog& box, const char* name) {
    auto* widget = box.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  QString Said(QDialog& box, const char* label = "MeasureResult") {
    return In<QLabel>(box, label).text();
  }

  static constexpr std::size_t kLine = 512;
  // Indexed by channel minus kOut1. At 48 frames to a millisecond, Out 2 is 2 ms and Out 3 is 1 ms
  // later than Out 1.
  std::array<int, 3> extraFrames{0, 96, 48};
  std::atomic<int> sounding{kOut1};
  // Filled with silence from the start, so Room can index it on the very first frame; each push is
  // followed by a pop that brings it back to kLine samples.
  std::deque<float> line = std::deque<float>(kLine, 0.0f);
  MemoryFileStore files;
  StartingCard card;
  // Declared after card, which it is built from: members are constructed in this order and
  // destroyed in reverse, so the card outlives the measurer.
  Measurer measurer{link, editor, card, clock};
};

TEST_F(MeasureThroughTheWindows, AnOutputsBoxStartsAtTheDefaultsAndKeepsToTheLimits) {
  windows.editor().OpenChannelPage(1);
  QApplication::setActiveWindow(&windows.editor());
  EXPECT_EQ(windows.editor().findChild<QWidget*>("In2MeasureButton"), nullptr);
  QTest::keyClick(&windows.editor(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(windows.editor().findChild<QDialog*>("In2MeasureBox"), nullptr) << "inputs have none";

  // Undoes the one-second length set by the fixture, so that the box opens with the real defaults,
  // among them a length of 5.
  windows.editor().measureChoices() = MeasureChoices{};
  QDialog& box = OpenMeasureBox(kOut2);
  EXPECT_EQ(box.windowTitle(), "Measure Out 2");
  EXPECT_EQ(In<QComboBox>(box, "Playback").currentText(), "Fake sound card");
  EXPECT_EQ(In<QComboBox>(box, "Capture").currentText(), "Fake sound card");
  EXPECT_EQ(In<QLineEdit>(box, "Level").text(), "-20");
  EXPECT_EQ(In<QComboBox>(box, "Length").currentText(), "5");
  EXPECT_EQ(In<QComboBox>(box, "Length").count(), 10);
  EXPECT_EQ(In<QComboBox>(box, "Averages").currentText(), "1");
  EXPECT_EQ(In<QComboBox>(box, "Averages").count(), 8);
  EXPECT_EQ(In<QComboBox>(box, "Smoothing").currentText(), "None");
  EXPECT_TRUE(In<QCheckBox>(box, "MeasureAlone").isChecked());
  EXPECT_EQ(In<QLabel>(box, "CalibrationFile").text(), "none");
  EXPECT_TRUE(In<QPushButton>(box, "MeasureRun").isEnabled());
  EXPECT_FALSE(In<QCheckBox>(box, "Loopback").isChecked());
  EXPECT_TRUE(In<QCheckBox>(box, "Loopback").isEnabled()) << "the fake has two inputs";

  const struct {
    const char* level;
    bool asked;
    const char* said;
  } kCases[] = {
      {"loud", false, "The level is not a number."},
      {"3", false, "The sweep's level must be -60 to 0 dBFS, not 3 dBFS."},
      {"-3", true, ""},  // answered "No"
  };
  // The first two levels are refused before any question is asked. -3 is within the limits but
  // loud enough to need a confirmation, and the refusal leaves the result text empty. In none of
  // the cases may the card start.
  for (const auto& c : kCases) {
    // Cleared per case, so the count belongs to this level alone; the question asked for -3 is
    // still there after the loop.
    dialogs.questions.clear();
    In<QLineEdit>(box, "Level").setText(c.level);
    QTest::mouseClick(&In<QPushButton>(box, "MeasureRun"), Qt::LeftButton);
    EXPECT_EQ(Said(box), c.said) << c.level;
    EXPECT_EQ(dialogs.questions.size(), c.asked ? 1u : 0u) << c.level;
    EXPECT_FALSE(card.started.has_value()) << c.level;
  }
  EXPECT_NE(dialogs.questions.front().second.find("-3 dBFS, louder than -6 dBFS"),
            std::string::npos);

  // A damaged calibration file is said, and not taken.
  files.files["/m/mic.txt"] = "frequency\tlevel\nnot numbers\n";
  dialogs.fileName = "/m/mic.txt";
  QTest::mouseClick(&In<QPushButton>(box, "ChooseCalibration"), Qt::LeftButton);
  EXPECT_TRUE(Said(box).startsWith("mic.txt: ")) << Said(box).toStdString();
  EXPECT_EQ(In<QLabel>(box, "CalibrationFile").text(), "none");
  EXPECT_FALSE(In<QPushButton>(box, "ClearCalibration").isEnabled());

  // The choices stay for next time.
  In<QLineEdit>(box, "Level").setText("-30");
  // The list starts at 1, so index 2 is kept as 3 averages, whereas the smoothing below is kept as
  // the index itself.
  In<QComboBox>(box, "Averages").setCurrentIndex(2);
  In<QComboBox>(box, "Smoothing").setCurrentIndex(3);
  In<QCheckBox>(box, "MeasureAlone").setChecked(false);
  // With nothing running, Cancel closes the box; during a measurement it stops the sweep and the
  // box stays open.
  QTest::mouseClick(&In<QPushButton>(box, "MeasureCancel"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  const MeasureChoices& kept = windows.editor().measureChoices();
  EXPECT_EQ(kept.level, "-30");
  EXPECT_EQ(kept.averages, 3);
  EXPECT_EQ(kept.smoothing, 3);
  EXPECT_FALSE(kept.alone);
  EXPECT_EQ(kept.playbackId, "fake");
}

TEST_F(MeasureThroughTheWindows, NoSoundCardIsSaidInWordsAndNothingCanStart) {
  const struct {
    bool noSoundSystem;
    std::vector<SoundDevice> devices;
    const char* said;
  } kCases[] = {
      {true, {}, "No sound card: No sound system is running."},
      {false, {}, "No sound card to play the sweep on was found."},
      {false,
       {{"mic", "USB microphone", 1, 0, true, false}},
       "No sound card to play the sweep on was found."},
      {false, {{"dac", "USB DAC", 0, 2, false, true}}, "No sound card to record from was found."},
  };
  // The box is opened anew for each case and must show the devices as they are at that moment.
  // When neither kind is found, the missing playback card is the one named.
  for (const auto& c : kCases) {
    card.noSoundSystem = c.noSoundSystem;
    card.devices = c.devices;
    QDialog& box = OpenMeasureBox(kOut1);
    EXPECT_EQ(Said(box), c.said);
    EXPECT_FALSE(In<QPushButton>(box, "MeasureRun").isEnabled()) << c.said;
    box.hide();
  }
  // A microphone of one input has no second for a loopback reference.
  card.noSoundSystem = false;
  card.devices = {{"mic", "USB microphone", 1, 0, true, false},
                  {"dac", "USB DAC", 0, 2, false, true}};
  QDialog& box = OpenMeasureBox(kOut1);
  EXPECT_TRUE(In<QPushButton>(box, "MeasureRun").isEnabled());
  EXPECT_FALSE(In<QCheckBox>(box, "Loopback").isEnabled());
}

TEST_F(MeasureThroughTheWindows, AMeasurementIsDrawnUnderTheCurveAndSavedWithItsHeader) {
  ASSERT_TRUE(ConnectToProcessor());
  QDialog& box = OpenMeasureBox(kOut2);
  EXPECT_FALSE(Find<QPushButton>("Out2FitButton").isEnabled());
  QTest::mouseClick(&In<QPushButton>(box, "MeasureRun"), Qt::LeftButton);
  EXPECT_EQ(Said(box), "Measuring Out 2\u2026");
  // Checked before the waiting below, which takes the button's return to enabled as the end of the
  // run.
  EXPECT_FALSE(In<QPushButton>(box, "MeasureRun").isEnabled());
  EXPECT_TRUE(RunUntil([&] { return Find<QWidget>("RzGroupBox6").isVisible(); }));
  EXPECT_EQ(Find<QLabel>("RzGroupBox6Caption").text(), "Please wait, measuring Out 2.");
  EXPECT_TRUE(In<QWidget>(box, "MeasureProgress").isVisible()) << "the box shows it too";
  ASSERT_TRUE(RunUntil([&] { return In<QPushButton>(box, "MeasureRun").isEnabled(); }));
  ASSERT_TRUE(Said(box).startsWith("Drawn and saved as Out2_")) << Said(box).toStdString();

  const std::string& file = session.MeasurementFile(kOut2);
  ASSERT_TRUE(file.starts_with(kFolder + "/Out2_")) << file;
  ASSERT_TRUE(files.files.contains(file));
  EXPECT_EQ(files.files[file].front(), '*') << "the header says how it was made";
  // What was written must also be readable by the program's own parser, header included.
  EXPECT_TRUE(ParseMeasurement(files.files[file]).ok());
  EXPECT_FALSE(session.graph().measured[kOut2].empty());
  EXPECT_TRUE(Find<QPushButton>("Out2FitButton").isEnabled());
  EXPECT_TRUE(Find<QLabel>("Out2MeasurementFile").text().startsWith("Out2_"));
  EXPECT_FALSE(session.editor().history().canUndo()) << "a measurement is no edit";
  EXPECT_FALSE(Find<QWidget>("RzGroupBox6").isVisible());
  EXPECT_FALSE(In<QWidget>(box, "MeasureProgress").isVisible());
  // The processor gets its settings over the link in simulated time, so the clock has to move on
  // before the engine can match the settings again.
  clock.AdvanceBy(10s);
  EXPECT_EQ(engine.settings(), settings) << "the mutes restored";

  // A full disk: said, nothing drawn, nothing half there. The loopback
  // reference records the second input too.
  In<QCheckBox>(box, "Loopback").setChecked(true);
  files.unwritable.insert(kFolder);
  // A copy of the whole store, so that the comparison after the failed save would also catch a
  // partly written or stray file.
  const auto filesBefore = files.files;
  QTest::mouseClick(&In<QPushButton>(box, "MeasureRun"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil([&] { return In<QPushButton>(box, "MeasureRun").isEnabled(); }));
  EXPECT_TRUE(Said(box).startsWith("The measurement was not saved: "));
  EXPECT_TRUE(Said(box).endsWith("Nothing was drawn."));
  EXPECT_EQ(files.files, filesBefore);
  EXPECT_EQ(session.MeasurementFile(kOut2), file) << "the last one stays";
  EXPECT_EQ(card.started->captureChannels, 2);
}

TEST_F(MeasureThroughTheWindows, CancelStopsTheSweepAndTheMutesComeBack) {
  ASSERT_TRUE(ConnectToProcessor());
  card.speed = 1;  // a sweep of real time, to be cancelled
  // Ten seconds at real speed leaves ample time to click in both boxes while the sweep is still
  // playing.
  windows.editor().measureChoices().seconds = 10;
  QDialog& other = OpenMeasureBox(kOut3);
  QDialog& box = OpenMeasureBox(kOut1);
  QTest::mouseClick(&In<QPushButton>(box, "MeasureRun"), Qt::LeftButton);
  // Waits for the stream itself and not just for the run to begin, so that Cancel meets a sweep
  // that is sounding.
  ASSERT_TRUE(RunUntil([&] { return card.Running(); }));
  // One sound card: another output's box waits for this one.
  QTest::mouseClick(&In<QPushButton>(other, "MeasureRun"), Qt::LeftButton);
  EXPECT_EQ(Said(other), "Another measurement is running: wait for it, or cancel it in its box.");
  QTest::mouseClick(&In<QPushButton>(box, "MeasureCancel"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil([&] { return In<QPushButton>(box, "MeasureRun").isEnabled(); }));
  EXPECT_TRUE(box.isVisible());
  EXPECT_TRUE(Said(box).startsWith("The measurement was cancelled.")) << Said(box).toStdString();
  EXPECT_TRUE(session.MeasurementFile(kOut1).empty());
  clock.AdvanceBy(10s);
  EXPECT_EQ(engine.settings(), settings);
  // The pages must be usable again after a cancelled run, not only after a finished one.
  EXPECT_TRUE(Find<QWidget>("PageControl").isEnabled());
}

TEST_F(MeasureThroughTheWindows, AlignProposesTheDelaysAndApplyIsOneUndoableStep) {
  ASSERT_TRUE(ConnectToProcessor());
  windows.editor().OpenDelayPage();
  Click("AlignButton");
  auto* found = windows.editor().findChild<QDialog*>("AlignBox");
  ASSERT_TRUE(found != nullptr && found->isVisible());
  QDialog& box = *found;
  EXPECT_TRUE(In<QCheckBox>(box, "AlignOut1").isChecked());
  EXPECT_TRUE(In<QCheckBox>(box, "AlignOut3").isChecked());
  // isVisibleTo asks whether the tick box was itself hidden, whatever the state of the box around
  // it.
  EXPECT_FALSE(In<QCheckBox>(box, "AlignOut4").isVisibleTo(&box)) << "Out 4 is hidden";
  // A copy, compared three times: after measuring, as the base of the applied delays, and after
  // the undo.
  const DspSettings before = settings;
  QTest::mouseClick(&In<QPushButton>(box, "AlignRun"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil([&] { return In<QPushButton>(box, "AlignRun").isEnabled(); }));
  ASSERT_TRUE(In<QPushButton>(box, "AlignApply").isEnabled())
      << Said(box, "AlignResult").toStdString();
  EXPECT_EQ(settings, before) << "nothing changes before Apply";

  // Out 2 arrives last, 2 ms after Out 1 and 1 ms after Out 3.
  const struct {
    const char* output;
    const char* change;
  } kRows[] = {{"Out 1", "+1.995 ms"}, {"Out 2", "0.000 ms"}, {"Out 3", "+1.008 ms"}};
  // The labels are numbered from 1, one row for each measured output; the fourth row, checked
  // after the loop, stays empty.
  for (std::size_t row = 0; row < std::size(kRows); ++row) {
    const std::string n = std::to_string(row + 1);
    EXPECT_EQ(In<QLabel>(box, ("AlignOutput" + n).c_str()).text(), kRows[row].output);
    EXPECT_EQ(In<QLabel>(box, ("AlignChange" + n).c_str()).text(), kRows[row].change) << n;
    EXPECT_TRUE(In<QLabel>(box, ("AlignArrival" + n).c_str()).text().endsWith(" ms"));
    EXPECT_TRUE(In<QLabel>(box, ("AlignDistance" + n).c_str()).text().endsWith(" m"));
  }
  EXPECT_TRUE(In<QLabel>(box, "AlignOutput4").text().isEmpty());

  QTest::mouseClick(&In<QPushButton>(box, "AlignApply"), Qt::LeftButton);
  // A delay step is 0.021 ms. The 2 ms that Out 1 needs are 95.2 steps, rounded to 95, or 1.995
  // ms; the 1 ms of Out 3 is 47.6 steps, rounded to 48, or 1.008 ms. Out 2 arrives last and needs
  // none.
  EXPECT_EQ(settings.delaySteps[kOut1], before.delaySteps[kOut1] + 95);
  EXPECT_EQ(settings.delaySteps[kOut3], before.delaySteps[kOut3] + 48);
  EXPECT_EQ(Find<QLabel>("AALabel17").text(), "1.995 ms") << "Out 1's delay shown";
  EXPECT_EQ(session.editor().history().undoName(), "Align delays");
  clock.AdvanceBy(10s);  // the restored mutes and the delays, a group at a time
  EXPECT_EQ(engine.settings(), settings);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(settings, before) << "one step undoes the whole alignment";
  EXPECT_EQ(Find<QLabel>("AALabel17").text(), "0.000 ms");
  // Nothing is left to undo, so neither the measuring nor its temporary mutes went into the
  // history.
  EXPECT_FALSE(session.editor().history().canUndo());
  // The undone delays have to travel to the processor as well, which again takes simulated time.
  clock.AdvanceBy(10s);
  EXPECT_EQ(engine.settings(), before);
  QTest::mouseClick(&In<QPushButton>(box, "AlignClose"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace korvel
