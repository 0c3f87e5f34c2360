#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "model/result.h"

namespace korvel {

// The FFT is a part of the program loaded on first use. Loads it (once; later
// calls give the first answer again), or says in words why it cannot be: a
// failure whose code is RecordingFault::MissingPart. Whatever measures checks
// this first: without the part, the transforms below give zeros.
Result<> LoadFft();

// The smallest size of at least n whose only prime factors are 2, 3 and 5,
// which the FFT handles fast.
std::size_t FastFftSize(std::size_t n);

// The spectrum of `samples` zero-padded to `size` (size / 2 + 1 bins).
std::vector<std::complex<double>> RealSpectrum(std::span<const double> samples, std::size_t size);

// The `size` samples whose spectrum is `bins` (size / 2 + 1 of them), scaled
// so that RealSamples(RealSpectrum(x, n), n) gives x back.
std::vector<double> RealSamples(std::span<const std::complex<double>> bins, std::size_t size);

}  // namespace korvel
