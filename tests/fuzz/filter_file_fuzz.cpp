// libFuzzer target: any file given to a channel's import. It must be
// refused with a line named, or imported into one channel leaving every
// table index in range and the other channels as they were.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "filter_files/filter_file.h"
#include "filter_files/filter_import.h"
#include "model/settings_image.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto filters = ParseFilterFile(text);
  if (!filters) return 0;
  constexpr int kChannel = 3;
  DspSettings settings;
  if (!ImportFilterFile(*filters, kChannel, settings)) return 0;
  DspSettings limited = settings;
  LimitTableIndexes(limited);
  if (!(limited == settings)) std::abort();
  DspSettings others = settings;
  for (int n = 0; n < kBandsPerChannel; ++n) others.ResetBand(BandIndexOf(kChannel, n));
  others.gainIndex[kChannel] = DspSettings().gainIndex[kChannel];
  others.hpfFreqIndex[kChannel] = DspSettings().hpfFreqIndex[kChannel];
  others.hpfType[kChannel] = DspSettings().hpfType[kChannel];
  others.lpfFreqIndex[kChannel] = DspSettings().lpfFreqIndex[kChannel];
  others.lpfType[kChannel] = DspSettings().lpfType[kChannel];
  if (!(others == DspSettings())) std::abort();
  return 0;
}
