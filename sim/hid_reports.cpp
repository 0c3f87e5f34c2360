/*
 * Converts between the serial byte stream and fixed-size HID reports, in both directions.
 * InputReportFramer queues outgoing bytes and cuts each frame into a report with the header alone,
 * full data reports, and a last part with the remaining data and the trailer. OutputReportReader
 * does the reverse for the host's reports, one per call, dropping padding and the repeated tail of
 * a large write. Both keep their place in a frame between calls, so bytes and reports must be
 * passed in stream order.
 */
#include "sim/hid_reports.h"

#include <algorithm>

namespace korvel::sim {

namespace {

// The tenth report of an image write: the last 40 data bytes, the checksum
// in the byte after them left over from the ninth report, then the checksum
// again and AA.
constexpr std::size_t kRepeatedDataBytes = 40;

// Bytes beyond the input stay zero. The input must not be longer than a report, as the copy does
// not check; callers pass a header or at most kReportDataBytes.
InputReport ReportOf(std::span<const std::uint8_t> bytes) {
  InputReport report{};
  std::copy(bytes.begin(), bytes.end(), report.begin());
  return report;
}

}  // namespace

std::vector<InputReport> InputReportFramer::Feed(std::span<const std::uint8_t> bytes) {
  std::vector<InputReport> reports;
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  for (;;) {
    if (inFrame_) {
      // The last part can exceed one report when the leftover data nearly fills it and the trailer
      // is added; it then goes out in two, and inFrame_ stays set until nothing is left.
      const std::size_t want =
          fullReportsLeft_ > 0 ? kReportDataBytes : std::min(lastReportBytes_, kReportDataBytes);
      // A report is not sent short: the bytes wait in pending_ until the whole piece has arrived.
      if (pending_.size() < want) break;
      reports.push_back(ReportOf(std::span(pending_).first(want)));
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(want));
      if (fullReportsLeft_ > 0) {
        --fullReportsLeft_;
      } else {
        lastReportBytes_ -= want;
        inFrame_ = lastReportBytes_ > 0;
      }
      continue;
    }
    // Everything before the first byte that may start a sync is no frame.
    std::size_t noise = 0;
    while (noise < pending_.size() && !StartsLikeFrame(std::span(pending_).subspan(noise))) {
      ++noise;
    }
    if (noise > 0) {
      EmitRaw(noise, reports);
      continue;
    }
    const auto header = ParseFrameHeader(pending_);
    if (!header) break;  // the sync is there, so the header is incomplete
    const std::size_t length = header->dataLength;
    reports.push_back(ReportOf(std::span(pending_).first(kFrameHeaderBytes)));
    pending_.erase(pending_.begin(), pending_.begin() + kFrameHeaderBytes);
    inFrame_ = true;
    // With data of exactly two reports, this gives two full ones and a last one that holds only
    // the trailer.
    fullReportsLeft_ = length / kReportDataBytes;
    lastReportBytes_ = length % kReportDataBytes + kFrameTrailerBytes;
  }
  return reports;
}

void InputReportFramer::EmitRaw(std::size_t count, std::vector<InputReport>& reports) {
  for (std::size_t at = 0; at < count; at += kReportDataBytes) {
    const std::size_t n = std::min(kReportDataBytes, count - at);
    reports.push_back(ReportOf(std::span(pending_).subspan(at, n)));
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

Bytes OutputReportReader::Take(std::span<const std::uint8_t> report) {
  // The first byte of a report is not stream data and is cut off below; a report of any other size
  // yields nothing.
  if (report.size() != kOutputReportBytes) return {};
  const auto data = report.subspan(1);
  if (remainderLeft_ > 0) {
    const std::size_t n = std::min(remainderLeft_, kReportDataBytes);
    remainderLeft_ -= n;
    remainder_.insert(remainder_.end(), data.begin(),
                      data.begin() + static_cast<std::ptrdiff_t>(n));
    // Set only when the final piece has been taken, so just the next report is compared with the
    // tail.
    repeatExpected_ = remainderLeft_ == 0;
    return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
  }
  if (repeatExpected_) {
    // The chance is used up whether or not the report matches; one that differs is read below as
    // the start of something new.
    repeatExpected_ = false;
    if (IsRepeatOfLastRemainder(data)) return {};
  }
  const auto header = ParseFrameHeader(data);
  if (!header) return Bytes(data.begin(), data.end());
  const std::size_t length = header->dataLength;
  const std::size_t frameBytes = kFrameOverheadBytes + length;
  // A frame that fits in one report is trimmed to its own length, which drops the padding. A
  // larger one gives only its header here, and remainderLeft_ counts the data and trailer still to
  // come.
  if (frameBytes <= kReportDataBytes) {
    return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(frameBytes));
  }
  // The header piece of a large write; its remainder follows in later reports.
  remainderLeft_ = length + kFrameTrailerBytes;
  remainder_.clear();
  return Bytes(data.begin(), data.begin() + kFrameHeaderBytes);
}

bool OutputReportReader::IsRepeatOfLastRemainder(std::span<const std::uint8_t> data) const {
  // A shorter remainder has no such tail, and taking last() of more bytes than it holds would be
  // undefined.
  if (remainder_.size() < kRepeatedDataBytes + kFrameTrailerBytes) return false;
  const auto tail = std::span(remainder_).last(kRepeatedDataBytes + kFrameTrailerBytes);
  const std::uint8_t checksum = tail[kRepeatedDataBytes];
  return std::equal(tail.begin(), tail.begin() + kRepeatedDataBytes, data.begin()) &&
         data[kRepeatedDataBytes] == checksum && data[kRepeatedDataBytes + 1] == checksum &&
         data[kRepeatedDataBytes + 2] == kEndByte;
}

}  // namespace korvel::sim
