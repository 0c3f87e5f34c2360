/*
 * Picks a capture and a playback device from the card's list and runs a SimulatedSound between
 * them. Start resolves both devices, builds the sound, posts the first settings to its mailbox and
 * only then starts the card, whose callback calls Process on it. Follow posts later settings
 * through the same mailbox. Stop ends the card's stream before it frees the sound, because the
 * callback holds a bare reference to it.
 */
#include "sim/sound_stream.h"

#include <algorithm>

#include "model/printable_text.h"

namespace korvel::sim {

namespace {

// Two channels at most: a stereo capture feeds the two inputs, the sum
// goes to every playback channel.
constexpr int kMostChannels = 2;

// The device a name or id stands for among those with channels of that way.
Result<const SoundDevice*> Find(const std::vector<SoundDevice>& devices, const std::string& wanted,
                                bool capture) {
  const auto channels = [&](const SoundDevice& d) {
    return capture ? d.inputChannels : d.outputChannels;
  };
  const auto first = [&](auto chosen) {
    return std::find_if(devices.begin(), devices.end(),
                        [&](const SoundDevice& d) { return channels(d) > 0 && chosen(d); });
  };
  // A match is the first in list order among devices with channels in this direction, so a name
  // shared with an output-only device does not hide the capture device behind it.
  auto it = first([&](const SoundDevice& d) {
    return wanted.empty() ? (capture ? d.defaultInput : d.defaultOutput)
                          : d.id == wanted || d.name == wanted;
  });
  // No device said to be the default: the first there is.
  if (it == devices.end() && wanted.empty()) it = first([](const SoundDevice&) { return true; });
  // Points into the caller's vector, which must outlive the result; Start keeps it in listed.
  if (it != devices.end()) return &*it;
  const char* way = capture ? "capture" : "playback";
  std::string there;
  for (const SoundDevice& d : devices) {
    if (channels(d) <= 0) continue;
    there += "\n  " + PrintableText(d.id);
    if (d.name != d.id) there += "  (" + PrintableText(d.name) + ")";
  }
  if (there.empty()) return Failure{0, std::string("no ") + way + " device at all"};
  return Failure{0, std::string("no ") + way + " device \"" + PrintableText(wanted) + "\"; the " +
                        way + " devices are:" + there};
}

}  // namespace

SoundStream::SoundStream(SoundCard& card, Room room) : card_(card), room_(std::move(room)) {}

SoundStream::~SoundStream() { Stop(); }

Result<std::string> SoundStream::Start(const SoundDevices& devices, const DspSettings& settings,
                                       std::function<void(std::string reason)> onFault) {
  const auto listed = card_.Devices();
  if (!listed) return listed.failure();
  const auto capture = Find(*listed, devices.capture, true);
  if (!capture) return capture.failure();
  const auto playback = Find(*listed, devices.playback, false);
  if (!playback) return playback.failure();
  StreamSettings stream;
  stream.captureId = (*capture)->id;
  stream.playbackId = (*playback)->id;
  stream.sampleRate = kSoundRate;
  // A card with eight inputs is opened with two, one with a single input stays at one.
  stream.captureChannels = std::min((*capture)->inputChannels, kMostChannels);
  stream.playbackChannels = std::min((*playback)->outputChannels, kMostChannels);
  if (devices.loopback && stream.playbackChannels < 2) {
    return Failure{0, "a loopback needs two playback channels; " +
                          PrintableText((*playback)->name) + " has one"};
  }
  sound_ = std::make_unique<SimulatedSound>(room_, stream.captureChannels, stream.playbackChannels,
                                            devices.loopback);
  followed_ = settings;
  // Posted before the card starts, so the settings are waiting when the first callback comes.
  sound_->mailbox().Post(settings);
  // The callback refers to the sound itself, not to sound_, so it is valid only until sound_ is
  // reset.
  SimulatedSound& sound = *sound_;
  auto started = card_.Start(
      stream,
      [&sound](const float* in, float* out, std::size_t frames) { sound.Process(in, out, frames); },
      std::move(onFault));
  if (!started) {
    // With sound_ null again, Follow and Stop do nothing after a failed start.
    sound_.reset();
    return started.failure();
  }
  return "listening on " + PrintableText((*capture)->name) + " (" +
         std::to_string(stream.captureChannels) +
         (stream.captureChannels == 1 ? " channel" : " channels") + "), playing on " +
         PrintableText((*playback)->name) +
         (devices.loopback ? " (the room on the first channel, a loopback on the second)" : "");
}

void SoundStream::Follow(const DspSettings& settings) {
  if (!sound_ || settings == followed_) return;
  followed_ = settings;
  sound_->mailbox().Post(settings);
}

void SoundStream::Stop() {
  // Lets the destructor call this again after an explicit Stop.
  if (!sound_) return;
  card_.Stop();
  sound_.reset();
}

}  // namespace korvel::sim
