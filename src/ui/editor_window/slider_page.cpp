#include "ui/editor_window/slider_page.h"

#include <QLabel>
#include <QSlider>
#include <algorithm>

#include "editing/editing_session.h"
#include "ui/editor_window/editor_page_layout.h"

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
    if (held) {
      session.editor().BeginStep();
    } else {
      session.editor().EndStep();
    }
  };
}

SliderPage::SliderPage(const SliderPageLayout& layout, ModelValue model, Changed changed, Held held,
                       QWidget* parent)
    : QWidget(parent),
      layout_(layout),
      model_(std::move(model)),
      changed_(std::move(changed)),
      held_(std::move(held)) {
  setObjectName(QString::fromLatin1(layout.pageName.data(), layout.pageName.size()));
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const SliderColumn& column = layout.columns[channel];
    const std::string groupName = std::string(layout.pageName) + CompactChannelName(channel);
    QWidget& group = CreateChannelGroup(
        *this, groupName, channel,
        {kFirstGroupX + kGroupPitch * channel, kEditorGroupTop, kGroupWidth, kEditorGroupHeight});
    group.setVisible(channel != kOut4);

    auto* slider =
        CreateControl<QSlider>(group, {column.slider, ControlKind::Slider, layout.slider});
    slider->setRange(0, column.maximum);
    // As laid out: the model's start values, before any handler is connected.
    slider->setValue(model_(channel));
    slider->setAccessibleName(AccessibleName(channel, layout.accessibleSuffix));
    sliders_[channel] = slider;

    const std::string text = layout.labelText(model_(channel));
    labels_[channel] = CreateControl<QLabel>(
        group, {column.label, ControlKind::Label, layout.label, text, ControlStyle::PageCaption});
    if (!column.topScale.empty()) {
      AddScaleText(group, kTopScale, column.topScale);
      AddScaleText(group, kBottomScale, column.bottomScale);
    }
    connect(slider, &QSlider::valueChanged, this,
            [this, channel](int position) { OnMoved(channel, position); });
    connect(slider, &QSlider::sliderPressed, this, [this] { held_(true); });
    connect(slider, &QSlider::sliderReleased, this, [this] { held_(false); });
  }
}

void SliderPage::OnMoved(int channel, int position) {
  labels_[channel]->setText(QString::fromStdString(layout_.labelText(position)));
  changed_(channel, position);
}

void SliderPage::Refresh() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    QSlider& slider = *sliders_[channel];
    slider.setValue(model_(channel));
    // A value beyond the slider's range that it already stands at the end
    // of moves nothing, yet the model must not keep a delay or gain the
    // processor cannot take: take the limited value as a move.
    if (slider.value() != model_(channel)) OnMoved(channel, slider.value());
    labels_[channel]->setText(QString::fromStdString(layout_.labelText(model_(channel))));
  }
}

}  // namespace korvel
