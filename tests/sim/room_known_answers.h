#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "measuring/arrival.h"
#include "measuring/delay_proposal.h"
#include "measuring/frequency_response.h"
#include "model/decimal_text.h"
#include "model/dsp_settings.h"
#include "sim/response_probe.h"
#include "sim/room.h"

namespace korvel::sim {

// The sweep each output is measured with: short, so the tests stay short.
inline SweepPlan KnownAnswerSweep() {
  SweepPlan plan;
  plan.seconds = 1;
  return plan;
}

// The settings of a flat processor with every output but `output` muted.
inline DspSettings Alone(int output) {
  DspSettings settings;
  for (int o = 0; o < kOutputCount; ++o) settings.mute[OutputToChannel(o)] = o != output;
  return settings;
}

// A room whose drivers' onsets the measuring reads to a fraction of a
// sample: none of them is a band-pass (which the onset is read late of).
inline constexpr const char* kDelaysRoom = R"({
  "Out 1": {"delayMs": 3.2, "filters": ["ON PK Fc 95 Hz Gain 4 dB Q 2", "ON LP Fc 1800 Hz"]},
  "Out 2": {"delayMs": 2.4, "filters": ["ON PK Fc 2500 Hz Gain 4 dB Q 3"]},
  "Out 3": {"delayMs": 1.7, "filters": ["ON HP Fc 1600 Hz", "ON PK Fc 5000 Hz Gain -3 dB Q 2"]}})";

// Each measured output shows the room's filters within 0.5 dB from 30 Hz
// to 16 kHz.
inline void ExpectTheRoomsResponses(const Room& room, const std::vector<int>& outputs,
                                    const std::vector<ImpulseResponse>& impulses) {
  const SweepPlan plan = KnownAnswerSweep();
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const RoomOutput& speaker = room.outputs[outputs[i]];
    const Measurement response = FrequencyResponse(impulses[i], plan, Smoothing::None);
    double worst = 0;
    for (std::size_t k = 0; k < response.frequencies.size(); ++k) {
      const double f = response.frequencies[k];
      if (f < 30 || f > 16000) continue;
      worst = std::max(worst, std::abs(response.levels[k] - SectionsDb(speaker.filters, f)));
    }
    EXPECT_LT(worst, 0.5) << "Out " << outputs[i] + 1 << ": the largest difference in dB";
  }
}

// The arrivals (ms) differ as the room's delays do, within a sample at
// 48 kHz, and the delays proposed from them undo the room's to a step.
inline void ExpectTheRoomsArrivals(const Room& room, const std::vector<int>& outputs,
                                   const std::vector<double>& arrivalsMs) {
  constexpr double kSampleMs = 1000.0 / 48000;
  std::vector<Arrival> arrivals;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    arrivals.push_back({OutputToChannel(outputs[i]), arrivalsMs[i]});
  }
  for (std::size_t i = 1; i < outputs.size(); ++i) {
    EXPECT_NEAR(arrivals[i].arrivalMs - arrivals[0].arrivalMs,
                room.outputs[outputs[i]].delayMs - room.outputs[outputs[0]].delayMs, kSampleMs)
        << "Out " << outputs[i] + 1 << " against Out " << outputs[0] + 1;
  }
  // Each output's room delay and proposed delay add up to the same time.
  const std::vector<DelayProposal> proposals = ProposeDelays(arrivals, DspSettings{});
  ASSERT_EQ(proposals.size(), outputs.size());
  const auto total = [&](std::size_t j) {
    return room.outputs[outputs[j]].delayMs + proposals[j].proposedSteps * kDelayStepMs;
  };
  for (std::size_t i = 1; i < outputs.size(); ++i) {
    EXPECT_NEAR(total(i), total(0), kDelayStepMs) << "Out " << outputs[i] + 1;
  }
}

}  // namespace korvel::sim
