#include "ui/editor_window/slider_page.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <algorithm>

#include "editing/editing_session.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/local_numbers.h"

namespace korvel {

namespace {
constexpr int kFirstGroupX = 8;
constexpr int kGroupPitch = 96;
constexpr int kGroupWidth = 89;
constexpr int kOut4 = kChannelCount - 1;
constexpr QRect kTopScale{5, 36, 36, 14};
constexpr QRect kBottomScale{12, 191, 26, 14};

// A scale text as wide as it is written ("170ms-" ends under the slider's
// left edge); the slider under it still takes the mouse.
void AddScaleText(QWidget& group, QRect place, std::string_view text) {
  QWidget& label =
      *CreateControl(group, {{}, ControlKind::Label, place, text, ControlStyle::PageCaption});
  label.resize(std::max(place.width(), label.sizeHint().width()), place.height());
  label.setAttribute(Qt::WA_TransparentForMouseEvents);
}
}  // namespace

SliderPage::Held OneStepWhileHeld(EditingSession& session) {
  return [&session](bool held) {
    // Ended early (an undo while held), the rest of the slide is a step of its own.
    if (held) {
      session.editor().BeginGesture([] {});
    } else {
      session.editor().GestureReleased();
    }
  };
}

SliderPage::SliderPage(const SliderPageLayout& layout, ModelValue model, Changed changed, Held held,
                       QWidget* parent)
    : LazyPage(parent, std::string(layout.pageName) + CompactChannelName(kOut4)),
      layout_(layout),
      model_(std::move(model)),
      changed_(std::move(changed)),
      held_(std::move(held)) {
  setObjectName(QString::fromLatin1(layout.pageName.data(), layout.pageName.size()));
  // As laid out: the model's start values.
  for (int channel = 0; channel < kChannelCount; ++channel) {
    positions_[channel] = std::clamp(model_(channel), 0, layout.columns[channel].maximum);
    shownValues_[channel] = model_(channel);
  }
}

void SliderPage::Build() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const SliderColumn& column = layout_.columns[channel];
    const std::string groupName = std::string(layout_.pageName) + CompactChannelName(channel);
    QWidget& group = CreateChannelGroup(
        *this, groupName, channel,
        {kFirstGroupX + kGroupPitch * channel, kEditorGroupTop, kGroupWidth, kEditorGroupHeight});
    group.setVisible(channel != kOut4 || out4Shown());

    auto* slider =
        CreateControl<QSlider>(group, {column.slider, ControlKind::Slider, layout_.slider});
    slider->setRange(0, column.maximum);
    // Before any handler is connected.
    slider->setValue(positions_[channel]);
    NameForScreenReaders(*slider, channel, layout_.accessibleSuffix);
    sliders_[channel] = slider;

    labels_[channel] = CreateControl<QLabel>(
        group, {column.label, ControlKind::Label, layout_.label, {}, ControlStyle::PageCaption});
    ShowNumber(*labels_[channel], layout_.labelText(shownValues_[channel]));
    if (!column.topScale.empty()) {
      AddScaleText(group, kTopScale, column.topScale);
      AddScaleText(group, kBottomScale, column.bottomScale);
    }
    connect(slider, &QSlider::valueChanged, this,
            [this, channel](int position) { OnMoved(channel, position); });
    connect(slider, &QSlider::sliderPressed, this, [this] { held_(true); });
    connect(slider, &QSlider::sliderReleased, this, [this] { held_(false); });
  }
  if (addControls) addControls(*this);
}

bool SliderPage::event(QEvent* event) {
  // A box opened or another window took the mouse, or the page hid: the
  // release of a held slider will never come, so it is let go here.
  const QEvent::Type type = event->type();
  if (built() && (type == QEvent::WindowDeactivate || type == QEvent::Hide)) {
    for (QSlider* slider : sliders_) slider->setSliderDown(false);
  }
  return QWidget::event(event);
}

void SliderPage::OnMoved(int channel, int position) {
  positions_[channel] = position;
  shownValues_[channel] = position;
  if (built()) ShowNumber(*labels_[channel], layout_.labelText(position));
  changed_(channel, position);
}

void SliderPage::Refresh() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // As a slider takes a value: limited to its range, a change of position
    // reported.
    const int limited = std::clamp(model_(channel), 0, layout_.columns[channel].maximum);
    if (built()) {
      sliders_[channel]->setValue(limited);
    } else if (limited != positions_[channel]) {
      OnMoved(channel, limited);
    }
    // A value beyond the slider's range that it already stands at the end
    // of moves nothing, yet the model must not keep a delay or gain the
    // processor cannot take: take the limited value as a move.
    if (positions_[channel] != model_(channel)) OnMoved(channel, positions_[channel]);
    shownValues_[channel] = model_(channel);
    if (built()) ShowNumber(*labels_[channel], layout_.labelText(shownValues_[channel]));
  }
}

}  // namespace korvel
