#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace korvel {

// Files dropped on a widget: one local file at a time, handed over by its
// path (UTF-8), while `accepting` says the widget takes one. Other drags
// (text) stay the widget's own.
void AcceptFileDrops(QWidget& widget, std::function<bool()> accepting,
                     std::function<void(const std::string& path)> dropped);

}  // namespace korvel
