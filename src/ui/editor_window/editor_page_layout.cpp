/*
 * Makes a channel's captioned group box and derives, from the channel index, the names its
 * controls carry for screen readers and in objectNames.
 */
#include "ui/editor_window/editor_page_layout.h"

#include <QGroupBox>

#include "model/value_lists.h"
#include "ui/kit/translation.h"

namespace korvel {

QWidget& CreateChannelGroup(QWidget& page, std::string_view objectName, int channel, QRect rect) {
  // Captioned with the channel's name, in the language in force.
  return *CreateControl(page, {objectName, ControlKind::GroupBox, rect, ChannelNames[channel],
                               ControlStyle::PageGroup});
}

QString AccessibleName(int channel, std::string_view what) {
  return Korvel::tr("%1 %2").arg(ChannelName(channel), Tr(what));
}

void NameForScreenReaders(QWidget& control, int channel, std::string_view what) {
  // The lambda holds its own std::string, so the caller's view need not outlive this call.
  SetLiveText(control, TextRole::AccessibleName,
              [channel, what = std::string(what)] { return AccessibleName(channel, what); });
}

std::string CompactChannelName(int channel) {
  std::string name(ChannelNames[channel]);
  // "Out 2" becomes "Out2".
  std::erase(name, ' ');
  return name;
}

}  // namespace korvel
