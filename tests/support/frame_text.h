#pragma once

#include <string>

#include "model/hex.h"
#include "protocol/device_frame.h"

namespace korvel {

// Frames compared as text, so a failure shows readable hex.
inline std::string FrameText(const Bytes& frame) { return HexText(frame); }

}  // namespace korvel
