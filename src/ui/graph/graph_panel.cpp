/*
 * Builds the black panel with the plot, its caption and the measurement key, and passes redraws on
 * to a renderer it does not own. A redraw changes the renderer's picture first, then the key,
 * which depends on what was drawn, and last asks the plot widget to repaint. The caption is
 * separate and changes only through SetCaption.
 */
#include "ui/graph/graph_panel.h"

#include <QLabel>

#include "ui/graph/graph_widget.h"
#include "ui/graph/measurement_key.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr ControlSpec kPanel{
    "Panel25", ControlKind::Area, {8, 76, 961, 287}, {}, ControlStyle::Area};
constexpr ControlSpec kCaption{"AALabel56",
                               ControlKind::Label,
                               {432, 2, 120, 20},
                               QT_TRANSLATE_NOOP("Korvel", "show all "),
                               ControlStyle::GraphCaption,
                               QT_TRANSLATE_NOOP("Korvel", "Graph caption")};
constexpr QPoint kPlotAt{10, 24};

QFrame& CreatePanel(QWidget& window) {
  auto& panel = *CreateControl<QFrame>(window, kPanel);
  SetBackgroundColour(panel, Qt::black);
  return panel;
}

}  // namespace

// The panel is bound first because the plot and the key are created as its children; the order of
// the members in the class decides this. As their parent, the panel also deletes them.
GraphPanel::GraphPanel(QWidget& window, GraphRenderer& renderer)
    : panel_(CreatePanel(window)),
      renderer_(renderer),
      plot_(new GraphWidget(renderer_, &panel_)),
      key_(new MeasurementKey(panel_)) {
  plot_->move(kPlotAt);
  SetTranslated(*plot_, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Korvel", "Response graph"));
  CreateControl(panel_, kCaption);
}

GraphPanel::~GraphPanel() = default;

void GraphPanel::RedrawChannel(int channel, const GraphScene& scene) {
  renderer_.RedrawChannel(channel, scene);
  // Asked only after the redraw, as the answers concern the picture just drawn.
  key_->ShowFit(renderer_.DrewFit());
  key_->setVisible(renderer_.DrewMeasurement());
  plot_->update();
}

void GraphPanel::RedrawShowAll(const GraphScene& scene) {
  renderer_.RedrawShowAll(scene);
  key_->ShowFit(renderer_.DrewFit());
  key_->setVisible(renderer_.DrewMeasurement());
  plot_->update();
}

void GraphPanel::SetCaption(std::string_view caption) {
  // "show all" or a channel's name.
  SetTranslated(Control<QLabel>(panel_, "AALabel56"), TextRole::Caption, caption);
}

}  // namespace korvel
