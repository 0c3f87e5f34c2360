#include "measuring/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "measuring/real_fft.h"

namespace korvel {

namespace {

constexpr double kPointsPerOctave = 48;
// The window: a rising half-Hann over the 10 ms before the peak, flat, then
// a falling half-Hann over the last fifth, 500 ms after the peak at most.
// It keeps the direct sound and the room's decay, as a listener hears them,
// and the low frequencies' full resolution.
constexpr double kBeforePeakSeconds = 0.010;
constexpr double kAfterPeakSeconds = 0.500;
constexpr double kFallingFraction = 0.2;
// The spectrum is read at 1/4 Hz or finer.
constexpr double kBinsPerHz = 4;
// 0 power reads as this, not as minus infinity.
constexpr double kLeastPower = 1e-30;

double OctaveFraction(Smoothing smoothing) {
  switch (smoothing) {
    case Smoothing::None:
      return 0;
    case Smoothing::Twelfth:
      return 1.0 / 12;
    case Smoothing::Sixth:
      return 1.0 / 6;
    case Smoothing::Third:
      return 1.0 / 3;
  }
  return 0;
}

std::vector<double> Windowed(const ImpulseResponse& ir) {
  const auto& h = ir.samples;
  const std::size_t peak = static_cast<std::size_t>(
      std::max_element(h.begin(), h.end(),
                       [](double a, double b) { return std::abs(a) < std::abs(b); }) -
      h.begin());
  const auto before = std::min(peak, static_cast<std::size_t>(kBeforePeakSeconds * ir.sampleRate));
  const auto after =
      std::min(h.size() - peak, static_cast<std::size_t>(kAfterPeakSeconds * ir.sampleRate));
  const std::size_t start = peak - before;
  const auto falling = static_cast<std::size_t>(kFallingFraction * static_cast<double>(after));
  std::vector<double> windowed(h.begin() + static_cast<std::ptrdiff_t>(start),
                               h.begin() + static_cast<std::ptrdiff_t>(peak + after));
  for (std::size_t i = 0; i < before; ++i) {
    windowed[i] *=
        0.5 *
        (1 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(before)));
  }
  for (std::size_t i = 0; i < falling; ++i) {
    windowed[windowed.size() - 1 - i] *=
        0.5 *
        (1 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(falling)));
  }
  return windowed;
}

// The power spectrum as a line through the bins' values, and its running
// integral, so that any band's average costs two look-ups.
class PowerSpectrum {
 public:
  PowerSpectrum(std::vector<double> power, double binHz)
      : power_(std::move(power)), binHz_(binHz), integral_(power_.size(), 0.0) {
    for (std::size_t i = 1; i < power_.size(); ++i) {
      integral_[i] = integral_[i - 1] + 0.5 * (power_[i - 1] + power_[i]);
    }
  }

  double At(double frequency) const {
    const auto [bin, t] = Position(frequency);
    return power_[bin] + t * (power_[bin + 1] - power_[bin]);
  }

  // The mean power between two frequencies.
  double Mean(double low, double high) const {
    const double width = (high - low) / binHz_;
    if (width <= 0) return At(low);
    return (Integral(high) - Integral(low)) / width;
  }

 private:
  std::pair<std::size_t, double> Position(double frequency) const {
    const double x = std::clamp(frequency / binHz_, 0.0, static_cast<double>(power_.size() - 2));
    const auto bin = static_cast<std::size_t>(x);
    return {bin, x - static_cast<double>(bin)};
  }
  double Integral(double frequency) const {
    const auto [bin, t] = Position(frequency);
    return integral_[bin] + t * power_[bin] + 0.5 * t * t * (power_[bin + 1] - power_[bin]);
  }

  std::vector<double> power_;
  double binHz_;
  std::vector<double> integral_;
};

PowerSpectrum SpectrumOf(const std::vector<double>& windowed, int sampleRate) {
  const std::size_t size =
      FastFftSize(std::max(4 * windowed.size(), static_cast<std::size_t>(kBinsPerHz * sampleRate)));
  const auto bins = RealSpectrum(windowed, size);
  std::vector<double> power(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) power[i] = std::norm(bins[i]);
  return PowerSpectrum(std::move(power),
                       static_cast<double>(sampleRate) / static_cast<double>(size));
}

}  // namespace

Measurement FrequencyResponse(const ImpulseResponse& ir, const SweepPlan& plan,
                              Smoothing smoothing) {
  Measurement response;
  if (ir.samples.empty()) return response;
  const PowerSpectrum spectrum = SpectrumOf(Windowed(ir), ir.sampleRate);
  const double halfWidth = std::exp2(OctaveFraction(smoothing) / 2);
  const auto points =
      static_cast<int>(std::floor(kPointsPerOctave * std::log2(plan.endHz / plan.startHz) + 1e-9));
  for (int k = 0; k <= points + 1; ++k) {
    // The last point is the band's end itself.
    const double frequency =
        k <= points ? plan.startHz * std::exp2(k / kPointsPerOctave) : plan.endHz;
    if (k > points && frequency <= response.frequencies.back() * (1 + 1e-9)) break;
    const double power = smoothing == Smoothing::None
                             ? spectrum.At(frequency)
                             : spectrum.Mean(frequency / halfWidth, frequency * halfWidth);
    response.frequencies.push_back(frequency);
    response.levels.push_back(10 * std::log10(std::max(power, kLeastPower)));
  }
  return response;
}

}  // namespace korvel
