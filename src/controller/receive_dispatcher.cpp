#include "controller/receive_dispatcher.h"

#include <string_view>

#include "model/hex.h"
#include "protocol/hex_text.h"
#include "protocol/reply_keys.h"

namespace korvel {

namespace {

constexpr std::size_t kBufferLimitChars = 1500;
constexpr std::size_t kSyncPosition = 1;

class Buffer {
 public:
  explicit Buffer(std::string& text) : text_(text) {}

  std::size_t size() const { return text_.size(); }
  bool KeyIs(std::string_view key) const { return At(kReplyKeyPosition, key); }
  bool At(std::size_t position, std::string_view expected) const {
    return Mid(text_, position, expected.size()) == expected;
  }
  std::string Take(std::size_t position, std::size_t length) const {
    return std::string(Mid(text_, position, length));
  }
  void Drop(std::size_t count) { text_.erase(0, count); }
  void Clear() { text_.clear(); }

 private:
  std::string& text_;
};

bool IsImageReply(const Buffer& buffer, std::string_view function) {
  return buffer.At(kCommandPosition, kReplyCommand) && buffer.At(kFunctionPosition, function);
}

// Reads the reply at the front of the buffer. True when that was a short
// poll reply and another frame follows it. What follows without a frame
// start stays, as an unread front does (it may be the first byte or two
// of a frame still arriving).
bool DispatchFront(Buffer& buffer, DispatchActions& actions) {
  if (buffer.size() >= kBufferLimitChars) buffer.Clear();
  if (!buffer.At(kSyncPosition, kSyncText)) buffer.Clear();

  if (buffer.KeyIs(kPollReplyLongKey) && buffer.size() >= kPollReplyLongChars) {
    buffer.Drop(kPollReplyLongChars);
  }

  if (buffer.KeyIs(kStatusReplyKey) && buffer.size() >= kStatusReplyChars) {
    const int activePreset = HexToInt(buffer.Take(kFirstDataPosition, 2)).value_or(0);
    buffer.Clear();
    actions.OnStatusReply(activePreset);
  }

  if (buffer.KeyIs(kPollReplyShortKey) && buffer.size() >= kPollReplyShortChars) {
    buffer.Drop(kPollReplyShortChars);
    return buffer.At(kSyncPosition, kSyncText);
  }

  if (buffer.At(kCommandPosition, kAcknowledgeCommand) &&
      buffer.At(kFunctionPosition, kChannelCopyFunction) &&
      buffer.size() == kCopyAcknowledgementChars) {
    // Consumed: left at the front it would hide every reply read after it
    // until the next poll, which waits while the send chain is busy.
    buffer.Drop(kCopyAcknowledgementChars);
    actions.OnCopyAcknowledgement();
  }

  if (buffer.KeyIs(kStatusAcknowledgementKey) && buffer.size() >= kStatusAcknowledgementChars) {
    buffer.Drop(kStatusAcknowledgementChars);
  }

  if (buffer.KeyIs(kGenericAcknowledgementKey) && buffer.size() >= kGenericAcknowledgementChars) {
    buffer.Drop(kGenericAcknowledgementChars);
    actions.OnGenericAcknowledgement();
  }

  if (buffer.size() >= kImageReplyChars && IsImageReply(buffer, kStoredImageFunction) &&
      actions.CollectingGroup()) {
    std::string image = buffer.Take(1, kImageReplyChars);
    buffer.Drop(kImageReplyChars);
    actions.OnSlotImage(std::move(image));
  }

  if (IsImageReply(buffer, kCurrentSettingsFunction) && buffer.size() == kImageReplyChars) {
    std::string image = buffer.Take(1, kImageReplyChars);
    buffer.Clear();
    actions.OnCurrentSettingsImage(std::move(image));
  } else if (buffer.At(kCommandPosition, kPresetNamesPrefix) &&
             buffer.size() >= kPresetNamesReplyChars) {
    std::string names = buffer.Take(1, kPresetNamesReplyChars);
    buffer.Clear();
    actions.OnPresetNames(std::move(names));
  }
  return false;
}

}  // namespace

void ReceiveDispatcher(std::string& rxHexBuffer, DispatchActions& actions) {
  Buffer buffer(rxHexBuffer);
  actions.OnDataArrived();
  // A poll reply is usually read alone, but a reply sent right behind it (a
  // store's acknowledgement) can share its read; it is read in turn, as if
  // it had just arrived, before the next poll empties the buffer.
  while (DispatchFront(buffer, actions)) {
  }
}

}  // namespace korvel
