#pragma once

#include <QDialog>
#include <functional>
#include <string_view>

namespace korvel {

class EditingSession;
class GraphWidget;

// Stand-in for TForm5 until the editor window lands: the API the main window
// and the refresh call, with the show, hide and page-change handling.
class EditorWindow : public QDialog {
 public:
  explicit EditorWindow(EditingSession& session, QWidget* parent = nullptr);

  void OpenGainPage();
  void OpenDelayPage();
  void OpenMixerPage();
  void OpenLimitersPage();
  void OpenChannelPage(int channel);

  void RefreshBandsAndCrossovers() {}
  void RefreshSliders() {}
  void RefreshLimitersAndRouting() {}

  std::function<void(bool enabled)> setMainAreasEnabled;
  std::function<bool(std::string_view title, std::string_view question)> askYesNo;
  void AttachGraph(GraphWidget&) {}

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  EditingSession& session_;
  bool gainPageCurrent_ = false;
};

}  // namespace korvel
