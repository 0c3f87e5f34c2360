#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/device_frame.h"

namespace korvel::sim {

// The processor's USB interface carries frames in 64-byte reports; the
// program's output reports are 65 bytes, report id 0 first.
inline constexpr std::size_t kReportDataBytes = 64;
inline constexpr std::size_t kOutputReportBytes = kReportDataBytes + 1;
using InputReport = std::array<std::uint8_t, kReportDataBytes>;

// Cuts the processor's outgoing byte stream into input reports the way the
// program reassembles them: a report with the ten header bytes, `length` div
// 64 reports of 64 data bytes, then one report with the remaining data, the
// checksum and AA (zero padded). Bytes outside any frame go out as they
// come, in reports the program drops for want of a sync. No reply has a
// length whose remainder modulo 64 is 63, but bytes read out of step (after
// a reply cut short) may look like one: its end mark goes in one more report.
class InputReportFramer {
 public:
  std::vector<InputReport> Feed(std::span<const std::uint8_t> bytes);

 private:
  void EmitRaw(std::size_t count, std::vector<InputReport>& reports);

  Bytes pending_;
  bool inFrame_ = false;
  std::size_t fullReportsLeft_ = 0;
  std::size_t lastReportBytes_ = 0;
};

// Turns the program's output reports back into the frame bytes they carry:
// a short frame fills the start of one report (what follows it are leftovers
// of earlier frames); an image write is a header report, nine reports with
// the 554-byte remainder, and a tenth that repeats its end and is ignored.
class OutputReportReader {
 public:
  Bytes Take(std::span<const std::uint8_t> report);  // 65 bytes, report id first

 private:
  bool IsRepeatOfLastRemainder(std::span<const std::uint8_t> data) const;

  std::size_t remainderLeft_ = 0;
  Bytes remainder_;
  bool repeatExpected_ = false;
};

}  // namespace korvel::sim
