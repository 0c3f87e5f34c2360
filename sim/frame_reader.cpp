#include "sim/frame_reader.h"

#include <algorithm>
#include <array>

#include "model/settings_image.h"

namespace korvel::sim {

namespace {

constexpr std::size_t kSyncBytes = 3;
constexpr std::size_t kCommandOffset = 4;
constexpr std::size_t kLengthOffset = 8;
// Data lengths of every request and write the host sends.
constexpr std::array<std::size_t, 4> kRequestLengths = {0, 8, 20, kImagePayloadBytes};
// Skipped bytes kept for the log; the rest are only counted away.
constexpr std::size_t kSkippedKept = 64;

bool IsHostCommand(std::uint8_t byte) {
  return byte == static_cast<std::uint8_t>(Command::Write) ||
         byte == static_cast<std::uint8_t>(Command::Read);
}

}  // namespace

std::vector<ReadResult> FrameReader::Feed(std::span<const std::uint8_t> bytes) {
  std::vector<ReadResult> results;
  for (auto byte : bytes) {
    pending_.push_back(byte);
    Scan(results);
  }
  FlushSkipped(results);
  return results;
}

Bytes FrameReader::Reset() {
  Bytes held = std::move(pending_);
  pending_.clear();
  return held;
}

void FrameReader::Scan(std::vector<ReadResult>& results) {
  while (!pending_.empty()) {
    const std::size_t syncSeen = std::min(pending_.size(), kSyncBytes);
    if (!std::all_of(pending_.begin(), pending_.begin() + syncSeen,
                     [](std::uint8_t b) { return b == kSyncByte; })) {
      SkipOneByte();
      continue;
    }
    if (pending_.size() <= kCommandOffset) return;
    if (!IsHostCommand(pending_[kCommandOffset])) {
      SkipOneByte();
      continue;
    }
    if (pending_.size() < kFrameHeaderBytes) return;
    const std::size_t length = pending_[kLengthOffset] * 256u + pending_[kLengthOffset + 1];
    if (std::find(kRequestLengths.begin(), kRequestLengths.end(), length) ==
        kRequestLengths.end()) {
      SkipOneByte();
      continue;
    }
    const std::size_t total = kFrameOverheadBytes + length;
    if (pending_.size() < total) return;
    if (pending_[total - 1] != kEndByte) {
      SkipOneByte();
      continue;
    }
    FlushSkipped(results);
    const auto frameEnd = pending_.begin() + static_cast<std::ptrdiff_t>(total);
    Bytes frame(pending_.begin(), frameEnd);
    pending_.erase(pending_.begin(), frameEnd);
    const std::uint8_t expected =
        Checksum(std::span(frame).subspan(kSyncBytes, total - kSyncBytes - 2));
    if (expected == frame[total - 2]) {
      results.push_back({true, {}, std::move(frame)});
    } else {
      results.push_back({false, "wrong checksum", std::move(frame)});
    }
  }
}

void FrameReader::SkipOneByte() {
  if (skipped_.size() < kSkippedKept) skipped_.push_back(pending_.front());
  ++skippedCount_;
  pending_.erase(pending_.begin());
}

void FrameReader::FlushSkipped(std::vector<ReadResult>& results) {
  if (skippedCount_ == 0) return;
  std::string reason = "not a frame";
  if (skippedCount_ > skipped_.size()) {
    reason += " (" + std::to_string(skippedCount_) + " bytes, the first shown)";
  }
  results.push_back({false, std::move(reason), std::move(skipped_)});
  skipped_.clear();
  skippedCount_ = 0;
}

}  // namespace korvel::sim
