#pragma once

#include <string>

#include "link/device_frame.h"
#include "model/hex.h"

namespace korvel {

// Frames compared as text, so a failure shows readable hex.
inline std::string FrameText(const Bytes& frame) { return HexText(frame); }

}  // namespace korvel
