/*
 * Turns drag and drop on a widget into one callback with a file path. An event filter owned by the
 * widget looks for a single local file in each drag event, asks whether the widget takes one now,
 * and hands the path over at the drop itself.
 */
#include "ui/kit/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>

namespace korvel {

namespace {

std::optional<QString> OneLocalFile(const QMimeData* data) {
  if (data == nullptr || data->urls().size() != 1 || !data->urls()[0].isLocalFile()) return {};
  return data->urls()[0].toLocalFile();
}

class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget& widget, std::function<bool()> accepting,
                 std::function<void(const std::string&)> dropped)
      : QObject(&widget), accepting_(std::move(accepting)), dropped_(std::move(dropped)) {}

  // Drags of anything but one local file are the widget's own (text dropped
  // on a field).
  bool eventFilter(QObject*, QEvent* event) override {
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (!drag && event->type() != QEvent::Drop) return false;
    auto* dropEvent = static_cast<QDropEvent*>(event);
    const auto file = OneLocalFile(dropEvent->mimeData());
    if (!file) return false;
    // Asked again at each move and at the drop, so a widget that stops accepting in the middle of
    // a drag still refuses the file. True is returned to keep the widget's own handler from
    // answering the event.
    if (!accepting_()) {
      dropEvent->ignore();
      return true;
    }
    dropEvent->acceptProposedAction();
    if (!drag) dropped_(file->toStdString());
    return true;
  }

 private:
  std::function<bool()> accepting_;
  std::function<void(const std::string&)> dropped_;
};

}  // namespace

QObject* AcceptFileDrops(QWidget& widget, std::function<bool()> accepting,
                         std::function<void(const std::string& path)> dropped) {
  // Without this a plain widget gets no drag events, and the filter would see nothing.
  widget.setAcceptDrops(true);
  auto* filter = new FileDropFilter(widget, std::move(accepting), std::move(dropped));
  widget.installEventFilter(filter);
  return filter;
}

}  // namespace korvel
