#pragma once

#include <string>
#include <vector>

#include "filter_files/filter_file.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "model/value_lists.h"

namespace korvel {

// What a filter line is to a channel: a band of bandType, a high-pass or a
// low-pass (12 dB Butterworth), skipped (off, none, or no counterpart), or
// damaged (a value its type needs is missing). `why` is a skipped or
// damaged filter's reason, or the warning of a changed one ("taken as the
// 6 dB shelf"); the values stay as the line wrote them.
enum class FilterRole { Band, HighPass, LowPass, Skipped, Damaged };
struct FilterKind {
  FilterRole role = FilterRole::Skipped;
  int bandType = kPeakingBand;
  std::string why;
};
FilterKind ClassifyFilter(const FileFilter& filter);

// Puts the filters into one channel of `settings`: its eight bands are made
// flat, then take the peaking filters and shelves in file order, each value
// snapped to its table as the editor fields snap typed text; a high-pass or
// low-pass becomes the channel's crossover (12 dB Butterworth). More than
// eight band filters: the eight of largest gain are kept. Returns what went
// where, one line each; warnings (a value clamped, a filter left out or
// changed) start with "warning: ", notes with "note: ". A filter without a
// value its type needs (a peak without Q) fails naming its line, `settings`
// then unusable.
// A preamp becomes the channel's gain; without one the gain stays.
Result<std::vector<std::string>> ImportFilterFile(const FilterFile& filters, int channel,
                                                  DspSettings& settings);

}  // namespace korvel
