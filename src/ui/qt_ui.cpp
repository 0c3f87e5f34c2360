/*
 * Carries out what the link's events ask of the windows by passing each call to the main window,
 * the editor window, the dialogs or the editing session. It keeps no state of the display and
 * decides almost nothing; the connect caption is the exception, being turned back into its English
 * source. Windows are looked up through ProgramWindows at each call, so this object can be made
 * before them but must not be called until they exist.
 */
#include "ui/qt_ui.h"

#include "editing/editing_session.h"
#include "ui/core_texts.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/translation.h"
#include "ui/kit/wait_boxes.h"
#include "ui/main_window/connection_bar.h"
#include "ui/main_window/lower_groups.h"
#include "ui/program_windows.h"

namespace korvel {

QtUi::QtUi(ProgramWindows& windows, Dialogs& dialogs) : windows_(windows), dialogs_(dialogs) {}

// Translated at each call, so the result follows the language in force now and is not updated if
// that changes later.
std::string QtUi::Text(WindowText text) { return Tr(EnglishText(text)).toStdString(); }

std::string QtUi::Name(std::string_view english) { return CoreText(english).toStdString(); }

void QtUi::ShowMessage(std::string_view text) { dialogs_.ShowMessage(text); }

void QtUi::HideEditorWindow() { windows_.editor().hide(); }

void QtUi::ShowBusyOverlay(bool shown) { windows_.main().waitBoxes().ShowBusyOverlay(shown); }

void QtUi::SetBusyProgress(int percent) { windows_.main().waitBoxes().SetBusyProgress(percent); }

void QtUi::SetPanelEnabled(Panel panel, bool enabled) {
  windows_.main().Area(panel).setEnabled(enabled);
}

void QtUi::SetConnectCaption(std::string_view caption) {
  // Handed over by its English, so that the button shows it anew in each
  // language put in force later.
  for (const WindowText english : {WindowText::ConnectCaption, WindowText::DisconnectCaption}) {
    // The caption arrives already translated, so it is compared with both captions in the current
    // language. If it equals the translation of "Connect", the button is handed "Connect" itself.
    // A caption that matches neither goes on as it came, after the loop.
    if (caption == Text(english)) {
      return windows_.main().connectionBar().SetConnectCaption(EnglishText(english));
    }
  }
  windows_.main().connectionBar().SetConnectCaption(caption);
}

void QtUi::SetLampColour(Rgb colour) { windows_.main().connectionBar().SetLampColour(colour); }

void QtUi::RefreshViews(RefreshCause cause) { windows_.session().RefreshViews(cause); }

void QtUi::SettingsReplaced(const SettingsReplacement& replacement) {
  // With no handler set the report is dropped, since calling an empty function would throw.
  if (onSettingsReplaced) onSettingsReplaced(replacement);
}

void QtUi::SetPresetList(const std::vector<std::string>& entries) {
  windows_.main().lowerGroups().SetPresetList(entries);
}

void QtUi::SelectPreset(int index) { windows_.main().lowerGroups().SelectPreset(index); }

void QtUi::ResetCrossoverSelection() { windows_.session().ResetCrossoverSelection(); }

void QtUi::AddUsbDiagnostic(std::string_view line) {
  // A string_view need not end in a null character, so the length is passed along with the bytes,
  // which are read as UTF-8.
  windows_.main().AddUsbDiagnostic(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void QtUi::SetUsbHidCaption(std::string_view caption) {
  windows_.main().SetUsbHidCaption(
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void QtUi::ShowProgressBox(bool shown) { windows_.main().waitBoxes().ShowProgressBox(shown); }

// The percentage goes to the editor window as well as to the box. WindowPresenter sends the first
// one before it shows the box, so this must work while the box is hidden.
void QtUi::SetProgressBoxPercent(int percent) {
  windows_.main().waitBoxes().SetProgress(percent);
  windows_.editor().ShowExchangeProgress(percent);
}

void QtUi::SetProgressBoxCaption(std::string_view caption) {
  windows_.main().waitBoxes().SetProgressCaption(QString::fromUtf8(caption.data(), caption.size()));
}

bool QtUi::AskYesNo(std::string_view title, std::string_view question) {
  return dialogs_.AskYesNo(title, question);
}

std::optional<std::string> QtUi::AskSaveFileName(const FileDialog& dialog) {
  return dialogs_.AskSaveFileName(dialog);
}

std::optional<std::string> QtUi::AskOpenFileName(const FileDialog& dialog) {
  return dialogs_.AskOpenFileName(dialog);
}

void QtUi::SetPresetNameEdit(std::string_view name) {
  windows_.main().lowerGroups().SetPresetNameEdit(name);
}

}  // namespace korvel
