#include "ui/editor_window/editor_box.h"

#include <QDialog>
#include <QScreen>

#include "ui/kit/control_styles.h"

namespace korvel {

void SetUpEditorBox(QDialog& box, QSize size) {
  box.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
  box.setModal(false);
  box.setFixedSize(size);
  box.setFont(ArialPixels(12));
  box.setStyleSheet(ControlStyleSheet() + QStringLiteral("#%1 { background-color: %2; }")
                                              .arg(box.objectName(), CssColour(kPageColour)));
}

void PlaceBesideEditor(QDialog& box, QSize size) {
  const QRect editor = box.parentWidget()->frameGeometry();
  const QScreen* screen = box.parentWidget()->screen();
  const QRect room =
      screen ? screen->availableGeometry() : QRect(editor.topLeft(), QSize(4096, 4096));
  size = box.frameGeometry().size().expandedTo(size);
  constexpr int kGap = 8;
  QPoint place(editor.right() + kGap, editor.top());
  if (place.x() + size.width() > room.right()) {
    place = {editor.right() - size.width(), editor.bottom() + kGap};
    if (place.y() + size.height() > room.bottom())
      place = {editor.left() - size.width() - kGap, editor.top()};
  }
  box.move(place);
}

}  // namespace korvel
