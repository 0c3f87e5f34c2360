/*
 * Converts DspSettings to and from the processor's image, either as hex text of the whole frame or
 * as the bare payload bytes. The four conversions each pass a visitor to ForEachImageField, which
 * alone holds the byte positions; these count from the start of the frame, so the payload versions
 * subtract kImagePayloadOffset. Decoding checks the length first and then overwrites the fields
 * with what the bytes hold. LimitTableIndexes and LimitEveryField are separate passes that pull
 * the values into range afterwards.
 */
#include "model/settings_image.h"

#include <array>

#include "model/hex.h"
#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

constexpr int kFirstBlockByte = kImagePayloadOffset;
// An input block is 16 bytes of channel fields and 8 band records of 8 bytes; an output block has
// 8 more bytes ahead of its bands, which start with the limiter fields.
constexpr int kInputBlockBytes = 80;
constexpr int kOutputBlockBytes = 88;
constexpr int kFirstOutputBlockByte = kFirstBlockByte + kInputCount * kInputBlockBytes;
constexpr int kBandRecordBytes = 8;

// The outputs start at 10 + 2 * 80 = 170, so Out 2 (channel 3, output 1) starts at 170 + 88 = 258.
constexpr int BlockStart(int channel) {
  return IsOutputChannel(channel)
             ? kFirstOutputBlockByte + ChannelToOutput(channel) * kOutputBlockBytes
             : kFirstBlockByte + channel * kInputBlockBytes;
}

// Visits every field of the image with its byte position; `wide` marks the
// 16-bit values (low byte first). The one place that knows the layout, so
// the encoder and the decoder cannot drift apart.
template <class Settings, class Visit>
void ForEachImageField(Settings& s, Visit visit) {
  // Settings is deduced const for the writing side, whose visitors take a plain int; the reading
  // side takes int& and stores through it.
  for (int c = 0; c < kChannelCount; ++c) {
    const int start = BlockStart(c);
    visit(start + 0, s.mute[c], false);
    visit(start + 1, s.polarity[c], false);
    visit(start + 2, s.gainIndex[c], false);
    visit(start + 4, s.delaySteps[c], true);
    visit(start + 8, s.hpfFreqIndex[c], false);
    visit(start + 9, s.hpfType[c], false);
    visit(start + 10, s.lpfFreqIndex[c], false);
    visit(start + 11, s.lpfType[c], false);
    int bands = start + 16;
    if (IsOutputChannel(c)) {
      const int o = ChannelToOutput(c);
      visit(start + 3, s.mixSource[o], false);
      visit(start + 16, s.limiterThreshold[o], false);
      visit(start + 17, s.limiterAttack[o], false);
      visit(start + 18, s.limiterRelease[o], false);
      visit(start + 19, s.limiterRatio[o], false);
      bands = start + 24;
    }
    for (int n = 0; n < kBandsPerChannel; ++n) {
      const int b = BandIndexOf(c, n);
      // Band 3 of Out 2 (n = 2) starts at 258 + 24 + 2 * 8 = 298, so its peaking gain takes bytes
      // 300 and 301.
      const int record = bands + n * kBandRecordBytes;
      visit(record + 0, s.bandFreqIndex[b], false);
      visit(record + 1, s.bandType[b], false);
      visit(record + 2, s.bandPeqGainIndex[b], true);
      visit(record + 4, s.bandShelfGainIndex[b], true);
      visit(record + 6, s.bandQIndex[b], false);
    }
  }
}

}  // namespace

std::string EncodeSettingsImage(const DspSettings& settings) {
  std::array<std::uint8_t, kImageBytes> bytes{};
  ForEachImageField(settings, [&](int at, int value, bool wide) {
    // A one-byte field keeps only its low 8 bits: 300 would go out as 44, so values must be in
    // range before encoding.
    bytes[at] = static_cast<std::uint8_t>(LowByte(value));
    if (wide) bytes[at + 1] = static_cast<std::uint8_t>(HighByte(value));
  });
  // The encoder leaves the checksum at 00; it is computed when an image is written.
  bytes[kImageBytes - 1] = 0xAA;
  // The header text stands for the first 10 bytes, so they are left out here: 20 characters plus 2
  // * 554 make the full 1128.
  std::vector<std::uint8_t> body(bytes.begin() + kFirstBlockByte, bytes.end());
  return std::string(kEncodedImageHeader) + HexText(body);
}

bool DecodeSettingsImage(std::string_view text, DspSettings& settings) {
  const auto bytes = ImageBytes(text);
  if (!bytes) return false;
  ForEachImageField(settings, [&](int at, int& field, bool wide) {
    field = wide ? FromBytes((*bytes)[at], (*bytes)[at + 1]) : (*bytes)[at];
  });
  // Out 1..3 are never left unrouted; Out 4 keeps its 0.
  for (int o = 0; o < kOutputCount - 1; ++o) {
    if (settings.mixSource[o] == kUnrouted) settings.mixSource[o] = kRoutedFromIn1;
  }
  return true;
}

bool ReadSettingsPayload(std::span<const std::uint8_t> payload, DspSettings& settings) {
  // This check keeps the indexing below in bounds: the visited positions run from 10 to 520, which
  // is 0 to 510 in the payload.
  if (payload.size() != static_cast<std::size_t>(kImagePayloadBytes)) return false;
  ForEachImageField(settings, [&](int at, int& field, bool wide) {
    const int p = at - kImagePayloadOffset;
    field = wide ? FromBytes(payload[p], payload[p + 1]) : payload[p];
  });
  return true;
}

bool WriteSettingsPayload(const DspSettings& settings, std::span<std::uint8_t> payload) {
  if (payload.size() != static_cast<std::size_t>(kImagePayloadBytes)) return false;
  ForEachImageField(settings, [&](int at, int value, bool wide) {
    const int p = at - kImagePayloadOffset;
    payload[p] = static_cast<std::uint8_t>(LowByte(value));
    if (wide) payload[p + 1] = static_cast<std::uint8_t>(HighByte(value));
  });
  return true;
}

bool DecodeAndLimitSettingsImage(std::string_view text, DspSettings& settings) {
  if (!DecodeSettingsImage(text, settings)) return false;
  // Must follow the decoding, since a byte can exceed its table: a channel gain of 255 becomes
  // 240.
  LimitTableIndexes(settings);
  return true;
}

std::optional<std::vector<std::uint8_t>> ImageBytes(std::string_view text) {
  if (text.size() != static_cast<std::size_t>(kImageChars)) return std::nullopt;
  return BytesFromHexText(text);
}

void LimitTableIndexes(DspSettings& s) {
  for (int c = 0; c < kChannelCount; ++c) {
    s.gainIndex[c] = LimitIndex(s.gainIndex[c], kLastChannelGain);
    s.hpfFreqIndex[c] = LimitIndex(s.hpfFreqIndex[c], kLastEditableFrequency);
    s.lpfFreqIndex[c] = LimitIndex(s.lpfFreqIndex[c], kLastEditableFrequency);
    s.hpfType[c] = LimitIndex(s.hpfType[c], kLastCrossoverType);
    s.lpfType[c] = LimitIndex(s.lpfType[c], kLastCrossoverType);
  }
  for (int b = 0; b < kBandCount; ++b) {
    s.bandFreqIndex[b] = LimitIndex(s.bandFreqIndex[b], kLastEditableFrequency);
    s.bandType[b] = LimitIndex(s.bandType[b], kLastBandType);
    // The band gains are 16-bit in the image, so even 65535 can arrive; it becomes 180, the entry
    // for 12.0 dB.
    s.bandPeqGainIndex[b] = LimitIndex(s.bandPeqGainIndex[b], kLastEqGain);
    s.bandShelfGainIndex[b] = LimitIndex(s.bandShelfGainIndex[b], kLastEqGain);
    s.bandQIndex[b] = LimitIndex(s.bandQIndex[b], kLastQ);
  }
}

void LimitEveryField(DspSettings& s) {
  LimitTableIndexes(s);
  for (int c = 0; c < kChannelCount; ++c) {
    s.mute[c] = LimitIndex(s.mute[c], 1);
    s.polarity[c] = LimitIndex(s.polarity[c], 1);
    // 2000 steps stay as they are on In 1 but become 1440 on Out 1.
    s.delaySteps[c] = LimitIndex(s.delaySteps[c],
                                 IsOutputChannel(c) ? kMaxOutputDelaySteps : kMaxInputDelaySteps);
  }
  // Takes the limit from the list itself, so the two stay in step: the 4 entries of MixSourceNames
  // give 3.
  constexpr auto last = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
  for (int o = 0; o < kOutputCount; ++o) {
    s.mixSource[o] = LimitIndex(s.mixSource[o], last(MixSourceNames));
    s.limiterThreshold[o] = LimitIndex(s.limiterThreshold[o], kLimiterThresholdCount - 1);
    s.limiterAttack[o] = LimitIndex(s.limiterAttack[o], kLimiterAttackCount - 1);
    s.limiterRelease[o] = LimitIndex(s.limiterRelease[o], last(LimiterReleaseNames));
    s.limiterRatio[o] = LimitIndex(s.limiterRatio[o], last(LimiterRatioNames));
  }
}

}  // namespace korvel
