#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/dsp_settings.h"

class QLabel;
class QSlider;

namespace korvel {

// One channel's column of a slider page: its group box, slider and value
// label, and the scale texts beside the slider.
struct SliderColumn {
  std::string_view slider;
  std::string_view label;
  int maximum;
  std::string_view topScale = {};
  std::string_view bottomScale = {};
};

// A page with one vertical slider per channel (In 1 .. Out 4, Out 4's
// column shown only with Out 4), each showing its position as text below it. The slider
// is the editor: every position change it reports, by the user or by a
// refresh, goes to `changed`.
struct SliderPageLayout {
  std::string_view pageName;
  std::string_view accessibleSuffix;  // "gain": "Out 2 gain"
  std::array<SliderColumn, kChannelCount> columns;
  QRect slider;  // in the channel's group box
  QRect label;
  std::string (*labelText)(int position);
};

class EditingSession;

class SliderPage : public QWidget {
 public:
  using Changed = std::function<void(int channel, int position)>;
  using ModelValue = std::function<int(int channel)>;

  // held: a slider was pressed (true) or released (false) with the mouse.
  using Held = std::function<void(bool held)>;

  SliderPage(const SliderPageLayout& layout, ModelValue model, Changed changed, Held held,
             QWidget* parent = nullptr);

  // Each slider takes the model's value (limited to its range, which runs
  // its change handling when the position moves), then the label shows the
  // model's value.
  void Refresh();

 protected:
  bool event(QEvent* event) override;

 private:
  void OnMoved(int channel, int position);

  const SliderPageLayout& layout_;
  ModelValue model_;
  Changed changed_;
  Held held_;
  std::array<QSlider*, kChannelCount> sliders_{};
  std::array<QLabel*, kChannelCount> labels_{};
};

// A slider from press to release is one step of the session's edit history.
SliderPage::Held OneStepWhileHeld(EditingSession& session);

}  // namespace korvel
