#pragma once

#include <array>

#include "model/dsp_settings.h"
#include "ui/editor_window/lazy_page.h"

class QComboBox;

namespace korvel {

class EditingSession;

// "Limiters": threshold, attack, release and ratio lists of every output
// (the ratio lists hidden, Out 4's group shown only with Out 4). Each list sends the whole
// limiter.
class LimitersPage : public LazyPage {
 public:
  explicit LimitersPage(EditingSession& session, QWidget* parent = nullptr);

  // Per output threshold, attack, release, ratio; runs nothing.
  void Refresh();

 private:
  static constexpr int kFields = 4;
  void Build() override;
  EditingSession& session_;
  std::array<std::array<QComboBox*, kFields>, kOutputCount> lists_{};
};

}  // namespace korvel
