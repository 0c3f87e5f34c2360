#include "ui/qt_ui.h"

#include "ui/editor_window/editor_window.h"
#include "ui/graph/graph_panel.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/wait_boxes.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/connection_bar.h"
#include "ui/main_window/lower_groups.h"
#include "ui/main_window/main_window.h"

namespace korvel {

QtUi::QtUi(MainWindow& main, EditorWindow& editor, Dialogs& dialogs)
    : main_(main), editor_(editor), dialogs_(dialogs) {}

void QtUi::ShowMessage(std::string_view text) { dialogs_.ShowMessage(text); }

void QtUi::HideEditorWindow() { editor_.hide(); }

void QtUi::ShowBusyOverlay(bool shown) { main_.waitBoxes().ShowBusyOverlay(shown); }

void QtUi::SetBusyProgress(int percent) { main_.waitBoxes().SetBusyProgress(percent); }

void QtUi::SetPanelEnabled(Panel panel, bool enabled) { main_.Area(panel).setEnabled(enabled); }

void QtUi::SetConnectCaption(std::string_view caption) {
  main_.connectionBar().SetConnectCaption(caption);
}

void QtUi::SetLampColour(Rgb colour) { main_.connectionBar().SetLampColour(colour); }

void QtUi::RefreshViews(RefreshCause cause) {
  ShowModel(cause == RefreshCause::CopyAcknowledgement);
  // An image replaced the whole settings: no step before it can be undone.
  if (cause == RefreshCause::SettingsImage) main_.session().StartNewHistory();
}

void QtUi::ShowModel(bool out4OffBecomesIn1) {
  EditingSession& session = main_.session();
  session.Refreshing([&] {
    editor_.RefreshBandsAndCrossovers();
    session.RecomputeGraph();
    editor_.RefreshSliders();
    main_.strip().ShowMuteAndPolarity(session.settings());
    session.RoutingOffBecomesIn1(out4OffBecomesIn1);
    editor_.RefreshLimitersAndRouting();
    main_.RedrawRoutingDiagram();
  });
}

void QtUi::SetPresetList(const std::vector<std::string>& entries) {
  main_.lowerGroups().SetPresetList(entries);
}

void QtUi::SelectPreset(int index) { main_.lowerGroups().SelectPreset(index); }

void QtUi::ResetCrossoverSelection() { main_.session().graph().selectedCrossoverChannel = 0; }

void QtUi::AddToHistory(std::string_view line) {
  main_.AddToHistory(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void QtUi::SetUsbHidCaption(std::string_view caption) {
  main_.SetUsbHidCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void QtUi::ShowProgressBox(bool shown) { main_.waitBoxes().ShowProgressBox(shown); }

void QtUi::SetProgressBoxPercent(int percent) { main_.waitBoxes().SetProgress(percent); }

bool QtUi::AskYesNo(std::string_view title, std::string_view question) {
  return dialogs_.AskYesNo(title, question);
}

std::optional<std::string> QtUi::AskSaveFileName(const FileDialog& dialog) {
  return dialogs_.AskSaveFileName(dialog);
}

std::optional<std::string> QtUi::AskOpenFileName(const FileDialog& dialog) {
  return dialogs_.AskOpenFileName(dialog);
}

void QtUi::SetPresetNameEdit(std::string_view name) { main_.lowerGroups().SetPresetNameEdit(name); }

}  // namespace korvel
