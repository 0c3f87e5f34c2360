#pragma once

#include "clock/clock.h"

namespace korvel {

// How a change of several parameter groups reaches the processor: each
// group's message through the send chain, one per pace, or the whole image
// written at once, header, pause and payload.
enum class SendRoute { Nothing, Groups, Image };

// From the start to the last byte on the processor's side, by the send
// chain's pace and the line's: the fastest each route can be.
Microseconds GroupsWireTime(int groups, bool overUsb);
Microseconds ImageWireTime(bool overUsb);
// The image's payload after its header and the pause.
Microseconds ImageRemainderWireTime(bool overUsb);
SendRoute FasterRoute(int groups, bool overUsb);

}  // namespace korvel
