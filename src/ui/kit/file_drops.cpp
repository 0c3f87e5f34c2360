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

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (accepting_() && OneLocalFile(drag->mimeData())) {
          drag->acceptProposedAction();
        } else {
          drag->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto file = OneLocalFile(drop->mimeData());
        if (!accepting_() || !file) return true;
        drop->acceptProposedAction();
        dropped_(file->toStdString());
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::function<bool()> accepting_;
  std::function<void(const std::string&)> dropped_;
};

}  // namespace

void AcceptFileDrops(QWidget& widget, std::function<bool()> accepting,
                     std::function<void(const std::string& path)> dropped) {
  widget.setAcceptDrops(true);
  widget.installEventFilter(new FileDropFilter(widget, std::move(accepting), std::move(dropped)));
}

}  // namespace korvel
