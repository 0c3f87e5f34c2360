/*
 * Passes the window's showing, hiding and page choices on to the editing session.
 */
#include "ui/editor_window.h"

#include "editing/editing_session.h"

namespace korvel {

EditorWindow::EditorWindow(EditingSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(QStringLiteral("Korvel PC Controller"));
  resize(707, 333);
}

void EditorWindow::OpenGainPage() {
  // A hidden window gets its show event inside show(), so the session hears EditorShown before
  // ChooseGainPage.
  show();
  if (!gainPageCurrent_) session_.ChooseGainPage();
  gainPageCurrent_ = true;
}

void EditorWindow::OpenDelayPage() {
  // Clearing the flag makes the next OpenGainPage choose the gain page again; hiding the window
  // does not clear it.
  gainPageCurrent_ = false;
  show();
}

void EditorWindow::OpenMixerPage() { OpenDelayPage(); }
void EditorWindow::OpenLimitersPage() { OpenDelayPage(); }

void EditorWindow::OpenChannelPage(int channel) {
  show();
  session_.ChooseChannel(channel);
  gainPageCurrent_ = false;
  session_.ChooseChannel(channel);
}

void EditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  session_.EditorShown();
}

void EditorWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  session_.EditorHidden();
}

}  // namespace korvel
