#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editing/field_editor.h"
#include "editing/filter_reset.h"
#include "editing/point_drag.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "ui/editor_window/align_box.h"
#include "ui/editor_window/channel_file_actions.h"
#include "ui/editor_window/fit_box.h"
#include "ui/editor_window/measure_box.h"
#include "ui/editor_window/measure_choices.h"
#include "ui/editor_window/measuring_parts.h"

class QGroupBox;
class QProgressBar;
class QTabWidget;

namespace korvel {

class ChannelPage;
class Clock;
class Dialogs;
class EditingSession;
class GraphMouseHandler;
class GraphWidget;
class LazyPage;
class LimitersPage;
class MixerPage;
class NumericFieldEvents;
class SliderPage;

// TForm5, the window in which every value is edited: the pages "Mixer",
// "Gain", " Delay ", "Limiters" and one page per channel. It is created
// hidden and kept to the end; while it is shown the plot follows its page.
class EditorWindow : public QDialog {
 public:
  // Timer5 of the filter reset runs on the clock; its question is asked in
  // a Yes/No box of the dialogs.
  EditorWindow(EditingSession& session, Clock& clock, Dialogs& dialogs, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // The strip buttons, each with the actions in the order the strip's
  // table gives.
  void OpenGainPage();                // show; select "Gain"
  void OpenDelayPage();               // select " Delay "; show
  void OpenMixerPage();               // select "Mixer"; show
  void OpenLimitersPage();            // select "Limiters"; show
  void OpenChannelPage(int channel);  // show; choose the channel; select its page

  // The page shown first makes its controls before the window shows.
  void setVisible(bool visible) override;

  // The steps of a full refresh that write this window. Fields and lists
  // run nothing; a slider whose position moves runs its change handling.
  void RefreshBandsAndCrossovers();  // band fields, types, Q rule, crossovers
  void RefreshSliders();             // delay, then gain
  void RefreshLimitersAndRouting();  // limiter lists, routing lists

  // Out 4's tab after "Out 3" and its columns of the "Mixer", "Gain",
  // " Delay " and "Limiters" pages; hidden while its page is shown, the
  // page of Out 3 takes its place.
  void ShowOut4(bool shown);

  // A channel page's controls made, on its first showing: what the program
  // gives every control of this window (tooltips, keys) goes to them too.
  std::function<void(QWidget& page)> onPageBuilt;
  // A box of its own made (the fit, measure and align boxes, windows of
  // their own): the program's undo keys go to it too.
  std::function<void(QWidget& box)> onBoxMade;

  // The main window's graph panel, connection bar and routing panel, which a
  // filter reset disables (set by the main window).
  std::function<void(bool enabled)> setMainAreasEnabled;

  // Points of the displayed channel can be dragged on this plot, and a file
  // dropped on it goes to the channel whose page is shown.
  void AttachGraph(GraphWidget& graph);

  // Where the channel pages read filter files and measurements.
  void AttachFiles(FileStore& files) {
    fileActions_.AttachFiles(files);
    files_ = &files;
  }
  // The measurement file as the channel's, without a word; what went wrong
  // is returned (a file remembered from an earlier run may be gone).
  Result<> LoadMeasurementFile(int channel, const std::string& path);

  // What each channel's fit box is set to (kept between runs by the program).
  FitChoices& fitChoices(int channel) { return fitChoices_[channel]; }
  // The channel's fit box beside this window, while the channel has a measurement.
  void OpenFitBox(int channel);

  // What "Measure…" and "Align…" measure with; until attached they open nothing.
  void AttachMeasuring(Measurer& measurer, SoundCard& card, std::string folder);
  // What the measure and align boxes are set to (kept between runs by the program).
  MeasureChoices& measureChoices() { return measureChoices_; }
  // An output's measure box beside this window.
  void OpenMeasureBox(int channel);
  void OpenAlignBox();
  // An exchange's progress, which the box of a running measure or align shows too.
  void ShowExchangeProgress(int percent);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreatePages();
  // "Mixer", "Gain", " Delay " and "Limiters", in tab order.
  std::array<LazyPage*, 4> functionPages() const;
  void CreateProgressBox();
  void Show();
  void SelectPage(int index);
  void PageChanged(int index);
  void AskToResetFilters(int channel);
  // The channel whose page is current and takes input, if a channel page is.
  std::optional<int> ShownChannel() const;
  // After a file action on the channel: its page names the measurement.
  void ShowMeasurementFile(int channel);
  void SetResetRunning(bool running);
  // While a measure or an align runs, nothing else is edited.
  void SetMeasureRunning(bool running);

  EditingSession& session_;
  Dialogs& dialogs_;
  FieldEditor fieldEditor_;
  PointDrag pointDrag_;
  FilterReset filterReset_;
  ChannelFileActions fileActions_;
  NumericFieldEvents* fieldEvents_ = nullptr;
  QTabWidget* pages_ = nullptr;
  MixerPage* mixerPage_ = nullptr;
  SliderPage* gainPage_ = nullptr;
  SliderPage* delayPage_ = nullptr;
  LimitersPage* limitersPage_ = nullptr;
  std::array<ChannelPage*, kChannelCount> channelPages_{};
  QGroupBox* progressBox_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  std::unique_ptr<GraphMouseHandler> graphDrag_;
  QPointer<GraphWidget> graph_;
  QPointer<QObject> graphDrops_;  // goes with the graph, or with this window
  FileStore* files_ = nullptr;
  std::array<FitChoices, kChannelCount> fitChoices_;
  std::array<QPointer<FitBox>, kChannelCount> fitBoxes_;
  std::optional<MeasuringParts> measuring_;
  MeasureChoices measureChoices_;
  std::array<QPointer<MeasureBox>, kChannelCount> measureBoxes_;
  QPointer<AlignBox> alignBox_;
};

}  // namespace korvel
