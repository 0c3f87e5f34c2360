/*
 * Helpers shared by the editor pages, which turn a channel index into a captioned group box, a
 * spoken name or an object name. The index goes into ChannelNames unchecked.
 */
#include "ui/editor_window/editor_page_layout.h"

#include <QGroupBox>

#include "model/value_lists.h"

namespace korvel {

QWidget& CreateChannelGroup(QWidget& page, std::string_view objectName, int channel, QRect rect) {
  return *CreateControl(page, {objectName, ControlKind::GroupBox, rect, ChannelNames[channel],
                               ControlStyle::PageGroup});
}

QString AccessibleName(int channel, std::string_view what) {
  const std::string_view name = ChannelNames[channel];
  return QString::fromLatin1(name.data(), name.size()) + QLatin1Char(' ') +
         QString::fromLatin1(what.data(), what.size());
}

std::string CompactChannelName(int channel) {
  std::string name(ChannelNames[channel]);
  // Works on a copy, as ChannelNames itself must keep its spaces for captions.
  std::erase(name, ' ');
  return name;
}

}  // namespace korvel
