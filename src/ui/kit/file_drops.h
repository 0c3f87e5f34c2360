#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace korvel {

// Files dropped on a widget (and its children): one local file at a time,
// handed over by its path (UTF-8), while `accepting` says the widget takes
// one; anything else dropped there is refused.
void AcceptFileDrops(QWidget& widget, std::function<bool()> accepting,
                     std::function<void(const std::string& path)> dropped);

}  // namespace korvel
