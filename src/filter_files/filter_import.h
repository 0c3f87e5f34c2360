#pragma once

#include <string>
#include <vector>

#include "filter_files/filter_file.h"
#include "model/dsp_settings.h"
#include "model/result.h"

namespace korvel {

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
