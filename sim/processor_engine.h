#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/dsp_settings.h"
#include "protocol/device_frame.h"
#include "protocol/message_catalogue.h"
#include "sim/frame_reader.h"
#include "sim/wire_output.h"

namespace korvel::sim {

// The requests the processor answers, for the "answer only some kinds" fault.
enum class RequestKind {
  Poll,
  CurrentSettings,
  Recall,
  PresetNames,
  Status,
  StoredImage,
  StoreName,
  ChannelCopy,
};
inline constexpr std::size_t kRequestKindCount = 8;

using PresetName = std::array<std::uint8_t, kPresetNameBytes>;

// One of the 20 stored presets: its name field as it travels (zero padded)
// and the 552 payload bytes of its image (reserved bytes kept as written).
struct StoredPreset {
  PresetName name{};
  Bytes payload;
};

// The name up to its first zero byte, as 8-bit characters.
std::string PresetNameText(const PresetName& name);
// At most 20 bytes of the text, zero padded.
PresetName MakePresetName(std::string_view text);

// What the processor can be told to do wrong.
struct Faults {
  bool silent = false;  // hears nothing, answers nothing
  std::bitset<kRequestKindCount> unanswered;
  std::chrono::microseconds extraDelay{0};    // before every reply
  std::optional<std::size_t> cutNextReplyTo;  // bytes of the next reply that go out
  bool longPoll = false;                      // poll replies with 20 data bytes instead of 8
};

struct EngineOptions {
  bool fast = false;  // replies due at once
  // Every frame received and sent, and everything dropped, one line each.
  std::function<void(const std::string&)> log = nullptr;
};

// The device end of the link: parses the host's bytes as frames, keeps the
// current settings, 20 stored presets with names and the active preset, and
// answers each request at the pace of a 9600 baud line.
class ProcessorEngine {
 public:
  using Options = EngineOptions;

  static constexpr std::chrono::microseconds kTurnaround{3000};
  // A frame whose rest has not come by then is given up.
  static constexpr std::chrono::microseconds kPartialFrameTimeout{1'000'000};
  static constexpr std::size_t kOutputCapacity = 64 * 1024;

  explicit ProcessorEngine(Options options = {});

  // Bytes from the host arriving at time `now` (any clock, monotonic).
  void Receive(std::span<const std::uint8_t> bytes, std::chrono::microseconds now);
  // Reply bytes whose wire time has come by `now`, in order, removed from the output.
  std::vector<std::uint8_t> TakeDue(std::chrono::microseconds now);
  // When the next pending reply byte is due; nullopt when nothing is pending.
  std::optional<std::chrono::microseconds> NextDue() const;

  // The current settings as the processor reads them (no display rule).
  DspSettings& settings() { return settings_; }
  const DspSettings& settings() const { return settings_; }
  // The 552 payload bytes of the current settings: the last image written
  // (reserved bytes as they came) with every field from settings().
  Bytes CurrentPayload() const;
  // Takes 552 payload bytes as the current settings; others are ignored.
  void SetCurrentPayload(std::span<const std::uint8_t> payload);

  // Slots 1..20.
  const StoredPreset& preset(int slot) const { return presets_.at(slot - 1); }
  void SetPreset(int slot, const DspSettings& settings, std::string_view name);
  void SetPresetImage(int slot, Bytes payload, const PresetName& name);
  // The stored image of the slot as the processor reads it.
  DspSettings PresetSettings(int slot) const;

  int activePreset() const { return activePreset_; }
  void SetActivePreset(int slot);

  Faults& faults() { return faults_; }
  // What a delay held back goes out from `now` on, as when the delay is
  // cleared; returns how many bytes were held.
  std::size_t ReleaseHeld(std::chrono::microseconds now) { return output_.ReleaseHeld(now); }
  // Queues `count` bytes that are no frame (never A5) after what is pending;
  // false, with nothing queued, when they do not fit in the output.
  bool SendGarbage(std::size_t count, std::chrono::microseconds now);
  // Bytes queued and not yet taken.
  std::size_t pendingBytes() const { return output_.size(); }

  // Counts every change of settings, presets, names or active preset, so a
  // caller can tell when to save.
  std::uint64_t changeCount() const { return changeCount_; }

  // Forgets a partial frame and every reply not yet sent, as when the host
  // closes the port.
  void Disconnect();

 private:
  void Handle(const Bytes& frame, std::chrono::microseconds now);
  bool HandleRead(const FrameHeader& header, std::size_t dataLength, std::chrono::microseconds now);
  bool HandleWrite(const FrameHeader& header, std::span<const std::uint8_t> data,
                   std::chrono::microseconds now);
  bool ApplyParameterWrite(int channel, int group, std::span<const std::uint8_t> data);
  bool ApplyChannelCopy(std::span<const std::uint8_t> data);
  void Reply(RequestKind kind, const Bytes& frame, std::chrono::microseconds now);
  // False, with nothing queued, when the bytes do not fit.
  bool QueueOnWire(const Bytes& bytes, std::chrono::microseconds now);
  Bytes CurrentImageFrame() const;
  Bytes PresetNamesFrame() const;
  void Changed() { ++changeCount_; }
  void Log(std::string_view what, std::span<const std::uint8_t> bytes) const;

  Options options_;
  FrameReader reader_;
  WireOutput output_;
  std::chrono::microseconds lastReceived_{0};
  DspSettings settings_;
  Bytes currentPayload_;  // its reserved bytes; the fields come from settings_
  std::array<StoredPreset, kPresetSlotCount> presets_;
  int activePreset_ = 1;
  Faults faults_;
  std::uint32_t garbageSeed_ = 1;
  std::uint64_t changeCount_ = 0;
};

}  // namespace korvel::sim
