// The comparison for the windowed program's figures: a bare Qt Widgets
// window of the main window's size, started and measured the same way.

#include <QApplication>
#include <QWidget>

#include "app/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.setFixedSize(985, 640);
  korvel::ShowUntilFirstPaint(window);
  return app.exec();
}
