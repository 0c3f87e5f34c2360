#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace korvel {

// Files dropped on a widget: one local file at a time, handed over by its
// path (UTF-8), while `accepting` says the widget takes one. Other drags
// (text) stay the widget's own. Returns what watches the widget, which can
// be deleted to stop it (else it goes with the widget).
QObject* AcceptFileDrops(QWidget& widget, std::function<bool()> accepting,
                         std::function<void(const std::string& path)> dropped);

}  // namespace korvel
