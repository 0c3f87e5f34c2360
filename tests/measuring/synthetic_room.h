#pragma once

// Recordings made without a sound card: the sweep played through a room
// built here (a delay of any fraction of a sample, filters, noise).

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "measuring/real_fft.h"
#include "measuring/sweep.h"

namespace korvel {

// A second-order section at the sweep's rate, normalised (a0 = 1), with the
// usual cookbook designs.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

  static Biquad Peaking(double hz, double gainDb, double q, double rate = 48000) {
    const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * hz / rate;
    const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha / a;
    return {(1 + alpha * a) / a0, -2 * std::cos(w) / a0, (1 - alpha * a) / a0,
            -2 * std::cos(w) / a0, (1 - alpha / a) / a0};
  }
  static Biquad LowPass(double hz, double q = std::numbers::sqrt2 / 2, double rate = 48000) {
    const double w = 2 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w), a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  static Biquad HighPass(double hz, double q = std::numbers::sqrt2 / 2, double rate = 48000) {
    const double w = 2 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  }

  double LevelDb(double hz, double rate = 48000) const {
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * hz / rate);
    return 20 * std::log10(std::abs((b0 + b1 * z + b2 * z * z) / (1.0 + a1 * z + a2 * z * z)));
  }

  void Run(std::vector<double>& samples) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : samples) {
      const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = sample, y2 = y1, y1 = y;
      sample = y;
    }
  }
};

struct Room {
  double delaySamples = 0;
  std::vector<Biquad> filters = {};
  double gain = 1;
  double noiseRms = 0;  // white noise added to what is recorded
  unsigned seed = 1;
  double offset = 0;  // the converter's constant offset
};

// `signal` later by any number of samples, by its spectrum's phase.
inline std::vector<double> Delayed(const std::vector<double>& signal, double samples) {
  const std::size_t size = FastFftSize(signal.size() + static_cast<std::size_t>(samples) + 1);
  auto bins = RealSpectrum(signal, size);
  for (std::size_t i = 0; i < bins.size(); ++i) {
    bins[i] *= std::polar(
        1.0, -2 * std::numbers::pi * static_cast<double>(i) * samples / static_cast<double>(size));
  }
  auto delayed = RealSamples(bins, size);
  delayed.resize(signal.size());
  return delayed;
}

// What the sweep and its tail sound like after the room.
inline std::vector<float> Recorded(const SweepPlan& plan, const Room& room) {
  const std::vector<float> sweep = MakeSweep(plan);
  std::vector<double> played(sweep.begin(), sweep.end());
  played.resize(sweep.size() + SweepTailFrames(plan), 0.0);
  std::vector<double> heard = Delayed(played, room.delaySamples);
  for (const Biquad& filter : room.filters) filter.Run(heard);
  std::mt19937 random(room.seed);
  std::normal_distribution<double> noise(0, 1);
  std::vector<float> recorded(heard.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    recorded[i] =
        static_cast<float>(room.gain * heard[i] + room.noiseRms * noise(random) + room.offset);
  }
  return recorded;
}

// A plan short enough for fast tests.
inline SweepPlan ShortPlan(double seconds = 1) {
  SweepPlan plan;
  plan.seconds = seconds;
  return plan;
}

}  // namespace korvel
