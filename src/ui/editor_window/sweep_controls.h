#pragma once

#include <QString>
#include <optional>

#include "measure_exchanges/measurer.h"
#include "ui/editor_window/measure_choices.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;

namespace korvel {

class Dialogs;
class SoundCard;

// The rows the measure and align boxes share, laid out from `top` of the
// box: the playback and capture devices, the sweep's level (dBFS) and its
// length (1 to 10 s), and whether the capture device's second input is a
// loopback reference (only where it has one).
class SweepControls {
 public:
  SweepControls(QDialog& box, int top);

  // Lists the card's devices, the ones chosen before (else the system's
  // defaults) chosen; without a device to play on and one to record from,
  // false and why in words.
  bool ShowDevices(SoundCard& card, const MeasureChoices& choices, QString& failure);
  void Show(const MeasureChoices& choices);
  void Take(MeasureChoices& choices) const;

  // The devices and the sweep of the choices; what is wrong in words. A
  // level louder than the sweep's usual limit is played only once the
  // question is answered "Yes" (false, no words, otherwise).
  std::optional<MeasureRequest> Request(const MeasureChoices& choices, Dialogs& dialogs,
                                        QString& failure) const;

 private:
  void ShowLoopback();

  QComboBox* playback_ = nullptr;
  QComboBox* capture_ = nullptr;
  QLineEdit* level_ = nullptr;
  QComboBox* length_ = nullptr;
  QCheckBox* loopback_ = nullptr;
};

}  // namespace korvel
