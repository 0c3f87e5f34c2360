/*
 * Runs measurements and delay alignments as exchanges of the link, one at a time. Measure and
 * Align both go through Run, which checks the link, the request and the sound devices, marks the
 * link busy and creates a MeasureRun. The outcome is stored in pendingReport_ and told from a
 * timer step of its own, or at once by Cancel. Align only proposes delays; they reach the settings
 * when ApplyDelays is called with them.
 */
#include "measure_exchanges/measurer.h"

#include <algorithm>
#include <utility>

#include "measure_exchanges/measure_run.h"
#include "measuring/real_fft.h"
#include "model/value_lists.h"

namespace korvel {

namespace {

// The message in CheckRequest spells this limit out as a number, so the two change together.
constexpr int kMostAverages = 8;

Result<> CheckRequest(const std::vector<int>& channels, const MeasureRequest& request) {
  if (channels.empty())
    return Failure{static_cast<int>(MeasureFailure::Request), "No output to measure."};
  for (const int channel : channels) {
    // Inputs come first in the channel numbering, so outputs run from kInputCount to kChannelCount
    // - 1.
    if (channel < kInputCount || channel >= kChannelCount) {
      return Failure{static_cast<int>(MeasureFailure::Request),
                     "Only an output (Out 1 .. Out 4) can be measured."};
    }
  }
  if (request.averages < 1 || request.averages > kMostAverages) {
    return Failure{
        static_cast<int>(MeasureFailure::Request),
        "The sweeps to average are 1 to 8, not " + std::to_string(request.averages) + "."};
  }
  if (request.devices.captureChannels < 1 || request.devices.captureChannels > 2) {
    return Failure{static_cast<int>(MeasureFailure::Request),
                   "One input is recorded, or two with a loopback reference."};
  }
  if (auto plan = CheckSweepPlan(request.sweep); !plan) {
    return Failure{static_cast<int>(MeasureFailure::Request), plan.failure().reason};
  }
  // Before anything sounds, rather than after the sweeps.
  if (auto fft = LoadFft(); !fft) {
    return Failure{static_cast<int>(MeasureFailure::MissingPart), fft.failure().reason};
  }
  return {};
}

}  // namespace

Measurer::Measurer(LinkController& link, SettingsEditor& editor, SoundCard& card, Clock& clock)
    : link_(link),
      editor_(editor),
      card_(card),
      clock_(clock),
      report_(clock, "measureReport", Milliseconds(0)) {}

// Defined here, where MeasureRun is a complete type, as deleting the run through its unique_ptr
// needs.
Measurer::~Measurer() = default;

void Measurer::Measure(const MeasureRequest& request,
                       std::function<void(Result<MeasureResult>)> done) {
  Run(ExchangeKind::Measure, {request.channel}, request,
      [done = std::move(done)](Result<std::vector<MeasureResult>> results) {
        if (!results) return done(results.failure());
        // A successful run holds one result per channel, and exactly one channel was passed in, so
        // the front exists.
        done(std::move(results->front()));
      });
}

void Measurer::Align(const std::vector<int>& channels, const MeasureRequest& base,
                     std::function<void(Result<std::vector<DelayProposal>>)> done) {
  // Without a loopback reference each arrival also holds the sound card's
  // own delay, which is no distance: the outputs then count from the earliest.
  const bool relative = base.devices.captureChannels < 2;
  // The outputs come from the channel list; base.channel isn't used.
  Run(ExchangeKind::Align, channels, base,
      [this, relative, done = std::move(done)](Result<std::vector<MeasureResult>> results) {
        if (!results) return done(results.failure());
        std::vector<Arrival> arrivals;
        for (const MeasureResult& result : *results) {
          arrivals.push_back({result.channel, result.arrivalMs});
        }
        // Arrivals of 3.0, 4.5 and 3.2 ms become 0, 1.5 and 0.2. The empty check keeps the end
        // iterator from being dereferenced.
        if (relative && !arrivals.empty()) {
          const double earliest =
              std::min_element(arrivals.begin(), arrivals.end(), [](const auto& a, const auto& b) {
                return a.arrivalMs < b.arrivalMs;
              })->arrivalMs;
          for (Arrival& arrival : arrivals) arrival.arrivalMs -= earliest;
        }
        done(ProposeDelays(arrivals, editor_.settings()));
      });
}

void Measurer::Run(ExchangeKind kind, std::vector<int> channels, const MeasureRequest& request,
                   std::function<void(Result<std::vector<MeasureResult>>)> done) {
  BusyState& busy = link_.busy();
  // On this return and the next, `done` is never called; a refusal shows only through the busy
  // state and its events.
  if (busy.Refused(kind)) return;
  if (running()) {
    // Over, and its end not yet told.
    busy.events().ExchangeEnded({kind, ExchangeOutcome::Refused});
    return;
  }
  // Holds `done` by value because the run keeps this lambda after Run has returned. `began` tells
  // whether Begin was called, so that a request failing its checks doesn't end an exchange that
  // never started.
  const auto report = [this, done](Result<std::vector<MeasureResult>> result, bool began) {
    // Reported from a step of its own, once the run is over: `done` may
    // start the next one.
    pendingReport_ = [this, done, result = std::move(result), began]() mutable {
      // The run is released and the busy state ended before `done` is called, which leaves both
      // free for a new exchange. The result is moved last, as End still reads its failure.
      run_.reset();
      if (began) {
        link_.busy().End(result ? ExchangeOutcome::Done
                         : result.failure().code == static_cast<int>(MeasureFailure::Cancelled)
                             ? ExchangeOutcome::Cancelled
                             : ExchangeOutcome::Failed,
                         result ? std::string_view() : result.failure().reason);
      }
      done(std::move(result));
    };
    // Emptied before it runs, so a report that `done` causes to be stored isn't overwritten.
    report_.Start([this] { std::exchange(pendingReport_, {})(); });
  };
  if (!link_.linkReady()) {
    return report(
        Failure{static_cast<int>(MeasureFailure::NotLinked), "The processor is not connected."},
        false);
  }
  if (auto checked = CheckRequest(channels, request); !checked) {
    return report(checked.failure(), false);
  }
  auto devices = card_.Devices();
  if (!devices || devices->empty()) {
    return report(Failure{static_cast<int>(MeasureFailure::NoSoundDevice),
                          devices ? "No sound device was found." : devices.failure().reason},
                  false);
  }
  // Read before the channels are moved into the run; with several outputs the name stays empty.
  const std::string_view name = channels.size() == 1 ? ChannelNames[channels.front()] : "";
  // Must come before the run is made, whose constructor already reports progress.
  busy.Begin({kind, 0, name});
  run_ = std::make_unique<MeasureRun>(
      link_, editor_, card_, clock_, std::move(channels), request,
      [report](Result<std::vector<MeasureResult>> result) { report(std::move(result), true); });
}

void Measurer::Cancel() {
  // Ending the run stores its report and starts the timer, so the block below finds that report
  // and tells it within this call. If the run was already over, its own result is told instead of
  // a cancellation.
  if (run_) run_->Cancel();
  // Told at once, not at the clock's next turn: a program that closes sends
  // the restored mutes next, which a running exchange would hold back.
  if (pendingReport_) {
    // Stopped first, or the timer would later call the emptied function.
    report_.Cancel();
    std::exchange(pendingReport_, {})();
  }
}

void Measurer::ApplyDelays(const std::vector<DelayProposal>& proposals) {
  // Lives to the end of the function, so the delay changes of all outputs fall within one scope.
  const EditStepScope step(editor_, "Align delays");
  for (const DelayProposal& proposal : proposals) {
    // An output already at its proposed delay is skipped and causes no edit.
    if (editor_.settings().delaySteps[proposal.channel] == proposal.proposedSteps) continue;
    editor_.SetChannelField(proposal.channel, ChannelField::Delay, proposal.proposedSteps);
  }
}

}  // namespace korvel
