/*
 * Assembles the main window from its parts and hands them the editing session's state when they
 * are to be redrawn. The graph, connection bar and routing panel are made with the window, the
 * wait boxes and USB diagnostics on first use. Redraws read the session as it stands, so it has to
 * be changed before they are called; a comparison, if set, goes along with each graph redraw.
 */
#include "ui/main_window/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <algorithm>

#include "editing/editing_session.h"
#include "eq/graph/graph_state.h"
#include "ui/graph/graph_panel.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/latin1_text.h"
#include "ui/kit/translation.h"
#include "ui/kit/wait_boxes.h"
#include "ui/kit/window_frame.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/connection_bar.h"
#include "ui/main_window/lower_groups.h"
#include "ui/main_window/routing_diagram.h"

namespace korvel {

namespace {

constexpr ControlSpec kRoutingPanel{
    "Panel29", ControlKind::Area, {0, 370, 969, 319}, {}, ControlStyle::Area};
// Out 4's strip row adds its height.
constexpr int kOut4RowHeight = 40;
// The diagnostic list sits right of the visible part.
constexpr QRect kUsbDiagnosticsRect{990, 8, 200, 600};
// USB writes add two lines a second; the oldest go beyond this.
constexpr int kUsbDiagnosticsLineLimit = 5000;

// The window's style sheet comes before its first control, which may size
// itself to its look as it is laid out.
QWidget& Styled(QWidget& window) {
  StyleWindow(window, ControlStyle::Area);
  return window;
}

QWidget& CreateRoutingPanel(QWidget& window) { return *CreateControl(window, kRoutingPanel); }

}  // namespace

// Members are initialised in the order the class declares them, not in the order listed here.
// routingPanel_ has to come before the parts built on it, graphRenderer_ before graphPanel_, and
// connectionBar_ before the other parts with controls, as its initialiser applies the style sheet.
MainWindow::MainWindow(EditingSession& session, int pixelRatio)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session),
      graphRenderer_(std::make_unique<GraphRenderer>(kGraphGeometry, pixelRatio,
                                                     GraphRenderer::FirstPicture::OnAThread)),
      connectionBar_(std::make_unique<ConnectionBar>(Styled(*this), session)),
      graphPanel_(std::make_unique<GraphPanel>(*this, *graphRenderer_)),
      routingPanel_(CreateRoutingPanel(*this)),
      strip_(std::make_unique<ChannelStrip>(routingPanel_, session_)),
      routingDiagram_(new RoutingDiagram(routingPanel_, pixelRatio)),
      lowerGroups_(std::make_unique<LowerGroups>(routingPanel_)) {
  setObjectName(QStringLiteral("TForm1"));
  SetTranslated(*this, TextRole::WindowTitle, kMainWindowCaption);

  // A picture under the strip's buttons, which overlap its edges.
  routingDiagram_->lower();
  RedrawRoutingDiagram();
  QRect outer(QPoint(), kMainWindowOuterSize);
  if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
    // Centred; on a desktop too small for it, the title bar stays reachable.
    const QRect available = desktop->availableGeometry();
    outer.moveCenter(available.center());
    // A window 100 pixels taller than the available area would start 50 above it when centred; max
    // moves it down to the area's top, and the overhang is left at the bottom.
    outer.moveTopLeft(
        {std::max(outer.left(), available.left()), std::max(outer.top(), available.top())});
  }
  KeepOuterGeometry(*this, outer);
  HintFixedWindow(*this, true);
}

MainWindow::~MainWindow() = default;

QWidget& MainWindow::Area(Panel panel) {
  switch (panel) {
    case Panel::Graph:
      return graphPanel_->panel();
    case Panel::ConnectionBar:
      return connectionBar_->panel();
    case Panel::Routing:
      break;
  }
  return routingPanel_;
}

void MainWindow::SetAreasEnabled(bool enabled) {
  for (Panel panel : {Panel::Graph, Panel::ConnectionBar, Panel::Routing}) {
    // Qt disables a panel's child controls with it, but a child switched off by itself stays off
    // when the panel returns, such as Undo without a step.
    Area(panel).setEnabled(enabled);
  }
}

void MainWindow::MakeHiddenControls() {
  // waitBoxes_ stands for all the hidden controls: once it is set, the list and the caption are
  // made too. Those two are the window's children and are deleted by it.
  if (waitBoxes_) return;
  waitBoxes_ = std::make_unique<WaitBoxes>(*this);
  usbDiagnostics_ = new QListWidget(this);
  usbDiagnostics_->setObjectName(QStringLiteral("HistoryListBox"));
  usbDiagnostics_->setGeometry(kUsbDiagnosticsRect);
  usbDiagnostics_->hide();
  usbHidCaption_ = new QLabel(this);
  usbHidCaption_->setObjectName(QStringLiteral("lbl_usbhid"));
  usbHidCaption_->setTextFormat(Qt::PlainText);
  usbHidCaption_->hide();
}

WaitBoxes& MainWindow::waitBoxes() {
  MakeHiddenControls();
  return *waitBoxes_;
}

void MainWindow::AddUsbDiagnostic(QString line) {
  MakeHiddenControls();
  // takeItem hands the item over, so it has to be deleted here. At two lines a second, 5000 lines
  // cover about 2500 seconds, or 41 minutes.
  if (usbDiagnostics_->count() >= kUsbDiagnosticsLineLimit) delete usbDiagnostics_->takeItem(0);
  usbDiagnostics_->addItem(line);
  usbDiagnostics_->setCurrentRow(usbDiagnostics_->count() - 1);
}

void MainWindow::SetUsbHidCaption(QString caption) {
  MakeHiddenControls();
  usbHidCaption_->setText(caption);
}

// scene is made from the two members above it, and members are initialised in declaration order,
// so it has to stay last.
struct MainWindow::Comparison {
  DspSettings settings;
  ResponseCurves curves;
  GraphComparison scene{settings, curves};
};

void MainWindow::RedrawChannel(int channel) {
  graphPanel_->RedrawChannel(channel, {session_.settings(), session_.curves(), session_.graph(),
                                       comparison_ ? &comparison_->scene : nullptr});
}

void MainWindow::RedrawShowAll() {
  graphPanel_->RedrawShowAll({session_.settings(), session_.curves(), session_.graph(),
                              comparison_ ? &comparison_->scene : nullptr});
}

void MainWindow::SetComparison(const DspSettings* settings) {
  if (settings == nullptr) {
    comparison_.reset();
  } else {
    comparison_ = std::make_unique<Comparison>();
    // A copy, so the caller's settings may change or go away afterwards; it has to be made before
    // the recompute that reads it. The GraphState below is a scratch one, which leaves the
    // session's graph untouched.
    comparison_->settings = *settings;
    GraphState state;
    RecomputeAfterImage(state, comparison_->curves, comparison_->settings);
  }
  RedrawShown();
}

void MainWindow::RedrawShown() {
  if (const auto channel = session_.plot().PlottedChannel()) {
    RedrawChannel(*channel);
  } else {
    RedrawShowAll();
  }
}

void MainWindow::RedrawRoutingDiagram() {
  // Out 4's state comes from the session here, whereas ShowOut4 takes it as an argument and does
  // not redraw this picture.
  routingDiagram_->Redraw(session_.settings(), session_.out4Shown());
}

void MainWindow::ShowOut4(bool shown) {
  connectionBar_->ShowOut4(shown);
  strip_->ShowOut4(shown);
  lowerGroups_->ShowOut4(shown);
  // Reckoned from the fixed size, not the present one, so repeated calls do not make the window
  // grow. The 40 pixels match the shift in LowerGroups::ShowOut4, and the two have to change
  // together.
  const QSize outer = kMainWindowOuterSize + QSize(0, shown ? kOut4RowHeight : 0);
  KeepOuterGeometry(*this, QRect(OuterGeometry(*this).topLeft(), outer));
}

void MainWindow::SetGraphCaption(std::string_view caption) { graphPanel_->SetCaption(caption); }

void MainWindow::SetLegendEnabled(bool enabled) { connectionBar_->SetLegendEnabled(enabled); }

void MainWindow::ShowMuteAndPolarity() { strip_->ShowMuteAndPolarity(session_.settings()); }

}  // namespace korvel
