#pragma once

#include <cstddef>

// The FFT part: FFTW in a module of its own (korvel_fft), loaded on the
// first transform, so that a run that never measures never maps FFTW. These
// are its two functions, as real_fft.cpp looks them up. Complex numbers are
// pairs of doubles (real, imaginary), as std::complex<double> lays them out.
// Each gives false, and writes nothing, when memory for the transform cannot
// be had.
namespace korvel::fft_part {

inline constexpr const char* kName = "korvel_fft";

// The size / 2 + 1 bins of the spectrum of `count` samples (at most `size`)
// zero-padded to `size`.
inline constexpr const char* kSpectrumFunction = "korvel_fft_spectrum";
using Spectrum = bool (*)(const double* samples, std::size_t count, std::size_t size, double* bins);

// The `size` samples of the inverse transform of `count` bins (at most
// size / 2 + 1; the rest are zero), not divided by `size`.
inline constexpr const char* kSamplesFunction = "korvel_fft_samples";
using Samples = bool (*)(const double* bins, std::size_t count, std::size_t size, double* samples);

}  // namespace korvel::fft_part
