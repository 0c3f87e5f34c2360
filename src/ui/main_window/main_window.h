#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

#include "model/dsp_settings.h"
#include "ui/window_surface.h"

class QListWidget;
class QLabel;

namespace korvel {

class ConnectionBar;
class EditingSession;
class GraphPanel;
class GraphRenderer;
class ChannelStrip;
class RoutingDiagram;
class LowerGroups;
class WaitBoxes;

inline constexpr char kMainWindowCaption[] =
    QT_TRANSLATE_NOOP("Korvel", "Korvel PC Controller V4.3.1_D");
// The window's outer size in logical pixels, frame included.
inline constexpr QSize kMainWindowOuterSize{985, 640};

// TForm1, the window the program is: the connection bar, the response
// graph, and the routing panel with the strip, the routing diagram and the
// lower groups. Its controls act on the editing session, whose pictures it
// draws.
class MainWindow : public QWidget {
 public:
  // pixelRatio: device pixels per logical pixel of the pictures.
  MainWindow(EditingSession& session, int pixelRatio);
  ~MainWindow() override;

  EditingSession& session() { return session_; }
  ConnectionBar& connectionBar() { return *connectionBar_; }
  GraphPanel& graphPanel() { return *graphPanel_; }
  ChannelStrip& strip() { return *strip_; }
  RoutingDiagram& routingDiagram() { return *routingDiagram_; }
  LowerGroups& lowerGroups() { return *lowerGroups_; }
  WaitBoxes& waitBoxes();
  QWidget& routingPanel() { return routingPanel_; }

  // The three areas a wait disables: Panel25, Panel12, Panel29.
  QWidget& Area(Panel panel);
  void SetAreasEnabled(bool enabled);

  // The USB diagnostic list HistoryListBox and the label lbl_usbhid, kept
  // beyond the window's visible part.
  void AddUsbDiagnostic(QString line);
  void SetUsbHidCaption(QString caption);

  // What the window hides until the link needs it: the wait boxes, the USB
  // list and label. Made at their first use or here, whichever comes first;
  // the program calls this once the window is first painted, since a hidden
  // control still costs its making and its style before that paint.
  void MakeHiddenControls();

  // The session's pictures and the controls that follow it.
  void RedrawChannel(int channel);
  void RedrawShowAll();
  void RedrawRoutingDiagram();
  void SetGraphCaption(std::string_view caption);
  void SetLegendEnabled(bool enabled);
  void ShowMuteAndPolarity();
  // The "Out 4" box, Out 4's legend entry and strip row, the lower groups
  // below it and the copy lists; the window grows by the row.
  void ShowOut4(bool shown);
  // Settings whose curves are drawn dimmed and dashed beneath the live ones
  // (a snapshot's), or none; the plot is drawn again.
  void SetComparison(const DspSettings* settings);

 private:
  void RedrawShown();
  struct Comparison;
  std::unique_ptr<Comparison> comparison_;

  EditingSession& session_;
  // Made first: its first picture, with the program's first text, is drawn
  // on a thread while the controls are made.
  std::unique_ptr<GraphRenderer> graphRenderer_;
  std::unique_ptr<ConnectionBar> connectionBar_;
  std::unique_ptr<GraphPanel> graphPanel_;
  QWidget& routingPanel_;
  std::unique_ptr<ChannelStrip> strip_;
  RoutingDiagram* routingDiagram_;
  std::unique_ptr<LowerGroups> lowerGroups_;
  std::unique_ptr<WaitBoxes> waitBoxes_;
  QListWidget* usbDiagnostics_ = nullptr;
  QLabel* usbHidCaption_ = nullptr;
};

}  // namespace korvel
