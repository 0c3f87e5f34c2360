/*
 * Shows the program's messages as modal Qt boxes, each blocking its caller until it is closed. The
 * active window becomes the parent, and with none active the box stands alone.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/latin1_text.h"

namespace korvel {

namespace {

// The messages' own texts are UTF-8 (one holds a full-width comma).
QString Utf8Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtDialogs::ShowMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvel PC Controller"), Utf8Text(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Qt would otherwise guess the format and could take a text with angle brackets for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtDialogs::AskYesNo(std::string_view title, std::string_view question) {
  QMessageBox box(QMessageBox::Warning, Latin1Text(title), Utf8Text(question),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  // Esc or closing the box counts as "No".
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace korvel
