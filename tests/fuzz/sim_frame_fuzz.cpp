// libFuzzer target: whatever a host writes to the simulated processor, over
// the serial line or in USB output reports, mixed with lines typed at its
// console and with time passing. The engine must neither crash nor hang,
// the frame reader must never hold more than one frame, and every reply
// must still cut into input reports.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/settings_image.h"
#include "sim/console_commands.h"
#include "sim/frame_reader.h"
#include "sim/processor_engine.h"
#include "sim/usb_processor_port.h"

using namespace korvel;
using namespace korvel::sim;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kLongestFrame = kImageBytes;

// The engine's serial reader is private; a second reader fed the same bytes
// shows what it holds.
void CheckReader(FrameReader& reader, std::span<const std::uint8_t> bytes) {
  for (const ReadResult& result : reader.Feed(bytes)) {
    if (result.isFrame && result.bytes.size() > kLongestFrame) std::abort();
  }
}

// A processor as it starts, made once per process (its images are encoded
// as it is made) and copied for every input.
const ProcessorEngine& FreshEngine() {
  static const ProcessorEngine engine;
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ProcessorEngine engine = FreshEngine();
  UsbProcessorPort usb{engine};
  FrameReader reader;
  std::chrono::microseconds now{0};

  // Each piece: a control byte (low 6 bits: length - 1; high 2 bits: serial
  // bytes, one output report, a console line, or that many 20 ms of quiet),
  // then its bytes.
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>((control & 0x3F) + 1, size - at);
    const std::span<const std::uint8_t> piece(data + at, length);
    at += length;
    switch (control >> 6) {
      case 0:
        engine.Receive(piece, now);
        CheckReader(reader, piece);
        break;
      case 1: {
        std::array<std::uint8_t, kOutputReportBytes> report{};
        std::copy(piece.begin(), piece.end(), report.begin() + 1);
        usb.Write(report, now);
        break;
      }
      case 2:
        RunConsoleCommand(std::string_view(reinterpret_cast<const char*>(piece.data()), length),
                          engine, now);
        break;
      case 3:
        now += length * 20ms;
        break;
    }
    now += 1ms;
    usb.TakeDueReports(now);
  }
  if (reader.Reset().size() >= kLongestFrame) std::abort();
  return 0;
}
