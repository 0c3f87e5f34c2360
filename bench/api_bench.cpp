// The API's path from a request to the first frame on the wire, beside the
// window's own edit: the same send chain paces both, so the API adds only
// what its request costs (reading, the routes, the patch, the one writer).
// The time to the frame is simulated; the request's cost is the benchmark's.

#include <benchmark/benchmark.h>

#include "server/api_routes.h"
#include "server/http_request.h"
#include "support/session_device_rig.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

class NoResources : public ApiResources {
 public:
  std::optional<HttpResponse> PageFile(std::string_view) const override { return std::nullopt; }
  std::string ResponsePng(const DspSettings&, std::optional<int>, int) const override { return {}; }
  std::string ResponseJson(const DspSettings&) const override { return {}; }
  const std::string& OpenApi() const override { return none_; }

 private:
  std::string none_;
};

// The link against the simulated processor with the API over it, linked.
struct ApiRig : SessionDeviceRig {
  NoResources resources;
  ApiRoutes routes{{{"main", "auto", &device}}, AccessTokens(), resources};

  ApiRig() {
    ConnectAndSettle();
    clock.AdvanceBy(1s);
  }
  // Simulated time from now until the next parameter message is written
  // (the poll and the status request go on meanwhile).
  double MillisecondsToNextEdit() {
    const std::size_t before = serial.sent.size();
    const Microseconds start = clock.Now();
    clock.AdvanceUntil(
        [&] {
          for (std::size_t i = before; i < serial.sent.size(); ++i) {
            if (serial.sent[i].text.substr(8, 2) == "A1") return true;
          }
          return false;
        },
        5s);
    return static_cast<double>((clock.Now() - start).count()) / 1000.0;
  }
};

constexpr int kOut2 = 3;

std::string PatchRequest(int gainIndex) {
  const std::string body = R"({"Out 2": {"gainIndex": )" + std::to_string(gainIndex) + "}}";
  return "PATCH /api/v1/devices/main/settings HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
         "Content-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// One PATCH from its bytes to the frame raised in the send queue.
void ApiPatch(benchmark::State& run) {
  ApiRig rig;
  int gain = 0;
  for (auto _ : run) {
    const HttpRead read = ReadHttpRequest(PatchRequest(gain++ % 200));
    const auto answer = rig.routes.Answer(read.request, [](HttpResponse) {});
    if (!answer || answer->status != 200) run.SkipWithError("the PATCH was refused");
  }
  // The frame then goes out as the window's edit's would.
  rig.clock.AdvanceBy(2s);
  rig.routes.Answer(ReadHttpRequest(PatchRequest(42)).request, [](HttpResponse) {});
  run.counters["api_to_wire_ms"] = rig.MillisecondsToNextEdit();
  rig.clock.AdvanceBy(2s);
  rig.editor.SetChannelField(kOut2, ChannelField::Gain, 43);
  run.counters["window_to_wire_ms"] = rig.MillisecondsToNextEdit();
}
BENCHMARK(ApiPatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
