#include "measuring/real_fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace korvel {
namespace {

TEST(RealFft, SizesHaveOnlyTheFactorsTwoThreeAndFive) {
  EXPECT_EQ(FastFftSize(0), 1u);
  EXPECT_EQ(FastFftSize(7), 8u);
  EXPECT_EQ(FastFftSize(97), 100u);
  EXPECT_EQ(FastFftSize(288000), 288000u);
  EXPECT_EQ(FastFftSize(288001), 291600u);
}

// Beside the tests, as beside the programs: a build that left it out says so
// here in words, not in the maths below.
TEST(RealFft, ItsPartLoads) {
  const auto loaded = LoadFft();
  EXPECT_TRUE(loaded) << loaded.failure().reason;
}

// More sizes than are kept, from two threads at once: plans are made,
// dropped and used without the threads meeting.
TEST(RealFft, GivesTheSamplesBackAtManySizesFromTwoThreads) {
  const auto roundTrips = [](std::size_t offset) {
    for (std::size_t n = 40 + offset; n < 40 + offset + 60; n += 3) {
      const std::size_t size = FastFftSize(2 * n);
      std::vector<double> samples(n);
      for (std::size_t i = 0; i < n; ++i) samples[i] = std::sin(0.37 * static_cast<double>(i * i));
      const auto back = RealSamples(RealSpectrum(samples, size), size);
      for (std::size_t i = 0; i < size; ++i) {
        ASSERT_NEAR(back[i], i < n ? samples[i] : 0.0, 1e-12) << n << " at " << i;
      }
    }
  };
  std::thread other(roundTrips, 1);
  roundTrips(0);
  other.join();
}

}  // namespace
}  // namespace korvel
