#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "sim/hid_reports.h"
#include "sim/processor_engine.h"

namespace korvel::sim {

// The processor behind its USB interface: output reports from the host go
// to the engine as frame bytes, and the engine's replies come back as input
// reports once their bytes are due.
class UsbProcessorPort {
 public:
  explicit UsbProcessorPort(ProcessorEngine& engine) : engine_(engine) {}

  // One output report: report id 0, then 64 bytes.
  void Write(std::span<const std::uint8_t> report, std::chrono::microseconds now) {
    engine_.Receive(reader_.Take(report), now);
  }

  // The input reports completed by `now`, in order.
  std::vector<InputReport> TakeDueReports(std::chrono::microseconds now) {
    return framer_.Feed(engine_.TakeDue(now));
  }

  std::optional<std::chrono::microseconds> NextDue() const { return engine_.NextDue(); }

 private:
  ProcessorEngine& engine_;
  OutputReportReader reader_;
  InputReportFramer framer_;
};

}  // namespace korvel::sim
