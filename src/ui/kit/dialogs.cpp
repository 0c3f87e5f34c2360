#include "ui/kit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>

#include "ui/kit/latin1_text.h"

namespace korvel {

namespace {

// The messages' own texts are UTF-8 (one holds a full-width comma).
QString Utf8Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs a dialog over the active window. It has no parent widget, so the
// windows' style sheets, which style every widget below them, do not reach
// it; it is tied to the window as its transient child and centred on it.
int ExecOverActiveWindow(QDialog& dialog) {
  if (QWidget* window = QApplication::activeWindow()) {
    dialog.winId();  // the native window, to be tied
    if (dialog.windowHandle() != nullptr && window->windowHandle() != nullptr) {
      dialog.windowHandle()->setTransientParent(window->windowHandle());
    }
    dialog.adjustSize();
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
  }
  return dialog.exec();
}

// A standard dialog whose filter shows its label alone and lists every
// file; the name it proposes is selected, ready to be typed over.
std::optional<std::string> AskFileName(const FileDialog& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog;
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setNameFilter(Latin1Text(request.filterLabel) + QStringLiteral(" (*)"));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!request.defaultName.empty()) dialog.selectFile(Latin1Text(request.defaultName));
  if (ExecOverActiveWindow(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace

void QtDialogs::ShowMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvel PC Controller"), Utf8Text(text),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  ExecOverActiveWindow(box);
}

bool QtDialogs::AskYesNo(std::string_view title, std::string_view question) {
  QMessageBox box(QMessageBox::Warning, Latin1Text(title), Utf8Text(question),
                  QMessageBox::Yes | QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return ExecOverActiveWindow(box) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskSaveFileName(const FileDialog& dialog) {
  return AskFileName(dialog, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogs::AskOpenFileName(const FileDialog& dialog) {
  return AskFileName(dialog, QFileDialog::AcceptOpen);
}

}  // namespace korvel
