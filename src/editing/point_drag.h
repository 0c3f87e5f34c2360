#pragma once

#include <optional>
#include <string>

#include "editing/editing_session.h"

namespace korvel {

// What a move of a dragged point wrote: the band and its two fields'
// texts, in the shortest decimal form (1000, 0, -3.2, 19.7).
struct DraggedBand {
  int band;
  std::string frequencyText;
  std::string gainText;
};

// Dragging the displayed channel's EQ points on the plot: horizontally the
// band frequency, vertically the gain in force for its type. Works only in
// channel mode with a channel displayed (not on the "Gain" page).
class PointDrag {
 public:
  explicit PointDrag(EditingSession& session) : session_(session) {}

  // The band a press at this plot pixel would grab: the first of the
  // displayed channel's points, in band order, closer than 8 pixels on both
  // axes.
  std::optional<int> BandAt(int x, int y) const;

  // Any mouse button; true when a point was grabbed (it becomes the
  // selected band). From the grab to the release the drag is one step of
  // the edit history.
  bool Press(int x, int y);
  // Each move snaps the band to its nearest table values, redraws the
  // channel and sends the band. Nothing unless a point is held.
  std::optional<DraggedBand> Move(int x, int y);
  void Release();

  bool dragging() const { return band_.has_value(); }

 private:
  EditingSession& session_;
  std::optional<int> band_;
};

}  // namespace korvel
