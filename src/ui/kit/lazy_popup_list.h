#pragma once

#include <QComboBox>

namespace korvel {

// A drop-down list whose popup is built when it is first opened. QComboBox
// builds it at its first font change, which the style sheet's font at polish
// is, and most of the editor window's lists are never opened.
class LazyPopupList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool fontPending_ = false;
};

}  // namespace korvel
