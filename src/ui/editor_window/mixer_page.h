#pragma once

#include <QWidget>
#include <array>

#include "model/dsp_settings.h"

class QComboBox;

namespace korvel {

class EditingSession;

// "Mixer": the routing list of every output (Out 4's shown only with Out 4).
class MixerPage : public QWidget {
 public:
  explicit MixerPage(EditingSession& session, QWidget* parent = nullptr);

  // The lists show the model's routing; runs nothing.
  void Refresh();

 private:
  EditingSession& session_;
  std::array<QComboBox*, kOutputCount> lists_{};
};

}  // namespace korvel
