/*
 * Feed adds each byte to pending_ and Scan takes from its front whatever can already be decided,
 * so several frames in one call come out in order and an unfinished one waits for the next call.
 * Skipped bytes gather in a second buffer that is reported before the frame following them, or at
 * the end of the call. That keeps the results in stream order and leaves the buffer empty between
 * calls.
 */
#include "sim/frame_reader.h"

#include <algorithm>
#include <array>

#include "model/settings_image.h"

namespace korvel::sim {

namespace {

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
    if (!StartsLikeFrame(pending_)) {
      SkipOneByte();
      continue;
    }
    if (pending_.size() <= kFrameCommandOffset) return;
    // Tested as soon as the command byte is there, so a wrong one is dropped without waiting for
    // the rest of the header.
    if (!IsHostCommand(pending_[kFrameCommandOffset])) {
      SkipOneByte();
      continue;
    }
    const auto header = ParseFrameHeader(pending_);
    if (!header) return;  // the sync is there, so the header is incomplete
    const std::size_t length = header->dataLength;
    if (std::find(kRequestLengths.begin(), kRequestLengths.end(), length) ==
        kRequestLengths.end()) {
      // Only one byte goes, since a real sync may begin at the next one: with a stray A5 ahead of
      // A5 A5 A5, this leaves the true sync in front.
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
    // A frame of the right shape with a bad checksum has already been removed whole, so it yields
    // one dropped result and its data is not searched for another sync.
    if (FrameChecksumMatches(frame)) {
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
  // True only past the 64 bytes kept: after 100 skipped bytes the reason gives 100 and the result
  // carries the first 64.
  if (skippedCount_ > skipped_.size()) {
    reason += " (" + std::to_string(skippedCount_) + " bytes, the first shown)";
  }
  results.push_back({false, std::move(reason), std::move(skipped_)});
  skipped_.clear();
  skippedCount_ = 0;
}

}  // namespace korvel::sim
