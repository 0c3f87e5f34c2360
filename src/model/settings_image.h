#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/dsp_settings.h"

namespace korvel {

// The processor's full parameter dump: one 564-byte frame, carried as 1128
// upper-case hex characters in files and in the receive buffer.
inline constexpr int kImageBytes = 564;
inline constexpr int kImageChars = 2 * kImageBytes;
inline constexpr int kImagePayloadBytes = 552;
inline constexpr int kImagePayloadOffset = 10;
inline constexpr std::string_view kEncodedImageHeader = "A5A5A500520028000228";

std::string EncodeSettingsImage(const DspSettings& settings);

// Reads every field of a 1128-character image (any header, any checksum).
// Afterwards a routing of 0 on Out 1..Out 3 becomes 1. Returns false, leaving
// the settings untouched, when the text is not 1128 characters of hex pairs.
bool DecodeSettingsImage(std::string_view text, DspSettings& settings);

// The processor's own reading of an image's 552 payload bytes: every field as
// stored, without the program's routing rule. False, leaving the settings
// untouched, unless there are exactly 552 bytes.
bool ReadSettingsPayload(std::span<const std::uint8_t> payload, DspSettings& settings);

// Writes every field into the 552 payload bytes; the bytes no field uses
// (reserved) keep what they hold. False, writing nothing, unless there are
// exactly 552 bytes.
bool WriteSettingsPayload(const DspSettings& settings, std::span<std::uint8_t> payload);

// What the program holds after taking an image: decoded, then every table
// index pulled into range.
bool DecodeAndLimitSettingsImage(std::string_view text, DspSettings& settings);

// The 564 bytes of an image text; nullopt unless it is 1128 characters of hex pairs.
std::optional<std::vector<std::uint8_t>> ImageBytes(std::string_view text);

// Pulls every table index into its range; list positions, flags and the delay
// are left as they are.
void LimitTableIndexes(DspSettings& settings);

// Pulls every field into what the processor takes: the table indexes as
// above, the flags to 0..1, the list positions to their lists and the delay
// to the channel's longest (a value above its range becomes its last). For
// the program's own files, which hold more only when damaged or forged.
void LimitEveryField(DspSettings& settings);

}  // namespace korvel
