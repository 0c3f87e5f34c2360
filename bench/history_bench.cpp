// The edit history's figures, on simulated time against the in-process
// simulated processor: how soon an undo's first frame is on the wire beside
// an edit's, a restore's arrival beside the wire floor of the route it
// took, and the history's memory after 10 000 steps. The times are the
// virtual clock's (manual time), the same at every run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "controller/change_sender.h"
#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "sim/processor_engine.h"
#include "support/engine_peer.h"
#include "support/recording_ui.h"
#include "support/simulated_serial.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

constexpr Microseconds kSerialByteTime = 1'000'000us * 10 / 9600;

// The windows' sliders: shown a position they did not hold, they run their
// change handling, which raises the channel's message.
struct SliderView : RecordingView {
  EditingSession* session = nullptr;
  std::array<int, kChannelCount> delays{};
  std::array<int, kChannelCount> gains{};

  void Hold(const DspSettings& settings) {
    delays = settings.delaySteps;
    gains = settings.gainIndex;
  }
  void ShowSliders() override {
    RecordingView::ShowSliders();
    const DspSettings& shown = session->settings();
    for (int c = 0; c < kChannelCount; ++c) {
      if (delays[c] != shown.delaySteps[c]) session->SetDelay(c, delays[c] = shown.delaySteps[c]);
      if (gains[c] != shown.gainIndex[c]) session->SetGain(c, gains[c] = shown.gainIndex[c]);
    }
  }
};

// The program's link, session and sender over a simulated line.
struct Rig {
  VirtualClock clock;
  DspSettings settings;
  SimulatedSerial serial{clock};
  sim::ProcessorEngine engine;
  EnginePeer peer{engine};
  RecordingUi ui{clock};
  SliderView view;
  SettingsEditor editor{settings, &clock,
                        [this](const std::vector<int>& changed, ChangeOrigin origin) {
                          sender.Send(changed, origin);
                        }};
  LinkController link{editor, clock, serial, ui};
  EditingSession session{editor, view};
  ChangeSender sender{settings, link};

  Rig() {
    serial.peer = &peer;
    view.session = &session;
    link.OnConnectButton();
    clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s);
    Idle();
    view.Hold(settings);
    editor.StartNewHistory();
  }

  // Until nothing is queued or being written and the poll has resumed.
  void Idle() {
    clock.AdvanceUntil([&] { return link.Idle() && !link.busy().busy(); }, 60s);
    clock.AdvanceBy(600ms);
  }

  // Time from `since` until the next parameter write (A1) is written.
  Microseconds FirstParameterFrame(Microseconds since) {
    const auto written = [&] {
      return std::any_of(serial.sent.begin(), serial.sent.end(), [&](const auto& s) {
        return s.time >= since && s.text.size() >= 10 && s.text.substr(8, 2) == "A1";
      });
    };
    clock.AdvanceUntil(written, 5s);
    for (const auto& s : serial.sent) {
      if (s.time >= since && s.text.substr(8, 2) == "A1") return s.time - since;
    }
    return {};
  }

  // When the last byte of the writes since `since` reaches the processor,
  // the line carrying one write after another at 9600 baud; the link's
  // requests (the poll) count only as they hold up the line.
  Microseconds LastByteArrives(Microseconds since) const {
    Microseconds lineFree = since;
    Microseconds lastWrite = since;
    for (const auto& s : serial.sent) {
      if (s.time < since) continue;
      const bool request = s.text.starts_with("A5A5A500A2");
      lineFree = std::max(lineFree, s.time) + kSerialByteTime * (s.text.size() / 2);
      if (!request) lastWrite = lineFree;
    }
    return lastWrite - since;
  }
};

double Seconds(Microseconds time) { return std::chrono::duration<double>(time).count(); }

void EditToFirstFrame(benchmark::State& run) {
  Rig rig;
  for (auto _ : run) {
    const Microseconds start = rig.clock.Now();
    rig.session.ToggleMute(2);
    run.SetIterationTime(Seconds(rig.FirstParameterFrame(start)));
    rig.Idle();
  }
}
BENCHMARK(EditToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void UndoToFirstFrame(benchmark::State& run) {
  Rig rig;
  for (auto _ : run) {
    rig.session.ToggleMute(2);
    rig.Idle();
    const Microseconds start = rig.clock.Now();
    rig.session.Undo();
    run.SetIterationTime(Seconds(rig.FirstParameterFrame(start)));
    rig.Idle();
  }
}
BENCHMARK(UndoToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// groups: how many parameter groups the snapshot changes (1 goes through
// the send chain, more as the whole image): bands first, then, for all 64,
// every group, the channels' gains and delays too, which the sliders follow.
void RestoreAgainstFloor(benchmark::State& run) {
  const int groups = static_cast<int>(run.range(0));
  Rig rig;
  const DspSettings before = rig.settings;
  DspSettings snapshot = before;
  for (int band = 0; band < std::min(groups, kBandCount); ++band) snapshot.bandQIndex[band] += 3;
  if (groups == kLastParameterSlot) {
    for (int c = 0; c < kChannelCount; ++c) {
      snapshot.gainIndex[c] += 6;
      snapshot.delaySteps[c] += 50;
      snapshot.hpfFreqIndex[c] += 3;
    }
    for (int o = 0; o < kOutputCount; ++o) snapshot.limiterThreshold[o] += 2;
  }
  const bool overUsb = false;
  const Microseconds floor = FasterRoute(groups, overUsb) == SendRoute::Image
                                 ? ImageWireTime(overUsb)
                                 : GroupsWireTime(groups, overUsb);
  double ratio = 0;
  for (auto _ : run) {
    const Microseconds start = rig.clock.Now();
    rig.session.ApplySettings(snapshot, "Restore");
    rig.Idle();
    const Microseconds arrived = rig.LastByteArrives(start);
    run.SetIterationTime(Seconds(arrived));
    ratio = Seconds(arrived) / Seconds(floor);
    rig.session.ApplySettings(before, "Restore back");
    rig.Idle();
  }
  run.counters["floor_ms"] = Seconds(floor) * 1000;
  run.counters["against_floor"] = ratio;
}
BENCHMARK(RestoreAgainstFloor)
    ->Arg(1)
    ->Arg(2)
    ->Arg(48)
    ->Arg(kLastParameterSlot)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// 10 000 single edits on five channels, as a long session would make them:
// the real time per step and the heap the history holds afterwards.
void MemoryAfter10000Steps(benchmark::State& run) {
  for (auto _ : run) {
    DspSettings settings;
    RecordingView view;
    VirtualClock clock;
    SettingsEditor editor(settings, &clock);
    EditingSession session(editor, view);
    for (int step = 0; step < 10'000; ++step) {
      session.SetGain(step % 5, step % 200);
      clock.AdvanceBy(2s);  // no two join
    }
    run.counters["steps"] = static_cast<double>(session.history().size());
    run.counters["history_KiB"] = static_cast<double>(session.history().bytes()) / 1024;
  }
}
BENCHMARK(MemoryAfter10000Steps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
