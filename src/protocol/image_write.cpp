/*
 * Makes the two pieces of an image write, which form a valid frame only together. Both must be
 * made for the same slot, because the payload's checksum includes a header rebuilt here from
 * presetSlot.
 */
#include "protocol/image_write.h"

#include "model/settings_image.h"

namespace korvel {

Bytes SettingsWriteHeader(int presetSlot) {
  const Function function = presetSlot == 0 ? Function::CurrentSettings : Function::StoredImage;
  return BuildFrameHeader({Command::Write, static_cast<std::uint8_t>(presetSlot),
                           static_cast<std::uint8_t>(function), 0},
                          kImagePayloadBytes);
}

std::optional<Bytes> SettingsWritePayload(std::string_view imageText, int presetSlot) {
  const auto image = ImageBytes(imageText);
  if (!image) return std::nullopt;
  const auto first = image->begin() + kImagePayloadOffset;
  Bytes payload(first, first + kImagePayloadBytes);
  const Bytes header = SettingsWriteHeader(presetSlot);
  // XOR can be taken in parts: the two checksums combined equal that of header and payload joined.
  const std::uint8_t checksum = Checksum(std::span(header).subspan(3)) ^ Checksum(payload);
  payload.push_back(checksum);
  payload.push_back(kEndByte);
  return payload;
}

}  // namespace korvel
