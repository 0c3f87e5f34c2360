#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace korvel {

// A page of the editor window that makes its controls when it is first
// shown: most users open few of the pages, and every control costs its
// share of the window's styling. Until then its refreshes only keep what
// they would have shown.
class LazyPage : public QWidget {
 public:
  // `out4Column`: the objectName of Out 4's column on the page, if it has one.
  explicit LazyPage(QWidget* parent = nullptr, std::string out4Column = {});

  bool built() const { return built_; }
  // Makes its controls if they are not made yet: the window, about to show
  // the page, calls it.
  void EnsureBuilt();
  // Made current in a window already shown, it makes them first.
  void setVisible(bool visible) override;

  // Its controls made, as it is first shown: what the window gives every
  // control (tooltips, keys) goes to them here.
  std::function<void(QWidget& page)> onBuilt;

  // Out 4's column is shown only with Out 4.
  void ShowOut4(bool shown);

 protected:
  // Makes every control of the page, Out 4's column as out4Shown() says,
  // and shows the state in them.
  virtual void Build() = 0;
  bool out4Shown() const { return out4Shown_; }

 private:
  std::string out4Column_;
  bool out4Shown_ = false;
  bool built_ = false;
};

}  // namespace korvel
