/*
 * Plays the device end of the link without doing I/O or reading a clock: the caller hands in bytes
 * with a time and collects reply bytes once they are due. Receive feeds the frame reader, whole
 * frames go through Handle to the read or write branch, and answers pass through Reply, where most
 * faults act, into the output queue that TakeDue empties. The current settings are held twice, as
 * decoded fields in settings_ and as raw bytes in currentPayload_, and CurrentPayload merges the
 * two.
 */
#include "sim/processor_engine.h"

#include <algorithm>

#include "model/hex.h"
#include "model/settings_image.h"
#include "protocol/parameter_layout.h"

namespace korvel::sim {

namespace {

// Also the data length demanded of a status request, a parameter write and a channel copy.
constexpr std::size_t kShortReplyData = 8;
constexpr std::size_t kLongPollData = 20;
constexpr std::uint8_t kNoFrameByte = 0x5A;  // stands in for A5 in garbage

std::uint8_t Code(Function function) { return static_cast<std::uint8_t>(function); }

Bytes PayloadOf(const DspSettings& settings) {
  const Bytes image = *ImageBytes(EncodeSettingsImage(settings));
  const auto first = image.begin() + kImagePayloadOffset;
  return Bytes(first, first + kImagePayloadBytes);
}

Bytes ReplyFrame(std::uint8_t slot, Function function, std::span<const std::uint8_t> data) {
  return BuildFrame({Command::Reply, slot, Code(function), 0}, data);
}

// The target alone tells which request is acknowledged: 0 after a stored name, the function's code
// after a channel copy.
Bytes AcknowledgeFrame(std::uint8_t target) {
  return BuildFrame({Command::Acknowledge, 0, target, 0}, {});
}

}  // namespace

std::string PresetNameText(const PresetName& name) {
  // A name that fills the field has no zero byte; find then returns the end and the whole field is
  // taken.
  const auto end = std::find(name.begin(), name.end(), 0);
  return std::string(name.begin(), end);
}

PresetName MakePresetName(std::string_view text) {
  PresetName name{};
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

// Relies on the declaration order in the class: options_ is filled before output_ reads it, and
// settings_ exists before currentPayload_ is encoded from it.
ProcessorEngine::ProcessorEngine(Options options)
    : options_(std::move(options)),
      output_(options_.fast, kOutputCapacity),
      currentPayload_(PayloadOf(settings_)) {
  for (auto& preset : presets_) preset.payload = currentPayload_;
}

// Parameter writes and channel copies alter only settings_, so the fields in currentPayload_ may
// be stale; they are overwritten here in a copy.
Bytes ProcessorEngine::CurrentPayload() const {
  Bytes payload = currentPayload_;
  WriteSettingsPayload(settings_, payload);
  return payload;
}

void ProcessorEngine::SetCurrentPayload(std::span<const std::uint8_t> payload) {
  if (!ReadSettingsPayload(payload, settings_)) return;
  currentPayload_.assign(payload.begin(), payload.end());
  Changed();
}

void ProcessorEngine::Receive(std::span<const std::uint8_t> bytes, std::chrono::microseconds now) {
  if (faults_.silent) {
    Log("ignored (silent)", bytes);
    return;
  }
  // No timer runs: the age of a partial frame is tested only when more bytes come, and before
  // lastReceived_ is overwritten. With the last bytes at 2.000000 s, bytes at 3.000000 s still
  // continue the frame, while at 3.000001 s the old part is dropped first.
  if (reader_.midFrame() && now - lastReceived_ > kPartialFrameTimeout) {
    Log("drop incomplete frame", reader_.Reset());
  }
  lastReceived_ = now;
  for (const ReadResult& result : reader_.Feed(bytes)) {
    if (result.isFrame) {
      Handle(result.bytes, now);
    } else {
      Log("drop " + result.dropReason, result.bytes);
    }
  }
}

std::vector<std::uint8_t> ProcessorEngine::TakeDue(std::chrono::microseconds now) {
  // Taken off the queue even while silent, so these bytes do not surface when the fault is cleared
  // and NextDue does not stay in the past.
  auto due = output_.TakeDue(now);
  if (faults_.silent) due.clear();  // a silent processor's replies die on the line
  return due;
}

std::optional<std::chrono::microseconds> ProcessorEngine::NextDue() const {
  return output_.NextDue();
}

void ProcessorEngine::SetPreset(int slot, const DspSettings& settings, std::string_view name) {
  SetPresetImage(slot, PayloadOf(settings), MakePresetName(name));
}

void ProcessorEngine::SetPresetImage(int slot, Bytes payload, const PresetName& name) {
  // at() throws for a slot outside the array, so requests from the host are checked with
  // IsPresetSlot before they get here.
  StoredPreset& preset = presets_.at(slot - 1);
  preset.payload = std::move(payload);
  // Keeps every stored payload at full length: a shorter one is padded with zeros, a longer one
  // cut.
  preset.payload.resize(kImagePayloadBytes);
  preset.name = name;
  Changed();
}

DspSettings ProcessorEngine::PresetSettings(int slot) const {
  DspSettings settings;
  ReadSettingsPayload(preset(slot).payload, settings);
  return settings;
}

void ProcessorEngine::SetActivePreset(int slot) {
  if (!IsPresetSlot(slot)) return;
  activePreset_ = slot;
  Changed();
}

bool ProcessorEngine::SendGarbage(std::size_t count, std::chrono::microseconds now) {
  Bytes garbage(count);
  for (auto& byte : garbage) {
    // The seed starts at 1 and wraps modulo 2^32, so each run yields the same sequence: the first
    // step gives 1103527590, whose bits 16 to 23 are C6.
    garbageSeed_ = garbageSeed_ * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(garbageSeed_ >> 16);
    if (byte == kSyncByte) byte = kNoFrameByte;
  }
  // Bypasses Reply, so the unanswered and cut faults leave garbage alone, but the extra delay
  // still applies.
  const bool queued = QueueOnWire(garbage, now);
  Log(queued ? "tx garbage" : "drop garbage, output full", garbage);
  return queued;
}

void ProcessorEngine::Disconnect() {
  reader_.Reset();
  output_.Clear();
}

void ProcessorEngine::Handle(const Bytes& frame, std::chrono::microseconds now) {
  Log("rx", frame);
  // The reader hands on whole frames only, so the header is there.
  const FrameHeader header = ParseFrameHeader(frame)->header;
  const auto data = FrameData(frame);
  // Any command other than Read lands in HandleWrite. A false result is only logged; the host gets
  // no error frame.
  const bool understood = header.command == Command::Read ? HandleRead(header, data.size(), now)
                                                          : HandleWrite(header, data, now);
  if (!understood) Log("drop unknown request", frame);
}

bool ProcessorEngine::HandleRead(const FrameHeader& header, std::size_t dataLength,
                                 std::chrono::microseconds now) {
  const int slot = header.slot;
  const bool plain = slot == 0 && dataLength == 0;
  switch (static_cast<Function>(header.target)) {
    case Function::Poll: {
      if (!plain) return false;
      const Bytes data(faults_.longPoll ? kLongPollData : kShortReplyData, 0);
      Reply(RequestKind::Poll, ReplyFrame(0, Function::Poll, data), now);
      return true;
    }
    case Function::CurrentSettings:
      if (dataLength != 0) return false;
      if (slot == 0) {
        Reply(RequestKind::CurrentSettings, CurrentImageFrame(), now);
        return true;
      }
      if (!IsPresetSlot(slot)) return false;
      // A recall is a read that changes state. The preset must become current before the reply is
      // built, because CurrentImageFrame encodes whatever is current and answers with slot 0, as
      // for a plain read.
      SetCurrentPayload(preset(slot).payload);
      activePreset_ = slot;
      Reply(RequestKind::Recall, CurrentImageFrame(), now);
      return true;
    case Function::PresetNames:
      if (!plain) return false;
      Reply(RequestKind::PresetNames, PresetNamesFrame(), now);
      return true;
    case Function::Status: {
      // Unlike the other reads, this request must itself carry data bytes; their content is not
      // looked at.
      if (slot != 0 || dataLength != kShortReplyData) return false;
      Bytes data(kShortReplyData, 0);
      data[0] = static_cast<std::uint8_t>(activePreset_);
      Reply(RequestKind::Status, ReplyFrame(0, Function::Status, data), now);
      return true;
    }
    case Function::StoredImage:
      if (!IsPresetSlot(slot) || dataLength != 0) return false;
      Reply(RequestKind::StoredImage,
            ReplyFrame(header.slot, Function::StoredImage, preset(slot).payload), now);
      return true;
    default:
      return false;
  }
}

bool ProcessorEngine::HandleWrite(const FrameHeader& header, std::span<const std::uint8_t> data,
                                  std::chrono::microseconds now) {
  const int slot = header.slot;
  // Targets below kChannelCount are channel numbers and are taken before any function code is
  // considered. Parameter writes get no acknowledgement, nor do the two image writes below.
  if (header.target < kChannelCount) {
    return slot == 0 && data.size() == kShortReplyData &&
           ApplyParameterWrite(header.target, header.group, data);
  }
  switch (static_cast<Function>(header.target)) {
    case Function::StorePresetName: {
      if (!IsPresetSlot(slot) || data.size() != kPresetNameBytes) return false;
      PresetName name{};
      std::copy(data.begin(), data.end(), name.begin());
      // Storing a name stores the current settings with it. SetPresetImage counts the change,
      // which covers the new active preset too.
      SetPresetImage(slot, CurrentPayload(), name);
      activePreset_ = slot;
      Reply(RequestKind::StoreName, AcknowledgeFrame(0), now);
      return true;
    }
    case Function::ChannelCopy:
      // The length test has to stay ahead of ApplyChannelCopy, which indexes the data unchecked
      // and changes the settings.
      if (slot != 0 || data.size() != kShortReplyData || !ApplyChannelCopy(data)) return false;
      Reply(RequestKind::ChannelCopy, AcknowledgeFrame(Code(Function::ChannelCopy)), now);
      return true;
    case Function::CurrentSettings: {
      if (slot != 0 || data.size() != kImagePayloadBytes) return false;
      SetCurrentPayload(data);
      return true;
    }
    case Function::StoredImage:
      if (!IsPresetSlot(slot) || data.size() != kImagePayloadBytes) return false;
      // Replaces the image only: the slot keeps its name, and the current settings and active
      // preset stay as they are.
      SetPresetImage(slot, Bytes(data.begin(), data.end()), preset(slot).name);
      return true;
    default:
      return false;
  }
}

bool ProcessorEngine::ApplyParameterWrite(int channel, int group, std::span<const std::uint8_t> d) {
  const auto target = ParameterTargetOf(channel, group);
  // The size must be checked first, since taking a fixed-size first() from a shorter span is
  // undefined behaviour.
  if (!target || d.size() != kParameterDataBytes) return false;
  ApplyParameterData(d.first<kParameterDataBytes>(), *target, settings_);
  Changed();
  return true;
}

// Byte 0 is the kind, byte 1 the source and byte 2 the destination. Channels count from 0, so a
// number equal to the channel count is already refused.
bool ProcessorEngine::ApplyChannelCopy(std::span<const std::uint8_t> d) {
  const int source = d[1];
  const int destination = d[2];
  switch (static_cast<CopyKind>(d[0])) {
    case CopyKind::Inputs:
      if (source >= kInputCount || destination >= kInputCount) return false;
      settings_.CopyInputChannel(source, destination);
      break;
    case CopyKind::Outputs:
      if (source >= kOutputCount || destination >= kOutputCount) return false;
      settings_.CopyOutputChannel(source, destination);
      break;
    default:
      return false;
  }
  Changed();
  return true;
}

void ProcessorEngine::Reply(RequestKind kind, const Bytes& frame, std::chrono::microseconds now) {
  // Tested before the cut, so a suppressed reply does not use up cutNextReplyTo. The request
  // itself has already taken effect by now.
  if (faults_.unanswered[static_cast<std::size_t>(kind)]) {
    Log("not answered", frame);
    return;
  }
  Bytes sent = frame;
  if (faults_.cutNextReplyTo) {
    // A limit can only shorten: 12 cuts a 20-byte frame to 12 bytes, while 50 leaves it whole and
    // it is logged as a plain tx. The limit is spent either way, even if the output turns out to
    // be full.
    sent.resize(std::min(sent.size(), *faults_.cutNextReplyTo));
    faults_.cutNextReplyTo.reset();
  }
  if (!QueueOnWire(sent, now)) {
    Log("drop reply, output full", sent);
  } else {
    Log(sent.size() < frame.size() ? "tx cut short" : "tx", sent);
  }
}

bool ProcessorEngine::QueueOnWire(const Bytes& bytes, std::chrono::microseconds now) {
  // Fast mode drops the turnaround but not the extra delay: at 5,000,000 us with 200,000 us extra,
  // sending starts at 5,203,000 us normally and at 5,200,000 us in fast mode.
  const auto start =
      now + (options_.fast ? std::chrono::microseconds(0) : kTurnaround) + faults_.extraDelay;
  return output_.Queue(bytes, start);
}

Bytes ProcessorEngine::CurrentImageFrame() const {
  return ReplyFrame(0, Function::CurrentSettings, CurrentPayload());
}

Bytes ProcessorEngine::PresetNamesFrame() const {
  Bytes data;
  // Names go out in slot order at full width, so the name of slot n starts at (n - 1) *
  // kPresetNameBytes.
  for (const auto& preset : presets_)
    data.insert(data.end(), preset.name.begin(), preset.name.end());
  return ReplyFrame(0, Function::PresetNames, data);
}

void ProcessorEngine::Log(std::string_view what, std::span<const std::uint8_t> bytes) const {
  // Calling an empty std::function throws, and without a logger the hex text is not built at all.
  if (options_.log) options_.log(std::string(what) + " " + HexText(bytes));
}

}  // namespace korvel::sim
