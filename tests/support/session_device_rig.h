#pragma once

#include "clock/virtual_clock.h"
#include "editing/settings_editor.h"
#include "preset_exchanges/preset_exchanges.h"
#include "server/session_device.h"
#include "sim/processor_engine.h"
#include "support/engine_peer.h"
#include "support/memory_file_store.h"
#include "support/recording_ui.h"
#include "support/simulated_serial.h"

namespace korvel {

// The API's processor as the link's events, over the settings' one writer
// and the link against the simulated processor, on simulated time.
struct SessionDeviceRig {
  VirtualClock clock;
  DspSettings settings;
  sim::ProcessorEngine engine;
  EnginePeer peer{engine};
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  SettingsEditor editor{settings, &clock};
  SessionDevice device{editor, clock, &ui.presenter};
  LinkController link{editor, clock, serial, device};
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, ui, files};

  SessionDeviceRig() {
    serial.peer = &peer;
    device.Attach(link, presets);
    editor.send = [this](const std::vector<int>& slots, ChangeOrigin) {
      for (const int slot : slots) link.BuildAndRaise(slot);
    };
  }
  // Connected, and past the first poll.
  bool ConnectAndSettle() {
    using namespace std::chrono_literals;
    link.OnConnectButton();
    if (!clock.AdvanceUntil([&] { return device.View().linked; }, 5s)) return false;
    clock.AdvanceBy(1s);
    return true;
  }
};

}  // namespace korvel
