/*
 * Measures a list of outputs one after another, driven by a repeating timer. For each output Poll
 * waits until the link is idle, starts a take and polls it; finished takes collect in recordings_
 * until the requested number is there, then Analyse turns them into one result and moves to the
 * next output. Success, failure and cancelling all end in Finish, which stops the timer, restores
 * the mutes and hands over the results. A failure at one output drops the results of those before
 * it.
 */
#include "measure_exchanges/measure_run.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "measuring/arrival.h"
#include "measuring/measurement_export.h"
#include "measuring/recording_fault.h"
#include "model/value_lists.h"

namespace korvel {

namespace {

constexpr Milliseconds kPollInterval{20};

// "the input \"hw:1\"", or "the default input" for the system's default.
std::string DevicePhrase(const std::string& id, const char* kind) {
  return id.empty() ? std::string("the default ") + kind
                    : std::string("the ") + kind + " \"" + id + "\"";
}

// The time of the measurement for its file, in UTC.
std::string NowText() {
  const std::time_t now = std::time(nullptr);
  // Zeroed, so the text is empty rather than undefined when gmtime gives no time.
  char text[32] = {};
  if (const std::tm* utc = std::gmtime(&now)) {
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", utc);
  }
  return text;
}

}  // namespace

// The list must hold at least one channel, as NextChannel may read channels_[0] here at once;
// Measurer checks that beforehand. The busy state must have begun too, since progress is reported
// from the first line.
MeasureRun::MeasureRun(LinkController& link, SettingsEditor& editor, SoundCard& card, Clock& clock,
                       std::vector<int> channels, const MeasureRequest& request, Finished finished)
    : link_(link),
      card_(card),
      channels_(std::move(channels)),
      request_(request),
      finished_(std::move(finished)),
      editor_(editor),
      mutes_(editor),
      sweep_(MakeSweep(request.sweep)),
      poll_(clock.CreateTimer("measurePoll", kPollInterval, [this] { Poll(); })) {
  link_.busy().Progress(0);
  NextChannel();
  poll_->start();
}

// A run destroyed before its end cancels its take but doesn't call finished_.
MeasureRun::~MeasureRun() {
  poll_->stop();
  if (take_) take_->Cancel();
}

void MeasureRun::NextChannel() {
  if (request_.alone) mutes_.Isolate(channel());
  // Drops the previous output's takes and leaves one empty list per capture channel, so the size
  // of the first list is the number of takes done for this output.
  recordings_.assign(static_cast<std::size_t>(request_.devices.captureChannels), {});
  stage_ = Stage::SendingMutes;
}

void MeasureRun::Poll() {
  if (stage_ == Stage::Over) return;
  if (!link_.linkReady()) {
    Fail(MeasureFailure::LinkLost,
         "The link to the processor was lost during the measurement of " + OutputName() + ".");
    return;
  }
  // The sweep waits until the processor has every edit, the mutes too.
  if (stage_ == Stage::SendingMutes) {
    // Only the first take of an output waits here; PollTake starts the further ones directly, as
    // the mutes stay the same between them.
    if (link_.Idle()) StartTake();
  } else {
    PollTake();
  }
}

void MeasureRun::StartTake() {
  take_ = std::make_unique<Take>(card_, request_.devices, sweep_, SweepTailFrames(request_.sweep));
  stage_ = Stage::Taking;
  if (auto started = take_->Start(); !started) {
    Fail(MeasureFailure::NoSoundDevice,
         "The sweep of " + OutputName() + " could not start: " + started.failure().reason);
  }
}

void MeasureRun::PollTake() {
  const Take::State state = take_->Poll();
  // Takes completed before the current one, over all outputs: with 2 averages, the third output
  // (index 2) and one take recorded, 2 * 2 + 1 = 5.
  const int takesBefore =
      static_cast<int>(index_) * request_.averages + static_cast<int>(recordings_.front().size());
  if (state == Take::State::Failed) {
    Fail(MeasureFailure::DeviceLost,
         "The sweep of " + OutputName() + " stopped: " + take_->failure().reason);
    return;
  }
  const double done = takesBefore + (state == Take::State::Done ? 1.0 : take_->Progress());
  const double total = static_cast<double>(channels_.size()) * request_.averages;
  // In steps of 5 %, as the other exchanges' bars move.
  link_.busy().Progress(5 * static_cast<int>(std::floor(20 * done / total)));
  if (state != Take::State::Done) return;
  std::vector<std::vector<float>> recording = take_->Recording();
  // The recording is fetched first, as it comes from the take released here.
  take_.reset();
  for (std::size_t c = 0; c < recordings_.size(); ++c) {
    recordings_[c].push_back(std::move(recording[c]));
  }
  if (static_cast<int>(recordings_.front().size()) < request_.averages) {
    StartTake();
  } else {
    Analyse();
  }
}

void MeasureRun::Analyse() {
  // The first capture channel is the measuring input, and all its takes go into one impulse
  // response. Silence gets a failure code of its own, apart from other bad recordings, so that the
  // message can name the input and a muted output.
  auto impulse = Deconvolve(request_.sweep, recordings_[0]);
  if (!impulse) {
    const int code = impulse.failure().code;
    if (IsFault(code, RecordingFault::Silent)) {
      std::string reason =
          "Nothing came back: " + DevicePhrase(request_.devices.captureId, "input") +
          " recorded no sound while " + SweptOn() + ".";
      if (editor_.settings().mute[channel()] != 0) reason += " " + OutputName() + " is muted.";
      Fail(MeasureFailure::NothingCame, reason);
    } else {
      Fail(MeasureFailure::BadRecording, impulse.failure().reason + " (" +
                                             DevicePhrase(request_.devices.captureId, "input") +
                                             ", while " + SweptOn() + ")");
    }
    return;
  }
  double arrivalMs = ArrivalMs(*impulse);
  // A second input wired from the output is the loopback reference: the
  // arrival counts from it, which takes the sound card's own delay out.
  if (recordings_.size() > 1) {
    const auto reference = Deconvolve(request_.sweep, recordings_[1]);
    if (!reference) {
      Fail(MeasureFailure::NothingCame,
           "Nothing came back on the loopback reference (the second input) while " + SweptOn() +
               ".");
      return;
    }
    // An arrival of 12.5 ms with the reference at 10 ms leaves 2.5 ms.
    arrivalMs -= ArrivalMs(*reference);
  }
  // Braced initialisers are evaluated left to right, so the frequency response is worked out
  // before the impulse is moved into the result.
  MeasureResult result{channel(),
                       FrequencyResponse(*impulse, request_.sweep, request_.smoothing),
                       std::move(*impulse),
                       arrivalMs,
                       {}};
  // Applied before the export text is made, so the text holds the corrected response as well.
  if (request_.calibration) ApplyCalibration(result.response, *request_.calibration);
  result.exportText = MeasurementExport(
      result.response, {std::string(ChannelNames[channel()]), request_.sweep, request_.averages,
                        request_.smoothing, request_.devices.playbackId, request_.devices.captureId,
                        request_.calibrationFile, NowText()});
  results_.push_back(std::move(result));
  // The next output goes back to waiting for its mutes, and the timer keeps running between
  // outputs.
  if (++index_ < channels_.size()) {
    NextChannel();
  } else {
    Finish(std::move(results_));
  }
}

void MeasureRun::Cancel() {
  // Once the run is over this does nothing, so a late cancel can't report a second end.
  if (stage_ != Stage::Over) Fail(MeasureFailure::Cancelled, "The measurement was cancelled.");
}

std::string MeasureRun::OutputName() const { return std::string(ChannelNames[channel()]); }

std::string MeasureRun::SweptOn() const {
  return OutputName() + " was swept on " + DevicePhrase(request_.devices.playbackId, "output");
}

void MeasureRun::Fail(MeasureFailure code, std::string reason) {
  // The names are collected before Finish restores the mutes, and the link's state at this moment
  // decides which sentence is added.
  if (mutes_.count() > 0) {
    const std::string held = mutes_.Names() + (mutes_.count() > 1 ? " are" : " is");
    // Without the link the processor keeps them muted; the next connect
    // reads them back as they are, and nothing unmutes them unasked.
    reason += link_.linkReady() ? " " + held + " unmuted again."
                                : " " + held +
                                      " still muted on the processor: the next connect "
                                      "shows " +
                                      (mutes_.count() > 1 ? "them" : "it") + " muted.";
  }
  Finish(Failure{static_cast<int>(code), std::move(reason)});
}

void MeasureRun::Finish(Result<std::vector<MeasureResult>> result) {
  // Set first, so that a Poll or Cancel arriving from here on returns at once.
  stage_ = Stage::Over;
  poll_->stop();
  if (take_) take_->Cancel();
  take_.reset();
  mutes_.Restore();
  // finished_ is emptied before the call, so it can't run twice; it comes last, when the take is
  // gone and the mutes are restored.
  if (auto finished = std::exchange(finished_, {})) finished(std::move(result));
}

}  // namespace korvel
