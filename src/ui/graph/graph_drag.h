#pragma once

#include <functional>

#include "editing/point_drag.h"
#include "ui/graph/graph_widget.h"

namespace korvel {

// The plot's mouse while points can be dragged: the drag itself is
// PointDrag's; this shows the moved band's fields and the pointer (an open
// hand over a point that can be grabbed, a closed hand while dragging).
class GraphDrag : public GraphMouseHandler {
 public:
  GraphDrag(PointDrag& drag, std::function<void(const DraggedBand&)> showBand)
      : drag_(drag), showBand_(std::move(showBand)) {}

  void Press(QPoint position) override { drag_.Press(position.x(), position.y()); }
  void Move(QPoint position) override {
    if (const auto moved = drag_.Move(position.x(), position.y())) showBand_(*moved);
  }
  void Release() override { drag_.Release(); }
  Qt::CursorShape CursorAt(QPoint position) const override {
    if (drag_.dragging()) return Qt::ClosedHandCursor;
    return drag_.BandAt(position.x(), position.y()) ? Qt::OpenHandCursor : Qt::ArrowCursor;
  }

 private:
  PointDrag& drag_;
  std::function<void(const DraggedBand&)> showBand_;
};

}  // namespace korvel
