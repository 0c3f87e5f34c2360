// Filter files and measurements through the windows: the channel pages'
// buttons and keys, a file dropped on the page or the graph, what reaches
// the simulated processor and what the graph shows.

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QUrl>

#include "eq/graph/graph_colours.h"
#include "eq/graph/graph_geometry.h"
#include "filter_files/filter_file.h"
#include "filter_files/filter_import.h"
#include "support/memory_file_store.h"
#include "support/sample_files.h"
#include "ui/graph/graph_widget.h"
#include "ui/windows_fixture.h"

namespace korvel {
namespace {

constexpr int kOut2 = 3;

class ChannelFilesThroughTheWindows : public WindowsRig {
 protected:
  ChannelFilesThroughTheWindows() {
    files.files["/m/apo-config.txt"] = SampleText("apo-config.txt");
    files.files["/m/room.txt"] = SampleText("room-measurement.txt");
    // +10 dB up to 199 Hz, 0 dB (the normalisation's points) from 200 Hz.
    files.files["/m/flat.frd"] = "* a step\r\n10\t10\r\n199\t10\r\n200\t0\r\n30000\t0\r\n";
    files.files["/m/damaged.txt"] = "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\nFilter 2: ON PK\n";
    windows.AttachFiles(files);
  }

  // The editor window on Out 2's page, active, as its "EQ" button leaves it.
  void OpenOut2() {
    Click("RzButton44");
    QApplication::setActiveWindow(&windows.editor());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.editor()));
  }

  void Drop(QWidget& on, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at = on.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&on, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&on, &drop);
  }

  // Pixels of the colour in the plot's row, between two columns.
  int Count(Rgb colour, int row, int from = 42, int to = 930) {
    int n = 0;
    for (int x = from; x <= to; ++x) {
      const QColor c = PlotPixel(x, row);
      n += c.red() == colour.red && c.green() == colour.green && c.blue() == colour.blue;
    }
    return n;
  }

  MemoryFileStore files;
};

TEST_F(ChannelFilesThroughTheWindows, AnImportReachesTheProcessorAsOneStepOfThatChannel) {
  ASSERT_TRUE(ConnectToProcessor());
  OpenOut2();
  const DspSettings before = engine.settings();
  dialogs.fileName = "/m/apo-config.txt";
  QTest::keyClick(&windows.editor(), Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs[0].second, "Filter files");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with("The filters of apo-config.txt in Out 2:\n"))
      << dialogs.messages[0];
  EXPECT_NE(dialogs.messages[0].find("Preamp: -4.5 dB → Out 2 gain -4.5 dB"), std::string::npos);
  // The fields and the gain slider show it at once.
  EXPECT_EQ(Find<QLineEdit>("RzEdit19").text(), "38.3");
  EXPECT_EQ(Find<QLineEdit>("RzEdit79").text(), "24.8");
  windows.editor().OpenGainPage();
  EXPECT_EQ(Find<QSlider>("RzTrackBar7").value(), 75);

  clock.AdvanceBy(5s);  // the send chain, a message at a time
  DspSettings expected = before;
  ASSERT_TRUE(ImportFilterFile(*ParseFilterFile(SampleText("apo-config.txt")), kOut2, expected));
  EXPECT_EQ(engine.settings(), expected) << "Out 2 as imported, the rest as it was";
  EXPECT_NE(expected, before);

  // One step: undone, the processor has the channel back.
  ASSERT_TRUE(session.Undo());
  clock.AdvanceBy(5s);
  EXPECT_EQ(engine.settings(), before);
  EXPECT_EQ(Find<QLineEdit>("RzEdit19").text(), "19.7");
}

TEST_F(ChannelFilesThroughTheWindows, ADamagedFileChangesNothingAndNamesTheLine) {
  OpenOut2();
  const DspSettings before = settings;
  dialogs.fileName = "/m/damaged.txt";
  Click("Out2ImportButton");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "damaged.txt: line 2: Filter 2: PK without frequency\nNothing was changed.");
  EXPECT_EQ(settings, before);
  EXPECT_TRUE(NothingRaised());
  EXPECT_FALSE(session.history().canUndo());

  dialogs.fileName = "/m/missing.txt";
  Click("Out2MeasurementButton");
  EXPECT_EQ(dialogs.messages.back(), "The file could not be read: No such file or directory");
  dialogs.fileName = "/m/damaged.txt";
  Click("Out2MeasurementButton");
  EXPECT_EQ(dialogs.messages.back(),
            "damaged.txt: line 1: not a comment and not frequency and level: \"Filter 1: ON PK "
            "Fc 100 Hz Gain 1 dB Q 1\"\nThe measurement was not loaded.");
  EXPECT_TRUE(session.graph().measured[kOut2].empty());
}

// Dotted at +10 dB below 200 Hz, dashed at +10 dB plus the channel's level,
// which follows every edit.
TEST_F(ChannelFilesThroughTheWindows, AMeasurementIsDrawnWithTheKeyFollowsEditsAndIsCleared) {
  OpenOut2();
  dialogs.fileName = "/m/flat.frd";
  QTest::keyClick(&windows.editor(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fileDialogs.back().second, "Measurement files");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(session.MeasurementFile(kOut2), "/m/flat.frd");
  EXPECT_EQ(Find<QLabel>("Out2MeasurementFile").text(), "flat.frd");
  EXPECT_TRUE(Find<QPushButton>("Out2ClearMeasurementButton").isEnabled());
  EXPECT_TRUE(Find<QWidget>("MeasurementKey").isVisibleTo(&windows.main()));
  const int row = LevelRow(kGraphGeometry, 10.0);
  // Out 2 flat: the dashes cover some of the dots.
  EXPECT_GT(Count(kMeasuredCurve, row), 40);
  EXPECT_GT(Count(kCorrectedCurve, row), 100);

  // Out 2's gain to -6 dB: the dashed line moves down with it.
  windows.editor().OpenGainPage();
  Find<QSlider>("RzTrackBar7").setValue(60);
  Click("RzButton44");  // back to Out 2's picture
  EXPECT_GT(Count(kMeasuredCurve, row), 100);
  EXPECT_EQ(Count(kCorrectedCurve, row), 0);
  EXPECT_GT(Count(kCorrectedCurve, LevelRow(kGraphGeometry, 4.0)), 100);

  Click("Out2ClearMeasurementButton");
  EXPECT_EQ(Count(kMeasuredCurve, row), 0);
  EXPECT_FALSE(Find<QWidget>("MeasurementKey").isVisibleTo(&windows.main()));
  EXPECT_FALSE(Find<QPushButton>("Out2ClearMeasurementButton").isEnabled());
  EXPECT_EQ(session.MeasurementFile(kOut2), "");
}

TEST_F(ChannelFilesThroughTheWindows, AFileDroppedOnThePageOrTheGraphGoesToTheShownChannel) {
  OpenOut2();
  Drop(Find<QWidget>("Out2Page"), "/m/flat.frd");
  EXPECT_EQ(session.MeasurementFile(kOut2), "/m/flat.frd");
  Drop(Find<QWidget>("RzEdit19"), "/m/room.txt");  // on a field
  EXPECT_EQ(session.MeasurementFile(kOut2), "/m/room.txt");
  EXPECT_EQ(Find<QLineEdit>("RzEdit19").text(), "19.7") << "the path is no text for the field";
  Drop(windows.main().graphPanel().plot(), "/m/apo-config.txt");
  EXPECT_EQ(settings.gainIndex[kOut2], 75) << "a filter file is imported";
  EXPECT_EQ(dialogs.messages.size(), 1u);

  // While a filter reset runs, neither the keys nor the graph take a file.
  dialogs.answerYes = true;
  Click("RzButton17");
  const std::size_t asked = dialogs.fileDialogs.size();
  QTest::keyClick(&windows.editor(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fileDialogs.size(), asked);
  clock.AdvanceBy(7s);
  QTest::keyClick(&windows.editor(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(dialogs.fileDialogs.size(), asked + 1) << "after the reset";

  // With the editor window closed the graph shows every channel and takes
  // no file.
  windows.editor().hide();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/m/room.txt")});
  QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&windows.main().graphPanel().plot(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
}  // namespace korvel
