#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fitting/channel_fit.h"
#include "model/dsp_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace korvel {

class Dialogs;
class EditingSession;
class FileStore;

// What a channel's fit box was last set to, kept between runs: the fields
// as typed (empty: the default), the target file (empty: flat) and the
// positions added to the channel's measurement.
struct FitChoices {
  std::string targetFile;
  std::string low, high;  // Hz
  std::string maxBoost;   // dB
  std::array<bool, kBandsPerChannel> bands = {true, true, true, true, true, true, true, true};
  bool shelves = false;
  std::vector<std::string> positions;
};

// The "Fit" box of a channel page: the target (flat, or a file), the range,
// the maximum boost, the free bands, shelves allowed, further positions; it
// fits on its own thread (saying so past 100 ms), shows "measured + fit" on
// the graph and the error before and after, and "Apply" makes the fitted
// bands the channel's as one step. "Cancel", closing it, or the editor
// window going leave everything as it was.
class FitBox : public QDialog {
 public:
  FitBox(int channel, EditingSession& session, Dialogs& dialogs, FitChoices& choices,
         QWidget& parent);
  ~FitBox() override;

  // Where the measurement files are read; the box opens only with it.
  void Open(FileStore& files);
  // The channel's measurement was replaced or cleared: a fit proposed for
  // the one before goes, and without one the box closes.
  void MeasurementChanged();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  struct Outcome {
    std::optional<ChannelFit> fit;
    std::string failure;
    std::vector<double> measuredWithFit;
  };

  void CreateControls();
  void ShowChoices();
  void TakeChoices();
  void ChooseTarget(int item);
  void AddPosition();
  void ShowPositions();
  void StartFit();
  void FitDone();
  void Apply();
  void Say(const QString& text);
  // The request of the choices, read from the files; what is wrong, in words.
  std::optional<FitRequest> Request(QString& failure);

  int channel_;
  EditingSession& session_;
  Dialogs& dialogs_;
  FitChoices& choices_;
  FileStore* files_ = nullptr;
  std::optional<ChannelFit> fit_;
  QFutureWatcher<Outcome> running_;
  QTimer* workingSign_ = nullptr;
  QComboBox* target_ = nullptr;
  QLineEdit* low_ = nullptr;
  QLineEdit* high_ = nullptr;
  QLineEdit* maxBoost_ = nullptr;
  std::array<QCheckBox*, kBandsPerChannel> bands_{};
  QCheckBox* shelves_ = nullptr;
  QLabel* positions_ = nullptr;
  QLabel* result_ = nullptr;
  QPushButton* fitButton_ = nullptr;
  QPushButton* applyButton_ = nullptr;
};

}  // namespace korvel
