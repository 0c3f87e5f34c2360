#pragma once

#include <string>
#include <vector>

#include "model/dsp_settings.h"
#include "model/hex.h"
#include "model/settings_image.h"
#include "protocol/device_frame.h"

namespace korvel {

// Replies of the processor as they stand in the receive buffer.
inline std::string ReplyText(Command command, Function function, std::size_t dataLength,
                             std::uint8_t slot = 0, std::uint8_t firstDataByte = 0) {
  std::vector<std::uint8_t> data(dataLength, 0);
  if (dataLength > 0) data[0] = firstDataByte;
  return HexText(BuildFrame({command, slot, static_cast<std::uint8_t>(function), 0}, data));
}

inline std::string StatusReplyText(std::uint8_t activePreset) {
  return ReplyText(Command::Reply, Function::Status, 8, 0, activePreset);
}
inline std::string ShortPollReplyText() { return ReplyText(Command::Reply, Function::Poll, 8); }
inline std::string LongPollReplyText() { return ReplyText(Command::Reply, Function::Poll, 20); }
inline std::string GenericAcknowledgementText() {
  return HexText(BuildFrame({Command::Acknowledge, 0, 0, 0}, {}));
}
inline std::string StatusAcknowledgementText() {
  return ReplyText(Command::Acknowledge, Function::Status, 0);
}
inline std::string CopyAcknowledgementText() {
  return ReplyText(Command::Acknowledge, Function::ChannelCopy, 0);
}

// A names reply whose 20-byte fields hold the given names (slot 1 first).
inline std::string NamesReplyText(const std::vector<std::string>& names = {}) {
  std::vector<std::uint8_t> data(400, 0);
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::size_t i = 0; i < names[k].size() && i < 20; ++i) {
      data[20 * k + i] = static_cast<std::uint8_t>(names[k][i]);
    }
  }
  return HexText(
      BuildFrame({Command::Reply, 0, static_cast<std::uint8_t>(Function::PresetNames), 0}, data));
}

// The current-settings image of the settings; a stored-slot image when the
// slot is given.
inline std::string ImageReplyText(const DspSettings& settings, int storedSlot = 0) {
  std::string text = EncodeSettingsImage(settings);
  if (storedSlot > 0) {
    text.replace(10, 2, HexByte(storedSlot));
    text.replace(12, 2, "29");
  }
  return text;
}

}  // namespace korvel
