#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/sound_card.h"
#include "clock/clock.h"
#include "clock/one_shot.h"
#include "controller/link_controller.h"
#include "editing/settings_editor.h"
#include "measurements/measurement.h"
#include "measuring/delay_proposal.h"
#include "measuring/frequency_response.h"
#include "measuring/impulse_response.h"
#include "measuring/sweep.h"
#include "model/result.h"

namespace korvel {

// One output swept: which, through which devices, how, and how the result
// is smoothed and calibrated.
struct MeasureRequest {
  int channel = 2;  // an output, 2..5
  StreamSettings devices;
  SweepPlan sweep;
  int averages = 1;   // 1..8
  bool alone = true;  // mute the other outputs for the sweep, restore after
  Smoothing smoothing = Smoothing::None;
  std::optional<Measurement> calibration;
  std::string calibrationFile;  // for the export's header
};

struct MeasureResult {
  int channel;
  Measurement response;
  ImpulseResponse impulse;
  double arrivalMs;
  std::string exportText;  // MeasurementExport's text
};

// What stopped a measure or an align, as Failure::code; the reason says it
// in words, naming the outputs and devices.
enum class MeasureFailure {
  NotLinked = 1,  // no link to the processor
  Request,        // a plan out of its limits, a channel that is no output
  NoSoundDevice,  // no sound system, or the stream did not start
  DeviceLost,     // the sound device stopped mid-sweep
  NothingCame,    // the recording held no sweep
  BadRecording,   // clipped, or not numbers
  LinkLost,       // the link ended mid-sweep
  Cancelled,
  MissingPart,  // a part of the program that measuring needs could not be loaded
};

class MeasureRun;

// Measuring through the processor, as exchanges with it: one sweep of an
// output (the others muted for it), or each shown output alone in turn for
// the delays that align them. Runs on the clock's thread; the sound card's
// takes are polled on its timers, so nothing blocks.
//
// Made after and destroyed before the link, the editor and the card: a run
// still going when it is destroyed is ended, its mutes restored through the
// editor. A program that closes while one runs calls Cancel first, so that
// the restored mutes go out with the edits sent before the link closes.
class Measurer {
 public:
  Measurer(LinkController& link, SettingsEditor& editor, SoundCard& card, Clock& clock);
  ~Measurer();
  Measurer(const Measurer&) = delete;
  Measurer& operator=(const Measurer&) = delete;

  // One exchange (ExchangeKind::Measure / ::Align, BusyState, progress for
  // the busy display). The outputs muted for it go through the settings
  // editor without an undo step and are restored after, also on a lost link
  // or device (said in the failure's words). `done` is called once, unless
  // the exchange is refused (another one runs): then never.
  void Measure(const MeasureRequest& request, std::function<void(Result<MeasureResult>)> done);
  void Align(const std::vector<int>& channels, const MeasureRequest& base,
             std::function<void(Result<std::vector<DelayProposal>>)> done);
  // Ends the running measure or align: its mutes restored, `done` told
  // "The measurement was cancelled." and the exchange ended before it
  // returns (so not from within the exchange's own events). Nothing when
  // none runs.
  void Cancel();
  bool running() const { return run_ != nullptr || pendingReport_ != nullptr; }

  // "Apply" of the align table: the proposed delays as one undoable step.
  void ApplyDelays(const std::vector<DelayProposal>& proposals);

 private:
  void Run(ExchangeKind kind, std::vector<int> channels, const MeasureRequest& request,
           std::function<void(Result<std::vector<MeasureResult>>)> done);

  LinkController& link_;
  SettingsEditor& editor_;
  SoundCard& card_;
  Clock& clock_;
  std::unique_ptr<MeasureRun> run_;
  std::function<void()> pendingReport_;
  OneShot report_;
};

}  // namespace korvel
