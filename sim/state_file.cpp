/*
 * Turns the simulated processor's memory into lines of text and back. Writer and reader share one
 * fixed order: a first line, the active preset, the current image, then the slots from 1 up, so a
 * change to one needs the same change in the other. Reading checks the whole text into local
 * values and touches the engine only after the last check.
 */
#include "sim/state_file.h"

#include <sstream>

#include "model/hex.h"
#include "model/settings_image.h"

namespace korvel::sim {

namespace {

constexpr std::string_view kFirstLine = "korvel-sim state 1";
// The image around the payload, as EncodeSettingsImage writes it.
constexpr std::string_view kImageTrailer = "00AA";

// The reader takes this as one word, so no part of it may hold a blank.
std::string ImageText(const Bytes& payload) {
  return std::string(kEncodedImageHeader) + HexText(payload) + std::string(kImageTrailer);
}

}  // namespace

std::string FormatState(const ProcessorEngine& engine) {
  std::ostringstream out;
  out << kFirstLine << '\n';
  out << "active " << engine.activePreset() << '\n';
  out << "current " << ImageText(engine.CurrentPayload()) << '\n';
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    const StoredPreset& preset = engine.preset(slot);
    out << "preset " << slot << ' ' << HexText(preset.name) << ' ' << HexText(preset.payload)
        << '\n';
  }
  return out.str();
}

Result<> RestoreState(std::string_view text, ProcessorEngine& engine) {
  std::istringstream in{std::string(text)};
  std::string line;
  // Compared as a whole line: a trailing blank or carriage return is refused too.
  if (!std::getline(in, line) || line != kFirstLine) return Failure{0, "not a korvel-sim state"};

  std::string word;
  int active = 0;
  if (!(in >> word >> active) || word != "active" || active < 1 || active > kPresetSlotCount) {
    return Failure{0, "no active preset 1..20"};
  }
  std::string image;
  std::optional<Bytes> current;
  if (!(in >> word >> image) || word != "current" || !(current = ImageBytes(image))) {
    return Failure{0, "no current settings image"};
  }
  std::array<StoredPreset, kPresetSlotCount> presets;
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    int number = 0;
    std::string name;
    std::string payload;
    const std::string which = "preset " + std::to_string(slot);
    // The slots must come in order: a second "preset 1" where slot 2 is due is reported as "preset
    // 2 missing".
    if (!(in >> word >> number >> name >> payload) || word != "preset" || number != slot) {
      return Failure{0, which + " missing"};
    }
    const auto nameBytes = BytesFromHexText(name);
    auto payloadBytes = BytesFromHexText(payload);
    // The copy below checks no bounds, so the length must match first.
    if (!nameBytes || nameBytes->size() != kPresetNameBytes)
      return Failure{0, which + ": bad name"};
    if (!payloadBytes || payloadBytes->size() != static_cast<std::size_t>(kImagePayloadBytes)) {
      return Failure{0, which + ": bad image"};
    }
    std::copy(nameBytes->begin(), nameBytes->end(), presets[slot - 1].name.begin());
    presets[slot - 1].payload = std::move(*payloadBytes);
  }
  // A trailing newline is skipped as white space; any further word fails.
  if (in >> word) return Failure{0, "unexpected text after preset 20"};

  // Nothing from here on returns a failure.
  engine.SetCurrentPayload(std::span(*current).subspan(kImagePayloadOffset, kImagePayloadBytes));
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    StoredPreset& preset = presets[slot - 1];
    engine.SetPresetImage(slot, std::move(preset.payload), preset.name);
  }
  engine.SetActivePreset(active);
  return {};
}

}  // namespace korvel::sim
