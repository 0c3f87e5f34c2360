#pragma once

#include <optional>
#include <string_view>

#include "protocol/device_frame.h"

namespace korvel {

// An image is written as one frame in two pieces: the ten header bytes, then
// after a pause the payload, its checksum and AA.

// Slot 0 writes the current settings, 1..20 a stored preset slot.
Bytes SettingsWriteHeader(int presetSlot);

// Bytes 10..561 of the image text (reserved bytes passed on as they stand),
// the checksum over header bytes 3..9 and the payload, AA: 554 bytes.
// nullopt when the text is not 1128 characters of hex pairs.
std::optional<Bytes> SettingsWritePayload(std::string_view imageText, int presetSlot);

}  // namespace korvel
