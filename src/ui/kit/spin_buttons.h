#pragma once

#include <QWidget>
#include <functional>

namespace korvel {

// A pair of small arrow buttons, up above down, beside a numeric field.
class SpinButtons : public QWidget {
 public:
  explicit SpinButtons(QWidget* parent = nullptr);

  // +1 for up, -1 for down.
  std::function<void(int direction)> onStep;
};

}  // namespace korvel
