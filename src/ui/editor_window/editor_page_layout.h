#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "ui/kit/form_layout.h"

namespace korvel {

// Where the editor pages put the group boxes they repeat per channel, and
// what they name them by.
inline constexpr int kEditorGroupTop = 8;
inline constexpr int kEditorGroupHeight = 265;

// A group box of an editor page captioned with the channel's name.
QWidget& CreateChannelGroup(QWidget& page, std::string_view objectName, int channel, QRect rect);

// "Out 2 gain", the name a screen reader speaks for a channel's control;
// `what` is English, marked for translation.
QString AccessibleName(int channel, std::string_view what);
// That name given to the control, in the language in force.
void NameForScreenReaders(QWidget& control, int channel, std::string_view what);

// "In1": a channel's name as part of an objectName.
std::string CompactChannelName(int channel);

}  // namespace korvel
