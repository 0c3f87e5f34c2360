#pragma once

#include <array>

#include "model/dsp_settings.h"
#include "ui/editor_window/lazy_page.h"

class QComboBox;

namespace korvel {

class EditingSession;

// "Mixer": the routing list of every output (Out 4's shown only with Out 4).
class MixerPage : public LazyPage {
 public:
  explicit MixerPage(EditingSession& session, QWidget* parent = nullptr);

  // The lists show the model's routing; runs nothing.
  void Refresh();

 private:
  void Build() override;

  EditingSession& session_;
  std::array<QComboBox*, kOutputCount> lists_{};
};

}  // namespace korvel
