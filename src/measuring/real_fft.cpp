/*
 * Wraps the separately loaded FFT functions as transforms on vectors. Each entry point but
 * FastFftSize goes through Functions, which holds the one shared state: the looked-up pointers or
 * the failure to find them. LoadFft reports that failure; the transforms can't, and return zeros
 * instead, so it has to be checked before them.
 */
#include "measuring/real_fft.h"

#include <algorithm>
#include <new>

#include "measuring/fft_part.h"
#include "measuring/recording_fault.h"
#include "parts/part_library.h"

namespace korvel {

namespace {

struct FftFunctions {
  fft_part::Spectrum spectrum = nullptr;
  fft_part::Samples samples = nullptr;
};

Result<FftFunctions> LoadFunctions() {
  const auto spectrum = PartFunction(fft_part::kName, fft_part::kSpectrumFunction);
  // A failed first look-up is passed on as the second's result, so the one check below covers both
  // and reports the first failure.
  const auto samples =
      spectrum ? PartFunction(fft_part::kName, fft_part::kSamplesFunction) : spectrum;
  if (!samples) {
    return Failure{static_cast<int>(RecordingFault::MissingPart),
                   "The FFT part of the program could not be loaded: " + samples.failure().reason};
  }
  return FftFunctions{reinterpret_cast<fft_part::Spectrum>(*spectrum),
                      reinterpret_cast<fft_part::Samples>(*samples)};
}

// Looked up once: the part, once loaded, stays for the run.
const Result<FftFunctions>& Functions() {
  // A failure is kept as well: later calls don't try to load again.
  static const Result<FftFunctions> functions = LoadFunctions();
  return functions;
}

}  // namespace

Result<> LoadFft() {
  if (const auto& functions = Functions(); !functions) return functions.failure();
  return {};
}

// Tries each size upwards, dividing out 2, 3 and 5; only a remainder of 1 qualifies. 49 leaves 49,
// so it moves on to 50 = 2 * 5 * 5. A power of two always lies ahead, so the search ends.
std::size_t FastFftSize(std::size_t n) {
  for (std::size_t size = std::max<std::size_t>(n, 1);; ++size) {
    std::size_t rest = size;
    for (const std::size_t factor : {2, 3, 5}) {
      while (rest % factor == 0) rest /= factor;
    }
    if (rest == 1) return size;
  }
}

std::vector<std::complex<double>> RealSpectrum(std::span<const double> samples, std::size_t size) {
  std::vector<std::complex<double>> bins(size / 2 + 1);
  const auto& functions = Functions();
  if (!functions) return bins;
  // std::complex<double> is laid out as the pair of doubles the part writes.
  if (!functions->spectrum(samples.data(), samples.size(), size,
                           reinterpret_cast<double*>(bins.data()))) {
    throw std::bad_alloc();
  }
  return bins;
}

std::vector<double> RealSamples(std::span<const std::complex<double>> bins, std::size_t size) {
  std::vector<double> samples(size);
  const auto& functions = Functions();
  if (!functions) return samples;
  if (!functions->samples(reinterpret_cast<const double*>(bins.data()), bins.size(), size,
                          samples.data())) {
    throw std::bad_alloc();
  }
  // The part's inverse is not divided by the size; without this factor a round trip would return
  // the samples `size` times too large.
  const double scale = 1.0 / static_cast<double>(size);
  for (double& sample : samples) sample *= scale;
  return samples;
}

}  // namespace korvel
