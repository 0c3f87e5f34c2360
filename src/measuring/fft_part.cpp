// The FFT part (the module korvel_fft): FFTW's real transforms, with the
// plans kept for the sizes used last.
#include "measuring/fft_part.h"

#include <fftw3.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

#include "parts/part_export.h"

namespace {

struct FftwFree {
  void operator()(void* memory) const { fftw_free(memory); }
};
template <class T>
using FftwBuffer = std::unique_ptr<T[], FftwFree>;

template <class T>
FftwBuffer<T> Allocate(std::size_t count) {
  auto* memory = static_cast<T*>(fftw_malloc(sizeof(T) * std::max<std::size_t>(count, 1)));
  if (memory == nullptr) throw std::bad_alloc();
  return FftwBuffer<T>(memory);
}

// FFTW's planner, plan making and destroying alike, is not thread-safe;
// executing a plan on other buffers is.
std::mutex& PlannerMutex() {
  static std::mutex mutex;
  return mutex;
}

struct Plans {
  fftw_plan forward;
  fftw_plan inverse;

  ~Plans() {
    const std::lock_guard lock(PlannerMutex());
    if (forward) fftw_destroy_plan(forward);
    if (inverse) fftw_destroy_plan(inverse);
  }
};

// The plans of the sizes used last, made once and kept: a few sizes serve a
// whole session. FFTW_ESTIMATE, so that no run depends on a wisdom file or
// on timing the machine.
class PlanCache {
 public:
  // The planner's lock is made first, so that it outlives the cache.
  PlanCache() { PlannerMutex(); }
  ~PlanCache() {
    plans_.clear();
    fftw_cleanup();
  }

  std::shared_ptr<const Plans> For(std::size_t size) {
    // Released after the lock: its plans' destruction takes the lock too.
    std::shared_ptr<const Plans> evicted;
    const std::lock_guard lock(PlannerMutex());
    if (const auto found = plans_.find(size); found != plans_.end()) return found->second;
    if (plans_.size() >= kKeptSizes) {
      evicted = std::move(plans_[order_.front()]);
      plans_.erase(order_.front());
      order_.pop_front();
    }
    auto real = Allocate<double>(size);
    auto complex = Allocate<fftw_complex>(size / 2 + 1);
    const int n = static_cast<int>(size);
    auto made = std::make_shared<const Plans>(
        fftw_plan_dft_r2c_1d(n, real.get(), complex.get(), FFTW_ESTIMATE),
        fftw_plan_dft_c2r_1d(n, complex.get(), real.get(), FFTW_ESTIMATE));
    if (!made->forward || !made->inverse) throw std::bad_alloc();
    plans_.emplace(size, made);
    order_.push_back(size);
    return made;
  }

 private:
  static constexpr std::size_t kKeptSizes = 16;
  std::map<std::size_t, std::shared_ptr<const Plans>> plans_;
  std::deque<std::size_t> order_;
};

std::shared_ptr<const Plans> PlansFor(std::size_t size) {
  static PlanCache cache;
  return cache.For(size);
}

}  // namespace

// No exception crosses into the program: a failure is the answer false.
KORVEL_PART_EXPORT bool korvel_fft_spectrum(const double* samples, std::size_t count,
                                            std::size_t size, double* bins) {
  try {
    const auto plans = PlansFor(size);
    auto real = Allocate<double>(size);
    auto complex = Allocate<fftw_complex>(size / 2 + 1);
    const std::size_t used = std::min(count, size);
    std::copy_n(samples, used, real.get());
    std::fill(real.get() + used, real.get() + size, 0.0);
    fftw_execute_dft_r2c(plans->forward, real.get(), complex.get());
    for (std::size_t i = 0; i < size / 2 + 1; ++i) {
      bins[2 * i] = complex[i][0];
      bins[2 * i + 1] = complex[i][1];
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

KORVEL_PART_EXPORT bool korvel_fft_samples(const double* bins, std::size_t count, std::size_t size,
                                           double* samples) {
  try {
    const auto plans = PlansFor(size);
    auto real = Allocate<double>(size);
    auto complex = Allocate<fftw_complex>(size / 2 + 1);
    const std::size_t used = std::min(count, size / 2 + 1);
    for (std::size_t i = 0; i < size / 2 + 1; ++i) {
      complex[i][0] = i < used ? bins[2 * i] : 0.0;
      complex[i][1] = i < used ? bins[2 * i + 1] : 0.0;
    }
    fftw_execute_dft_c2r(plans->inverse, complex.get(), real.get());
    std::copy_n(real.get(), size, samples);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

static_assert(std::is_same_v<decltype(&korvel_fft_spectrum), korvel::fft_part::Spectrum>);
static_assert(std::is_same_v<decltype(&korvel_fft_samples), korvel::fft_part::Samples>);
