// The fit in the windows: "Fit…" on a channel page with a measurement, the
// box beside it, "measured + fit" on the graph, "Apply" as one step that
// reaches the processor band by band, "Cancel", and the choices kept.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "eq/graph/graph_colours.h"
#include "fitting/channel_fit.h"
#include "measurements/measurement_file.h"
#include "support/memory_file_store.h"
#include "support/sample_files.h"
#include "ui/editor_window/editor_window.h"
#include "ui/windows_fixture.h"

namespace korvel {
namespace {

constexpr int kOut2 = 3;

// Both tests start from OpenBox and then work on the box it returns through In and Fit. The two
// sample measurements are put in the memory store before the windows get it.
class FitThroughTheWindows : public WindowsRig {
 protected:
  FitThroughTheWindows() {
    files.files["/m/room.txt"] = SampleText("room-measurement.txt");
    files.files["/m/woofer.frd"] = SampleText("woofer-nearfield.frd");
    windows.AttachFiles(files);
  }

  // Out 2's page with the room measurement, and its fit box open.
  QDialog& OpenBox() {
    Click("RzButton44");
    QApplication::setActiveWindow(&windows.editor());
    EXPECT_FALSE(Find<QPushButton>("Out2FitButton").isEnabled()) << "no measurement yet";
    // Set before the click, since the button asks the dialogs for a file name while the click is
    // being handled.
    dialogs.fileName = "/m/room.txt";
    Click("Out2MeasurementButton");
    EXPECT_TRUE(Find<QPushButton>("Out2FitButton").isEnabled());
    QTest::keyClick(&windows.editor(), Qt::Key_F, Qt::ControlModifier);
    // The second test keeps using this reference after Cancel and reopening, so closing the box
    // must hide it, not delete it.
    auto* box = windows.editor().findChild<QDialog*>("Out2FitBox");
    EXPECT_TRUE(box != nullptr && box->isVisible());
    return *box;
  }

  template <class Widget>
  Widget& In(QDialog& box, const char* name) {
    auto* widget = box.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  // "Fit", and the fit's thread until its answer is shown.
  void Fit(QDialog& box) {
    QTest::mouseClick(&In<QPushButton>(box, "FitRun"), Qt::LeftButton);
    auto& result = In<QLabel>(box, "FitResult");
    // The fit runs on its own thread, so the wait keeps processing events until the run button is
    // enabled again, for at most 5 seconds. Refused input ends the same way, with its message in
    // the result label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return In<QPushButton>(box, "FitRun").isEnabled(); }, 5000));
    EXPECT_FALSE(result.text().isEmpty());
  }

  MemoryFileStore files;
};

TEST_F(FitThroughTheWindows, AppliedTheFitIsOneStepThatReachesTheProcessor) {
  ASSERT_TRUE(ConnectToProcessor());
  QDialog& box = OpenBox();
  EXPECT_EQ(box.windowTitle(), "Fit Out 2");
  // Taken from the engine, this copy serves twice: as the window's settings until Apply, and as
  // what the processor must hold again after Undo.
  const DspSettings before = engine.settings();
  Fit(box);
  EXPECT_TRUE(In<QLabel>(box, "FitResult").text().startsWith("Error 4.04 dB before, "))
      << In<QLabel>(box, "FitResult").text().toStdString();
  ASSERT_TRUE(In<QPushButton>(box, "FitApply").isEnabled());
  EXPECT_FALSE(session.graph().fitted[kOut2].empty());
  EXPECT_TRUE(Find<QWidget>("MeasurementKey").accessibleName().contains("measured + fit"));
  int green = 0;
  // Counts exact matches of the curve's colour over 889 columns by 207 rows. More than 200 are
  // required, so a few stray pixels are not enough.
  for (int x = 42; x <= 930; ++x) {
    for (int y = 18; y < 225; ++y) {
      const QColor c = PlotPixel(x, y);
      green += c == QColor(kFittedCurve.red, kFittedCurve.green, kFittedCurve.blue);
    }
  }
  EXPECT_GT(green, 200) << "\"measured + fit\" is drawn";
  EXPECT_EQ(settings, before) << "nothing changes before Apply";

  QTest::mouseClick(&In<QPushButton>(box, "FitApply"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(session.graph().fitted[kOut2].empty());
  // The expected settings come from running the same fit directly on the earlier settings. The box
  // must therefore pass on the defaults of FitRequest when no choice has been touched.
  FitRequest request;
  request.channel = kOut2;
  request.positions = {*ParseMeasurement(SampleText("room-measurement.txt"))};
  DspSettings expected = before;
  ApplyChannelFit(*FitChannel(request, before), expected);
  EXPECT_EQ(settings, expected);
  EXPECT_EQ(session.editor().history().undoName(), "Fit Out 2");
  clock.AdvanceBy(10s);  // the send chain, a band at a time
  EXPECT_EQ(engine.settings(), expected);

  // One Undo has to take back the whole fit. The engine follows only as the clock advances, so
  // time must pass again before the comparison.
  ASSERT_TRUE(session.Undo());
  clock.AdvanceBy(10s);
  EXPECT_EQ(engine.settings(), before);
}

TEST_F(FitThroughTheWindows, CancelLeavesEverythingAndTheChoicesStay) {
  QDialog& box = OpenBox();
  const DspSettings before = settings;
  // A bad number is reported when the fit is run: the message names the field, and Apply stays
  // disabled.
  In<QLineEdit>(box, "FitHigh").setText("lots");
  Fit(box);
  EXPECT_EQ(In<QLabel>(box, "FitResult").text(), "The range's high end is not a number.");
  EXPECT_FALSE(In<QPushButton>(box, "FitApply").isEnabled());

  // An empty end of the range is accepted, unlike "lots": the next fit gives an error figure
  // instead of a complaint.
  In<QLineEdit>(box, "FitHigh").setText("");
  In<QLineEdit>(box, "FitMaxBoost").setText("3");
  In<QCheckBox>(box, "FitBand8").setChecked(false);
  dialogs.fileName = "/m/woofer.frd";
  QTest::mouseClick(&In<QPushButton>(box, "FitAddPosition"), Qt::LeftButton);
  EXPECT_EQ(In<QLabel>(box, "FitPositions").toolTip(), "room.txt, woofer.frd");
  EXPECT_TRUE(In<QPushButton>(box, "FitClearPositions").isEnabled());
  Fit(box);
  EXPECT_TRUE(In<QLabel>(box, "FitResult").text().startsWith("Error ")) << "two positions";
  QTest::mouseClick(&In<QPushButton>(box, "FitCancel"), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(session.graph().fitted[kOut2].empty());
  // The finished fit was only a proposal, so cancelling it leaves the settings equal and adds
  // nothing to undo.
  EXPECT_EQ(settings, before);
  EXPECT_FALSE(session.editor().history().canUndo());
  EXPECT_TRUE(NothingRaised());

  const FitChoices& kept = windows.editor().fitChoices(kOut2);
  EXPECT_EQ(kept.maxBoost, "3");
  // The box numbers its bands from 1 and the array from 0, so FitBand8 is bands[7].
  EXPECT_FALSE(kept.bands[7]);
  // Only the added file is kept here, by its full path. The tooltip also lists room.txt, the
  // channel's own measurement, and shows file names alone.
  EXPECT_EQ(kept.positions, std::vector<std::string>{"/m/woofer.frd"});
  QTest::keyClick(&windows.editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(In<QLineEdit>(box, "FitMaxBoost").text(), "3");
  EXPECT_FALSE(In<QCheckBox>(box, "FitBand8").isChecked());
  // Clearing removes the added positions but not the channel's own measurement, and the kept
  // choices change at once, without another fit.
  QTest::mouseClick(&In<QPushButton>(box, "FitClearPositions"), Qt::LeftButton);
  EXPECT_EQ(In<QLabel>(box, "FitPositions").toolTip(), "room.txt");
  EXPECT_TRUE(windows.editor().fitChoices(kOut2).positions.empty());

  // Another measurement: the fit proposed for the one before goes.
  Fit(box);
  // Apply has to be enabled first, or finding it disabled after the new measurement would prove
  // nothing.
  ASSERT_TRUE(In<QPushButton>(box, "FitApply").isEnabled());
  dialogs.fileName = "/m/woofer.frd";
  Click("Out2MeasurementButton");
  EXPECT_FALSE(In<QPushButton>(box, "FitApply").isEnabled());
  EXPECT_TRUE(session.graph().fitted[kOut2].empty());
  EXPECT_EQ(In<QLabel>(box, "FitPositions").toolTip(), "woofer.frd");
  Click("Out2ClearMeasurementButton");
  EXPECT_FALSE(box.isVisible()) << "nothing left to fit";
  QTest::keyClick(&windows.editor(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(box.isVisible()) << "Ctrl+F needs a measurement";
  dialogs.fileName = "/m/room.txt";
  Click("Out2MeasurementButton");
  QTest::keyClick(&windows.editor(), Qt::Key_F, Qt::ControlModifier);
  // The box must be open again at this point, otherwise the check after hiding the editor would
  // pass by itself.
  ASSERT_TRUE(box.isVisible());
  windows.editor().hide();
  EXPECT_FALSE(box.isVisible()) << "the box goes with the editor window";
}

}  // namespace
}  // namespace korvel
