#include "ui/kit/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <climits>

#include "ui/kit/latin1_text.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr char kMessageTitle[] = QT_TRANSLATE_NOOP("Korvel", "Korvel PC Controller");

// The messages' own texts are UTF-8 (one holds a full-width comma).
QString Utf8Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window a question comes from: the active one, or, where the window
// manager has not yet given the focus back after an earlier box, the one
// holding the keyboard focus.
QWidget* AskingWindow() {
  if (QWidget* window = QApplication::activeWindow()) return window;
  if (QWidget* focus = QApplication::focusWidget()) return focus->window();
  return nullptr;
}

// Centres the dialog on the window once it is shown: only then has a
// message box laid out its text and taken its final size, and a position
// set then is not overruled by the window manager's own placement.
class CentredOnShow : public QObject {
 public:
  CentredOnShow(QDialog& dialog, QWidget& window) : QObject(&dialog), window_(window) {
    dialog.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto& dialog = static_cast<QWidget&>(*watched);
      dialog.move(window_.frameGeometry().center() - dialog.rect().center());
    }
    return false;
  }

 private:
  QWidget& window_;
};

// Runs a dialog over the window that asks. It has no parent widget, so the
// windows' style sheets, which style every widget below them, do not reach
// it; it is tied to the window as its transient child and centred on it.
int ExecOverAskingWindow(QDialog& dialog) {
  if (QWidget* window = AskingWindow()) {
    dialog.winId();  // the native window, to be tied
    if (dialog.windowHandle() != nullptr && window->windowHandle() != nullptr) {
      dialog.windowHandle()->setTransientParent(window->windowHandle());
    }
    new CentredOnShow(dialog, *window);
  }
  return dialog.exec();
}

// The screen a box over the asking window opens on, less the panels.
QRect AvailableScreen() {
  const QWidget* window = AskingWindow();
  const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

constexpr int kLongMessageWidth = 560;

// A message box grows with its text: past half the screen's height its OK
// button would soon fall off it.
bool TallerThanFits(const QString& text) {
  const QRect needed =
      QFontMetrics(QApplication::font())
          .boundingRect(QRect(0, 0, kLongMessageWidth, INT_MAX), Qt::TextWordWrap, text);
  return needed.height() > AvailableScreen().height() / 2;
}

// The same message in a box of at most two thirds of the screen, its text
// scrolling above the OK button.
void ShowScrolling(const QString& text) {
  QDialog box;
  box.setWindowTitle(Tr(kMessageTitle));
  auto* layout = new QVBoxLayout(&box);
  auto* view = new QPlainTextEdit(text, &box);
  view->setReadOnly(true);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  box.resize(kLongMessageWidth, AvailableScreen().height() * 2 / 3);
  ExecOverAskingWindow(box);
}

}  // namespace

void QtDialogs::ShowMessage(std::string_view text) {
  const QString shown = Utf8Text(text);
  if (TallerThanFits(shown)) {
    ShowScrolling(shown);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, Tr(kMessageTitle), shown, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  ExecOverAskingWindow(box);
}

bool QtDialogs::AskYesNo(std::string_view title, std::string_view question) {
  QMessageBox box(QMessageBox::Warning, Utf8Text(title), Utf8Text(question),
                  QMessageBox::Yes | QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return ExecOverAskingWindow(box) == QMessageBox::Yes;
}

// A standard dialog whose filter shows its label alone and lists every
// file; the name it proposes is selected, ready to be typed over.
std::optional<std::string> QtDialogs::AskFileName(const FileDialog& request, bool save) {
  QFileDialog dialog;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(Tr(request.filterLabel) + QStringLiteral(" (*)"));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (folders_ != nullptr) {
    // A folder since removed leaves the toolkit's choice.
    const QString folder = QString::fromStdString(folders_->Folder(request.filterLabel));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  }
  if (!request.defaultName.empty()) dialog.selectFile(Latin1Text(request.defaultName));
  if (ExecOverAskingWindow(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  const QString chosen = dialog.selectedFiles().constFirst();
  if (folders_ != nullptr) {
    folders_->Remember(request.filterLabel, QFileInfo(chosen).absolutePath().toStdString());
  }
  return chosen.toStdString();
}

std::optional<std::string> QtDialogs::AskSaveFileName(const FileDialog& dialog) {
  return AskFileName(dialog, true);
}

std::optional<std::string> QtDialogs::AskOpenFileName(const FileDialog& dialog) {
  return AskFileName(dialog, false);
}

}  // namespace korvel
