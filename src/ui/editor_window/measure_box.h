#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "measure_exchanges/measurer.h"
#include "ui/editor_window/measure_choices.h"
#include "ui/editor_window/measuring_parts.h"
#include "ui/editor_window/sweep_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korvel {

class Dialogs;
class EditingSession;

// The "Measure" box of an output's page: the devices, the level, the
// length, the averages, the smoothing, a microphone's calibration file and
// "This output alone"; "Measure" sweeps the output through the processor
// (Cancel stops it) and the result is saved in the measurements folder and
// drawn under the channel's curve as its measurement.
class MeasureBox : public QDialog {
 public:
  MeasureBox(int channel, EditingSession& session, Dialogs& dialogs, MeasureChoices& choices,
             MeasuringParts& parts, QWidget& parent);

  void Open();
  // The running measure's progress, 0..100.
  void ShowProgress(int percent);

  // The box started (true) or ended (false) a measure.
  std::function<void(bool running)> onRunning;
  // The channel has a new measurement.
  std::function<void()> onMeasured;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ShowChoices();
  void TakeChoices();
  void ChooseCalibration();
  void ShowCalibration();
  void StartMeasure();
  void Measured(Result<MeasureResult> result);
  // The measurement kept as a file in the measurements folder: its path.
  Result<std::string> Save(const MeasureResult& result);
  void SetRunning(bool running);
  void Say(const QString& text);
  // The calibration file's measurement; nothing and why in words when it
  // does not read.
  std::optional<Measurement> ReadCalibration(const std::string& path, QString& failure);

  int channel_;
  EditingSession& session_;
  Dialogs& dialogs_;
  MeasureChoices& choices_;
  MeasuringParts& parts_;
  std::unique_ptr<SweepControls> sweep_;
  bool running_ = false;
  bool devices_ = false;
  QComboBox* averages_ = nullptr;
  QComboBox* smoothing_ = nullptr;
  QLabel* calibration_ = nullptr;
  QCheckBox* alone_ = nullptr;
  QLabel* result_ = nullptr;
  QPushButton* measureButton_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace korvel
