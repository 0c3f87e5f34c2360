#include "measuring/arrival.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "measuring/band_limit.h"
#include "measuring/real_fft.h"

namespace korvel {

namespace {

using Bins = std::vector<std::complex<double>>;

// The part of the response read: from shortly before its peak to when a
// woofer's ringing has died away, the last fifth faded out.
constexpr double kBeforePeakSeconds = 0.005;
constexpr double kAfterPeakSeconds = 0.100;
constexpr double kFadedFraction = 0.2;
constexpr std::size_t kPadding = 8;
// Magnitudes below this part of the largest count as it (the logarithm of
// a notch's zero would be minus infinity).
constexpr double kLeastMagnitude = 1e-5;
// Bins whose power is not ten times the noise's are not read for the
// minimum phase, nor those not a hundred times it for the delay; the
// noise's power is averaged over this many bins on either side.
constexpr double kLeastSignalToNoise = 10;
constexpr double kSureSignalToNoise = 100;
constexpr std::size_t kNoiseBins = 32;
// The rise at the band's start is read over its first sixth of an octave;
// steeper than 48 dB an octave (in nepers per unit of log frequency) it is
// not a filter's.
constexpr double kRiseOctaves = 1.0 / 6;
constexpr double kSteepestRise = 48 / 8.685889638065035 / 0.6931471805599453;

std::vector<double> Segment(const std::vector<double>& samples, std::size_t start,
                            std::size_t length) {
  std::vector<double> segment(samples.begin() + static_cast<std::ptrdiff_t>(start),
                              samples.begin() + static_cast<std::ptrdiff_t>(start + length));
  const auto faded = static_cast<std::size_t>(kFadedFraction * static_cast<double>(length));
  for (std::size_t i = 0; i < faded; ++i) {
    segment[length - 1 - i] *=
        0.5 *
        (1 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(faded)));
  }
  return segment;
}

// The spectrum of `length` samples of the response from `start`, without
// the band-limiting high-pass, which is known: what is left is the sound's
// own (in the band, where it does not divide by nearly zero).
Bins SoundSpectrum(const ImpulseResponse& ir, std::size_t start, std::size_t length,
                   std::size_t size) {
  auto bins = RealSpectrum(Segment(ir.samples, start, length), size);
  const double binHz = ir.sampleRate / static_cast<double>(size);
  for (std::size_t i = 1; i < bins.size(); ++i) {
    bins[i] /= BandLimitHighPass(static_cast<double>(i) * binHz, ir.lowHz);
  }
  return bins;
}

// The noise's power in each bin, averaged over its neighbours: the same
// reading of the response's end, where the sound has died away; none where
// the response is too short to hold it after `after`.
std::vector<double> NoisePower(const ImpulseResponse& ir, std::size_t after, std::size_t length,
                               std::size_t size) {
  if (ir.samples.size() < after + length) return std::vector<double>(size / 2 + 1, 0.0);
  const Bins bins = SoundSpectrum(ir, ir.samples.size() - length, length, size);
  std::vector<double> running(bins.size() + 1, 0.0);
  for (std::size_t i = 0; i < bins.size(); ++i) running[i + 1] = running[i] + std::norm(bins[i]);
  std::vector<double> power(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const std::size_t from = i - std::min(i, kNoiseBins);
    const std::size_t to = std::min(bins.size(), i + kNoiseBins + 1);
    power[i] = (running[to] - running[from]) / static_cast<double>(to - from);
  }
  return power;
}

// The log magnitudes of the bins, held beyond the band read at its edges'
// values: what the band-limiting or the noise took away is no part of the
// sound's minimum phase.
// The slope of the log magnitudes of bins `from` to `to` against the log of
// their frequency (least squares).
double SlopeOf(const std::vector<double>& logMagnitude, std::size_t from, std::size_t to) {
  double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
  for (std::size_t i = from; i <= to; ++i) {
    const double x = std::log(static_cast<double>(i));
    sumX += x, sumY += logMagnitude[i], sumXX += x * x, sumXY += x * logMagnitude[i];
  }
  const double count = static_cast<double>(to - from + 1);
  const double spread = count * sumXX - sumX * sumX;
  return spread > 0 ? (count * sumXY - sumX * sumY) / spread : 0.0;
}

// The log magnitudes of the bins, continued beyond the band read: what
// the band-limiting or the noise took away is no part of the sound's
// minimum phase, but a high-pass's roll-off below the band is (a woofer's
// rise from 20 Hz on), so a response that rises out of the band's start
// continues below it as it rose; everything else is held at the edges'
// values.
std::vector<double> LogMagnitudes(const Bins& bins, std::size_t first, std::size_t last) {
  double largest = 0;
  for (std::size_t i = first; i <= last; ++i) largest = std::max(largest, std::abs(bins[i]));
  const double least = std::log(kLeastMagnitude * largest);
  std::vector<double> logMagnitude(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) {
    logMagnitude[i] = std::max(std::log(std::abs(bins[std::clamp(i, first, last)])), least);
  }
  const auto edge =
      static_cast<std::size_t>(std::lround(static_cast<double>(first) * std::exp2(kRiseOctaves)));
  const double rise = std::clamp(
      SlopeOf(logMagnitude, first, std::min(std::max(edge, first + 2), last)), 0.0, kSteepestRise);
  for (std::size_t i = 0; i < first; ++i) {
    const double below =
        std::log(static_cast<double>(std::max<std::size_t>(i, 1)) / static_cast<double>(first));
    logMagnitude[i] = std::max(logMagnitude[first] + rise * below, least);
  }
  return logMagnitude;
}

// The phase the minimum-phase response of these magnitudes has: the
// Hilbert transform of their logarithm, through the real cepstrum.
std::vector<double> MinimumPhase(const std::vector<double>& logMagnitude, std::size_t size) {
  const Bins logBins(logMagnitude.begin(), logMagnitude.end());
  std::vector<double> cepstrum = RealSamples(logBins, size);
  // Fold the anticausal half onto the causal one.
  for (std::size_t n = 1; n < (size + 1) / 2; ++n) cepstrum[n] *= 2;
  std::fill(cepstrum.begin() + static_cast<std::ptrdiff_t>(size / 2 + 1), cepstrum.end(), 0.0);
  const auto bins = RealSpectrum(cepstrum, size);
  std::vector<double> phase(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) phase[i] = bins[i].imag();
  return phase;
}

}  // namespace

// The onset is the delay that remains when the response's minimum-phase
// part is taken out: a pure delay reads as itself, to a fraction of a
// sample, and the filters of a woofer, a mid or a tweeter (minimum-phase,
// as analog-style filters are) add none of their own group delay. The
// delay is the mean of the excess phase's slope over the part of the
// measured band that stands clear of the noise, from the phase steps
// between neighbouring bins, which need no unwrapping; weighted by power
// and by frequency, because what the minimum phase cannot see (the roll-off
// below 20 Hz) errs in group delay as 1/f^2.
double ArrivalMs(const ImpulseResponse& ir) {
  const auto& h = ir.samples;
  if (h.empty()) return 0;
  const double rate = ir.sampleRate;
  const auto peak = static_cast<std::size_t>(
      std::max_element(h.begin(), h.end(),
                       [](double a, double b) { return std::abs(a) < std::abs(b); }) -
      h.begin());
  const std::size_t start =
      peak - std::min(peak, static_cast<std::size_t>(kBeforePeakSeconds * rate));
  const std::size_t length =
      std::min(h.size() - start, peak - start + static_cast<std::size_t>(kAfterPeakSeconds * rate));
  const std::size_t size = FastFftSize(kPadding * length);
  const double binHz = rate / static_cast<double>(size);
  const Bins bins = SoundSpectrum(ir, start, length, size);
  const std::vector<double> noisePower = NoisePower(ir, start + length, length, size);

  // The band where the sound stands clear of the noise.
  const auto low = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(ir.lowHz / binHz)));
  const auto high = std::min(bins.size() - 1, static_cast<std::size_t>(ir.highHz / binHz));
  std::vector<bool> clear(bins.size(), false);
  std::size_t first = bins.size(), last = 0;
  for (std::size_t i = low; i <= high; ++i) {
    const double power = std::norm(bins[i]);
    clear[i] = power > 0 && power > kLeastSignalToNoise * noisePower[i];
    if (clear[i]) first = std::min(first, i), last = i;
  }
  if (first >= last) return 1000 * static_cast<double>(peak) / rate;

  const std::vector<double> minimumPhase = MinimumPhase(LogMagnitudes(bins, first, last), size);
  std::complex<double> steps = 0;
  const auto sure = [&](std::size_t bin) {
    return clear[bin] && std::norm(bins[bin]) > kSureSignalToNoise * noisePower[bin];
  };
  for (std::size_t i = first + 1; i <= last; ++i) {
    if (!sure(i) || !sure(i - 1)) continue;
    // |H|^2 times the excess phase, of this bin and the one before, and
    // times the frequency.
    const auto excess = [&](std::size_t bin) {
      return bins[bin] * std::polar(std::abs(bins[bin]), -minimumPhase[bin]);
    };
    steps += static_cast<double>(i) * excess(i) * std::conj(excess(i - 1));
  }
  const double delay = -std::arg(steps) * static_cast<double>(size) / (2 * std::numbers::pi);
  return 1000 * (static_cast<double>(start) + delay) / rate;
}

}  // namespace korvel
