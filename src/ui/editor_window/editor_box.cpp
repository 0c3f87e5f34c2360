/*
 * Shared helpers for the editor window's tool boxes: one gives a box its frame and look, one finds
 * it a place beside the editor, and the others prepare buttons, messages and measurement files for
 * it. They keep no state; failures come back as text for the box to show.
 */
#include "ui/editor_window/editor_box.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>

#include "model/file_store.h"
#include "model/printable_text.h"
#include "ui/kit/control_styles.h"
#include "ui/kit/translation.h"

namespace korvel {

// The object name must be set before this call, because the style sheet selects the box by it; the
// page colour then applies to the box and not to the controls inside.
void SetUpEditorBox(QDialog& box, QSize size) {
  box.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setModal(false);
  box.setFixedSize(size);
  box.setFont(ArialPixels(12));
  box.setStyleSheet(ControlStyleSheet() + QStringLiteral("#%1 { background-color: %2; }")
                                              .arg(box.objectName(), CssColour(kPageColour)));
}

// The box must have a parent widget, as its frame is the starting point. The given size is a lower
// bound for the box's measured frame.
void PlaceBesideEditor(QDialog& box, QSize size) {
  const QRect editor = box.parentWidget()->frameGeometry();
  const QScreen* screen = box.parentWidget()->screen();
  const QRect room =
      screen ? screen->availableGeometry() : QRect(editor.topLeft(), QSize(4096, 4096));
  size = box.frameGeometry().size().expandedTo(size);
  constexpr int kGap = 8;
  QPoint place(editor.right() + kGap, editor.top());
  // With the room's right edge at 1919, the editor's at 1700 and a box 300 wide, 1708 + 300 = 2008
  // does not fit, so the box goes below, at x = 1700 - 300 = 1400.
  if (place.x() + size.width() > room.right()) {
    place = {editor.right() - size.width(), editor.bottom() + kGap};
    if (place.y() + size.height() > room.bottom())
      place = {editor.left() - size.width() - kGap, editor.top()};
  }
  box.move(place);
}

// Replaces a style sheet set on the button itself before.
void GreyWhenDisabled(QPushButton& button) {
  button.setStyleSheet(QStringLiteral("QPushButton:disabled { color: rgb(128, 128, 128); }"));
}

QString AnotherRuns() {
  return Korvel::tr("Another measurement is running: wait for it, or cancel it in its box.");
}

std::string ShownFileName(const std::string& path) {
  return PrintableText(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
}

// On success failure is left untouched, so callers should test the returned optional, not the
// text.
std::optional<Measurement> ReadMeasurementFile(FileStore& files, const std::string& path,
                                               std::size_t maxBytes, const QString& tooLarge,
                                               const MeasurementParser& parse, QString& failure) {
  const QString name = QString::fromStdString(ShownFileName(path));
  const auto text = files.Read(path, maxBytes);
  if (!text) {
    failure = Korvel::tr("%1 could not be read: %2")
                  .arg(name, QString::fromStdString(text.failure().reason));
    return std::nullopt;
  }
  // The read succeeded but gave no text: the file is larger than maxBytes.
  if (!text->has_value()) {
    failure = tooLarge.arg(name);
    return std::nullopt;
  }
  auto measurement = parse(**text);
  if (!measurement) {
    failure = name + ": " + QString::fromStdString(measurement.failure().reason);
    return std::nullopt;
  }
  return std::move(*measurement);
}

QString Sentence(std::string reason) {
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
  // An empty reason stays empty, and one that already ends in a full stop gets no second one.
  if (!reason.empty() && reason.back() != '.') reason += '.';
  return QString::fromStdString(reason);
}

}  // namespace korvel
