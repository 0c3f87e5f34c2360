#pragma once

#include <QWidget>

class QProgressBar;

namespace korvel {

// The two boxes that cover the middle of the main window while the program
// waits for the processor, hidden until used: the busy overlay RzGroupBox10
// (connecting) and the progress box RzGroupBox6 (presets and files).
class WaitBoxes {
 public:
  explicit WaitBoxes(QWidget& window);

  void ShowBusyOverlay(bool shown);
  void SetBusyProgress(int percent);
  void ShowProgressBox(bool shown);
  void SetProgress(int percent);
  // Empty: the box's own caption.
  void SetProgressCaption(const QString& caption);

 private:
  // Held rather than looked up: the editor window, a child of the main
  // window, has an RzGroupBox6 of its own.
  struct Box {
    QWidget* box;
    QWidget* caption;
    QProgressBar* bar;
  };
  Box busy_;
  Box progress_;
};

}  // namespace korvel
