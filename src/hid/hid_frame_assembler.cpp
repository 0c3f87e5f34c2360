/*
 * Collects input reports as hex text: Add idles until a header gives the data length, then appends
 * whole reports until that length's full 64-byte blocks are in, and the next report closes the
 * frame.
 */
#include "hid/hid_frame_assembler.h"

#include "hid/hid_device.h"
#include "model/hex.h"
#include "protocol/hex_text.h"
#include "protocol/reply_keys.h"

namespace korvel {

namespace {

constexpr std::size_t kHeaderChars = 20;
constexpr std::size_t kLengthPosition = 17;
constexpr std::size_t kLengthChars = 4;

}  // namespace

std::optional<std::string> HidFrameAssembler::Add(std::span<const std::uint8_t> report) {
  const std::string text = HexText(report);
  if (!active_) {
    if (!text.starts_with(kSyncText)) {
      text_.clear();
      return std::nullopt;
    }
    // An unreadable length counts as 0, so the very next report ends the frame.
    length_ = HexToInt(Mid(text, kLengthPosition, kLengthChars)).value_or(0);
    text_ = Mid(text, 1, kHeaderChars);
    reports_ = 0;
    active_ = true;
    return std::nullopt;
  }
  // For a length of 552, eight whole reports are appended; the ninth gives 40 + 2 bytes, 84
  // characters.
  if (reports_ == length_ / kHidReportDataBytes) {
    // The rest of the data, the checksum and the end mark.
    text_ += Mid(text, 1, (length_ % kHidReportDataBytes + 2) * 2);
    std::string frame = std::move(text_);
    Reset();
    return frame;
  }
  text_ += text;
  ++reports_;
  return std::nullopt;
}

void HidFrameAssembler::Reset() {
  text_.clear();
  active_ = false;
  reports_ = 0;
  length_ = 0;
}

}  // namespace korvel
