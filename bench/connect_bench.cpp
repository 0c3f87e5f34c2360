// The connect's figure on simulated time against the in-process simulated
// processor at 9600 baud: from the click on the connect button to the
// status reply shown, when the link is polling. The time is the virtual
// clock's (manual time), the same at every run.

#include <benchmark/benchmark.h>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "editing/settings_editor.h"
#include "sim/processor_engine.h"
#include "support/engine_peer.h"
#include "support/recording_ui.h"
#include "support/simulated_serial.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

void ConnectToStatusShown(benchmark::State& run) {
  for (auto _ : run) {
    VirtualClock clock;
    DspSettings settings;
    SettingsEditor editor(settings, &clock);
    SimulatedSerial serial{clock};
    sim::ProcessorEngine engine;
    EnginePeer peer{engine};
    serial.peer = &peer;
    RecordingUi ui{clock};
    LinkController link{editor, clock, serial, ui};
    const Microseconds clicked = clock.Now();
    link.OnConnectButton();
    // The names select the first entry, the status reply the active one.
    if (!clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s)) {
      run.SkipWithError("no status reply within 5 s");
      return;
    }
    run.SetIterationTime(std::chrono::duration<double>(clock.Now() - clicked).count());
  }
}
BENCHMARK(ConnectToStatusShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvel
