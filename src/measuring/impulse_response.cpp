#include "measuring/impulse_response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "measuring/band_limit.h"
#include "measuring/real_fft.h"
#include "measuring/recording_fault.h"

namespace korvel {

namespace {

// A sample this close to full scale is taken for clipping (0.009 dB below).
constexpr double kClipLevel = 0.999;
// Below -100 dBFS throughout, nothing came back at all.
constexpr double kSilentLevel = 1e-5;
// The response's peak must stand this far above the deconvolved noise
// (18 dB): a noise-only recording's highest sample stays near 4.5 times it.
constexpr double kLeastPeakToNoise = 8;
// The regularisation of the division, relative to the sweep's own power
// there: the level it costs in the band is below 0.001 dB.
constexpr double kRegularisation = 1e-4;

Failure Fault(RecordingFault fault, std::string reason) {
  return Failure{static_cast<int>(fault), std::move(reason)};
}

Result<std::vector<double>> AveragedTakes(const std::vector<std::vector<float>>& takes,
                                          std::size_t frames) {
  if (takes.empty()) return Fault(RecordingFault::BadTakes, "No recording was made.");
  for (const auto& take : takes) {
    if (take.size() != takes.front().size()) {
      return Fault(RecordingFault::BadTakes, "The sweeps' recordings differ in length.");
    }
  }
  if (takes.front().size() < frames) {
    return Fault(RecordingFault::TooShort, "The recording is too short: it holds " +
                                               std::to_string(takes.front().size()) +
                                               " frames, the sweep and the room's decay need " +
                                               std::to_string(frames) + ".");
  }
  std::vector<double> sum(frames, 0.0);
  double peak = 0;
  for (const auto& take : takes) {
    for (std::size_t i = 0; i < frames; ++i) {
      const double sample = take[i];
      if (!std::isfinite(sample)) {
        return Fault(RecordingFault::NotANumber,
                     "The recording holds samples that are not numbers; the sound card's "
                     "driver gave no sound.");
      }
      peak = std::max(peak, std::abs(sample));
      sum[i] += sample;
    }
  }
  if (peak >= kClipLevel) {
    return Fault(RecordingFault::Clipped,
                 "The recording clipped: its peaks reach full scale. Lower the sweep's level or "
                 "the input's gain.");
  }
  if (peak < kSilentLevel) {
    return Fault(RecordingFault::Silent, "No sound came back: the recording is silent.");
  }
  // The mean goes too: a converter's constant offset would otherwise be a
  // step at the recording's start and end, heard at low frequencies.
  double mean = 0;
  for (const double sample : sum) mean += sample;
  mean /= static_cast<double>(sum.size());
  const double count = static_cast<double>(takes.size());
  for (double& sample : sum) sample = (sample - mean) / count;
  return sum;
}

// 1 below `one`, 0 above `zero`, a raised cosine on log frequency between.
double FallingTaper(double frequency, double one, double zero) {
  const double position = std::log(frequency / one) / std::log(zero / one);
  if (position <= 0) return 1;
  if (position >= 1) return 0;
  return 0.5 * (1 + std::cos(std::numbers::pi * position));
}

double RootMeanSquare(std::span<const double> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

}  // namespace

Result<ImpulseResponse> Deconvolve(const SweepPlan& plan,
                                   const std::vector<std::vector<float>>& takes) {
  if (const auto checked = CheckSweepPlan(plan); !checked) return checked.failure();
  if (const auto fft = LoadFft(); !fft) return fft.failure();
  const std::vector<float> sweep = MakeSweep(plan);
  const std::size_t tail = SweepTailFrames(plan);
  const auto recording = AveragedTakes(takes, sweep.size() + tail);
  if (!recording) return recording.failure();

  // Room for the response after the sweep and for the distortion products,
  // which land before time zero, without either wrapping onto the other.
  const std::size_t size = FastFftSize(sweep.size() + 2 * tail);
  const std::vector<double> played(sweep.begin(), sweep.end());
  const auto sweepBins = RealSpectrum(played, size);
  auto bins = RealSpectrum(*recording, size);

  // A regularised division by the sweep's spectrum, exact where the sweep
  // has power, then band-limited: a high-pass an octave below the band,
  // and above it a smooth taper over the sweep's fade, which rings for a
  // millisecond at most. The exponential sweep's power falls as 1/f; the
  // regularisation follows it.
  const SweptBand band = SweptBandOf(plan);
  const double binHz = static_cast<double>(plan.sampleRate) / static_cast<double>(size);
  std::vector<double> weighted;
  for (std::size_t i = 1; i < sweepBins.size(); ++i) {
    const double frequency = static_cast<double>(i) * binHz;
    if (frequency >= plan.startHz && frequency <= plan.endHz) {
      weighted.push_back(std::norm(sweepBins[i]) * frequency);
    }
  }
  std::nth_element(weighted.begin(), weighted.begin() + weighted.size() / 2, weighted.end());
  const double powerTimesHz = weighted[weighted.size() / 2];
  bins[0] = 0;
  for (std::size_t i = 1; i < bins.size(); ++i) {
    const double frequency = static_cast<double>(i) * binHz;
    const double taper = FallingTaper(frequency, plan.endHz, band.highHz);
    if (taper == 0) {
      bins[i] = 0;
      continue;
    }
    const double floor = kRegularisation * powerTimesHz / frequency;
    bins[i] *= taper * BandLimitHighPass(frequency, plan.startHz) * std::conj(sweepBins[i]) /
               (std::norm(sweepBins[i]) + floor);
  }
  const std::vector<double> circular = RealSamples(bins, size);

  ImpulseResponse response{
      plan.sampleRate, {circular.begin(), circular.begin() + tail}, plan.startHz, plan.endHz};
  double peak = 0;
  for (const double sample : response.samples) peak = std::max(peak, std::abs(sample));
  // Between the response's end and the distortion before time zero lies
  // the noise alone.
  const std::span<const double> noise(
      circular.begin() + tail, circular.end() - static_cast<std::ptrdiff_t>(sweep.size() / 2));
  if (!(peak > kLeastPeakToNoise * RootMeanSquare(noise))) {
    return Fault(RecordingFault::Silent,
                 "No sound came back: the recording holds no trace of the sweep.");
  }
  return response;
}

}  // namespace korvel
