#pragma once

#include <QWidget>

namespace korvel {

// The small key over the plot's right end that names a measurement's two
// lines, "measured" (dotted) and "measured + EQ" (dashed); shown while the
// plot draws a measurement.
class MeasurementKey : public QWidget {
 public:
  explicit MeasurementKey(QWidget& panel);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvel
