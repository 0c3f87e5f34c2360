#pragma once

#include <QWidget>

namespace korvel {

// The small key over the plot's right end that names a measurement's two
// lines, "measured" (dotted) and "measured + EQ" (dashed); shown while the
// plot draws a measurement; with "measured + fit" (green, dashed) while a
// fit is proposed.
class MeasurementKey : public QWidget {
 public:
  explicit MeasurementKey(QWidget& panel);

  void ShowFit(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool fitShown_ = false;
};

}  // namespace korvel
