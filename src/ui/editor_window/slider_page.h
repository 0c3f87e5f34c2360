#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/dsp_settings.h"
#include "ui/editor_window/lazy_page.h"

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

class SliderPage : public LazyPage {
 public:
  using Changed = std::function<void(int channel, int position)>;
  using ModelValue = std::function<int(int channel)>;

  // held: a slider was pressed (true) or released (false) with the mouse.
  using Held = std::function<void(bool held)>;

  SliderPage(const SliderPageLayout& layout, ModelValue model, Changed changed, Held held,
             QWidget* parent = nullptr);

  // Each slider takes the model's value (limited to its range, which runs
  // its change handling when the position moves), then the label shows the
  // model's value. Before the page is made, the positions it keeps do the
  // same.
  void Refresh();

  // Made with the page's own controls, after them (a page's own buttons).
  std::function<void(QWidget& page)> addControls;

 protected:
  bool event(QEvent* event) override;

 private:
  void Build() override;
  void OnMoved(int channel, int position);

  const SliderPageLayout& layout_;
  ModelValue model_;
  Changed changed_;
  Held held_;
  // Each slider's position and the value its label shows, also while the
  // page is not made.
  std::array<int, kChannelCount> positions_{};
  std::array<int, kChannelCount> shownValues_{};
  std::array<QSlider*, kChannelCount> sliders_{};
  std::array<QLabel*, kChannelCount> labels_{};
};

// A slider from press to release is one step of the session's edit history.
SliderPage::Held OneStepWhileHeld(EditingSession& session);

}  // namespace korvel
