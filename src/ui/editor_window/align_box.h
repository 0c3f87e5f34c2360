#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "measure_exchanges/measurer.h"
#include "ui/editor_window/measure_choices.h"
#include "ui/editor_window/measuring_parts.h"
#include "ui/editor_window/sweep_controls.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace korvel {

class Dialogs;
class EditingSession;

// The "Align" box of the Delay page: the outputs to align, the devices, the
// level and the length; "Run" sweeps each output alone in turn and shows a
// table (output, arrival, the distance it means, the proposed delay, the
// change); "Apply" makes the proposed delays the outputs' as one step.
class AlignBox : public QDialog {
 public:
  static constexpr int kOutputs = 4;

  AlignBox(EditingSession& session, Dialogs& dialogs, MeasureChoices& choices,
           MeasuringParts& parts, QWidget& parent);

  void Open();
  // The running align's progress, 0..100.
  void ShowProgress(int percent);

  std::function<void(bool running)> onRunning;
  // The proposed delays were applied.
  std::function<void()> onApplied;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void CheckShownOutputs();
  void StartAlign();
  void Aligned(Result<std::vector<DelayProposal>> result);
  void ShowTable();
  void Apply();
  void SetRunning(bool running);
  void Say(const QString& text);

  EditingSession& session_;
  Dialogs& dialogs_;
  MeasureChoices& choices_;
  MeasuringParts& parts_;
  std::unique_ptr<SweepControls> sweep_;
  std::vector<DelayProposal> proposals_;
  bool running_ = false;
  bool devices_ = false;
  bool opened_ = false;
  std::array<QCheckBox*, kOutputs> outputs_{};
  QLabel* result_ = nullptr;
  QPushButton* runButton_ = nullptr;
  QPushButton* applyButton_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace korvel
