#pragma once

#include <array>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "clock/virtual_clock.h"
#include "measure_exchanges/measurer.h"
#include "support/each_slot.h"
#include "support/engine_peer.h"
#include "support/fake_sound_card.h"
#include "support/recording_ui.h"
#include "support/simulated_serial.h"

namespace korvel {

using namespace std::chrono_literals;

// The outputs' mutes, Out 1 .. Out 4.
using OutputMuteRow = std::array<int, kOutputCount>;
inline OutputMuteRow OutputMutesOf(const DspSettings& settings) {
  OutputMuteRow row{};
  for (int output = 0; output < kOutputCount; ++output) {
    row[output] = settings.mute[OutputToChannel(output)];
  }
  return row;
}

// The fake card, seen from the processor: each stream's start notes the
// mutes the simulated processor holds then, and may make each output
// arrive after its own delay; `hold` starts streams that never deliver.
class ObservedCard : public SoundCard {
 public:
  ObservedCard(FakeSoundCard& card, const sim::ProcessorEngine& engine)
      : card_(card), engine_(engine) {}

  std::vector<OutputMuteRow> mutesAtStart;
  // Extra frames of delay of each output when it alone sounds.
  std::optional<OutputMuteRow> extraDelay;
  bool hold = false;

  Result<std::vector<SoundDevice>> Devices() override { return card_.Devices(); }
  Result<> Start(const StreamSettings& settings, DuplexProcess process,
                 std::function<void(std::string)> onFault) override {
    mutesAtStart.push_back(OutputMutesOf(engine_.settings()));
    if (hold) return {};
    if (extraDelay) {
      card_.delayFrames = 960;
      for (int output = 0; output < kOutputCount; ++output) {
        if (mutesAtStart.back()[output] == 0) card_.delayFrames += (*extraDelay)[output];
      }
    }
    return card_.Start(settings, std::move(process), std::move(onFault));
  }
  void Stop() override { card_.Stop(); }

 private:
  FakeSoundCard& card_;
  const sim::ProcessorEngine& engine_;
};

// The measurer on a link to the simulated processor, on simulated time; its
// sound card a fake that runs as fast as it can.
class MeasurerRig : public ::testing::Test {
 protected:
  VirtualClock clock;
  DspSettings settings;
  SettingsEditor editor{settings, &clock};
  sim::ProcessorEngine engine;
  EnginePeer peer{engine};
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  LinkController link{editor, clock, serial, ui};
  FakeSoundCard fake;
  ObservedCard card{fake, engine};
  Measurer measurer{link, editor, card, clock};

  MeasurerRig() {
    serial.peer = &peer;
    fake.speed = 0;
    editor.send = EachSlot([this](int slot) { link.BuildAndRaise(slot); });
  }

  bool Connect() {
    link.OnConnectButton();
    return clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s) && Settle();
  }
  // Every edit has reached the processor.
  bool Settle() {
    return clock.AdvanceUntil([&] { return link.Idle(); }, 10s);
  }

  static MeasureRequest Request(int channel = 2) {
    MeasureRequest request;
    request.channel = channel;
    request.sweep.seconds = 1;
    return request;
  }

  // Moves the clock on, letting the card's thread run, until `done`. Each
  // step also gives the card a millisecond of real time: on a loaded machine
  // its thread may not run at all within a bare yield, and the virtual limit
  // would pass before the take could end.
  bool RunUntil(const std::function<bool()>& done, Microseconds limit = 60s) {
    const Microseconds end = clock.Now() + limit;
    while (!done()) {
      if (clock.Now() >= end) return false;
      clock.AdvanceBy(20ms);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  template <class T>
  std::optional<Result<T>> Await(std::optional<Result<T>>& outcome) {
    RunUntil([&] { return outcome.has_value(); });
    return outcome;
  }

  Result<MeasureResult> MeasureOnce(const MeasureRequest& request) {
    std::optional<Result<MeasureResult>> outcome;
    measurer.Measure(request, [&](Result<MeasureResult> result) { outcome = std::move(result); });
    if (!Await(outcome)) return Failure{0, "no end within the limit"};
    return std::move(*outcome);
  }
};

}  // namespace korvel
