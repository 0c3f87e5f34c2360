// libFuzzer target: any 564 bytes as a settings image, and any text where
// an image is expected. A text that is not 1128 hex characters is refused
// with the settings untouched; an image is decoded the same however often
// it is encoded again, and the processor's own reading writes back every
// byte it read.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/file_commands/settings_report.h"
#include "model/hex.h"
#include "model/settings_image.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input as text where an image is expected.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DspSettings untouched;
  const bool isImage = text.size() == kImageChars && BytesFromHexText(text).has_value();
  if (DecodeSettingsImage(text, untouched) != isImage) std::abort();
  if (!isImage && !(untouched == DspSettings{})) std::abort();

  // The input's first 564 bytes (zero padded) as an image.
  std::vector<std::uint8_t> bytes(data, data + std::min<std::size_t>(size, kImageBytes));
  bytes.resize(kImageBytes, 0);
  DspSettings decoded;
  if (!DecodeAndLimitSettingsImage(HexText(bytes), decoded)) std::abort();
  DspSettings again;
  if (!DecodeAndLimitSettingsImage(EncodeSettingsImage(decoded), again) || !(again == decoded)) {
    std::abort();
  }
  SettingsReport(decoded);  // what korvelctl show prints of it

  const std::span payload(bytes.data() + kImagePayloadOffset, kImagePayloadBytes);
  DspSettings asStored;
  std::vector<std::uint8_t> written(payload.begin(), payload.end());
  if (!ReadSettingsPayload(payload, asStored) || !WriteSettingsPayload(asStored, written) ||
      !std::equal(written.begin(), written.end(), payload.begin())) {
    std::abort();
  }
  return 0;
}
