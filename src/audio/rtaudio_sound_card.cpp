#include "audio/rtaudio_sound_card.h"

#include <RtAudio.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include "audio/linux_sound.h"
#include "audio/pulse_leaks.h"
#include "audio/windows_sound.h"
#include "model/printable_text.h"

namespace korvel {
namespace {

// RtAudio keeps its device lists in globals and takes one error callback
// with no context: one stream at a time in the program, and every listing
// and opening under one lock. A sound server that hangs holds it, so it is
// waited for a while only.
std::timed_mutex rtaudio_mutex;
constexpr auto kListingLimit = std::chrono::seconds(5);
const Failure kNoAnswer{0, "The sound system does not answer."};
std::mutex current_mutex;
RtAudioSoundCard* current = nullptr;

constexpr auto kSilenceLimit = std::chrono::seconds(1);
constexpr auto kServerLimit = std::chrono::milliseconds(2000);
// How often, and how long at most, the watchdog asks whether the stream's
// devices are still there.
constexpr int kDeviceLookEvery = 5;  // watchdog rounds of 100 ms
constexpr auto kDeviceLookLimit = std::chrono::milliseconds(300);
// The stream's own buffering: 8 blocks (80 ms) keep a loaded machine from
// running the playback dry, which would put silence into the sweep.
constexpr unsigned kBuffers = 8;
constexpr std::size_t kMostCaptureChannels = 32;

// "RtApiPulse::callbackEvent: audio write error, Connection terminated."
// without the function that said it.
std::string Words(const std::string& text) {
  std::string words = text;
  words.erase(0, words.find_first_not_of(" \n"));
  if (words.rfind("RtApi", 0) == 0 || words.rfind("RtAudio", 0) == 0) {
    if (auto colon = words.find(": "); colon != std::string::npos) words.erase(0, colon + 2);
  }
  while (!words.empty() && (words.back() == '\n' || words.back() == ' ')) words.pop_back();
  if (!words.empty() && words.back() != '.' && words.back() != '!') words += '.';
  return PrintableText(words);
}

std::vector<int> UsualApis() {
  return {RtAudio::LINUX_PULSE, RtAudio::LINUX_ALSA, RtAudio::WINDOWS_WASAPI, RtAudio::WINDOWS_DS,
          RtAudio::MACOSX_CORE};
}

bool Compiled(int api) {
  std::vector<RtAudio::Api> compiled;
  RtAudio::getCompiledApi(compiled);
  return std::find(compiled.begin(), compiled.end(), static_cast<RtAudio::Api>(api)) !=
         compiled.end();
}

struct Listing {
  std::unique_ptr<RtAudio> audio;
  std::vector<SoundDevice> devices;
};

// The first API in `apis` that lists a device, with what it lists; under
// rtaudio_mutex.
Result<Listing> List(const std::vector<int>& apis) {
#ifdef __WINDOWS_WASAPI__
  // DirectSound in its place loses the start of a sweep.
  if (!MediaFoundationThere()) {
    return Failure{0,
                   "Measuring needs Windows' Media Foundation, which this Windows lacks: install "
                   "its Media Feature Pack."};
  }
#endif
  for (int api : apis) {
    if (!Compiled(api)) continue;
#ifdef __LINUX_PULSE__
    if (api == RtAudio::LINUX_PULSE && !SoundServerAnswers(kServerLimit)) continue;
#endif
#ifdef __LINUX_ALSA__
    if (api == RtAudio::LINUX_ALSA) SilenceAlsaMessages();
#endif
    try {
      auto audio = std::make_unique<RtAudio>(static_cast<RtAudio::Api>(api));
      audio->showWarnings(false);
      const unsigned count = audio->getDeviceCount();
      std::vector<SoundDevice> devices;
      for (unsigned i = 0; i < count; ++i) {
        const RtAudio::DeviceInfo info = audio->getDeviceInfo(i);
        if (!info.probed || info.name.empty()) continue;
        devices.push_back({info.name, info.name, static_cast<int>(info.inputChannels),
                           static_cast<int>(info.outputChannels), info.isDefaultInput,
                           info.isDefaultOutput});
      }
      if (!devices.empty()) return Listing{std::move(audio), std::move(devices)};
    } catch (const RtAudioError&) {
      // This API is not there; the next may be.
    }
  }
  return Failure{0,
                 "No sound system was found: no sound server answers and no sound card is "
                 "listed."};
}

int Callback(void* out, void* in, unsigned int frames, double, RtAudioStreamStatus, void* card) {
  static_cast<RtAudioSoundCard*>(card)->Deliver(static_cast<const float*>(in),
                                                static_cast<float*>(out), frames);
  return 0;
}

void ErrorCallback(RtAudioError::Type, const std::string& text) {
#ifdef __linux__
  LowerThisThread();
#endif
  std::lock_guard lock(current_mutex);
  if (current) current->Fault("The sound device stopped: " + Words(text));
}

// Where `id` is in the listing (the default when empty), as RtAudio counts.
Result<unsigned> IndexOf(RtAudio& audio, const std::vector<SoundDevice>& devices,
                         const std::string& id, bool output) {
  const unsigned count = audio.getDeviceCount();
  for (unsigned i = 0; i < count; ++i) {
    const RtAudio::DeviceInfo info = audio.getDeviceInfo(i);
    const bool fits =
        id.empty() ? (output ? info.isDefaultOutput : info.isDefaultInput) : info.name == id;
    if (fits && (output ? info.outputChannels : info.inputChannels) > 0) return i;
  }
  if (id.empty()) {
    // No default: the first that can.
    for (unsigned i = 0; i < count; ++i) {
      const RtAudio::DeviceInfo info = audio.getDeviceInfo(i);
      if ((output ? info.outputChannels : info.inputChannels) > 0) return i;
    }
    return Failure{0, output ? "No sound device can play." : "No sound device can record."};
  }
  const bool listed =
      std::any_of(devices.begin(), devices.end(), [&](const SoundDevice& d) { return d.id == id; });
  return Failure{0,
                 "The sound device \"" + PrintableText(id) + "\"" +
                     (listed ? (output ? " cannot play." : " cannot record.") : " is not there.")};
}

}  // namespace

RtAudioSoundCard::RtAudioSoundCard(std::vector<int> apis, Threads threads)
    : apis_(apis.empty() ? UsualApis() : std::move(apis)), threads_(threads) {}

RtAudioSoundCard::~RtAudioSoundCard() { Stop(); }

std::vector<int> RtAudioSoundCard::SoundServerOnly() { return {RtAudio::LINUX_PULSE}; }

Result<std::vector<SoundDevice>> RtAudioSoundCard::Devices() {
  std::unique_lock lock(rtaudio_mutex, kListingLimit);
  if (!lock) return kNoAnswer;
  auto listing = List(apis_);
  if (!listing) return listing.failure();
  return std::move(listing->devices);
}

Result<> RtAudioSoundCard::Start(const StreamSettings& settings, DuplexProcess process,
                                 std::function<void(std::string reason)> onFault) {
  if (stream_) return Failure{0, "The sound card is already in use."};
  std::unique_lock rtaudio(rtaudio_mutex, kListingLimit);
  if (!rtaudio) return kNoAnswer;
  {
    std::lock_guard lock(current_mutex);
    if (current) return Failure{0, "Another sound stream is running in this program."};
  }
  auto listing = List(apis_);
  if (!listing) return listing.failure();
  RtAudio& audio = *listing->audio;
  auto playback = IndexOf(audio, listing->devices, settings.playbackId, true);
  if (!playback) return playback.failure();
  auto capture = IndexOf(audio, listing->devices, settings.captureId, false);
  if (!capture) return capture.failure();

  {
    std::lock_guard lock(mutex_);
    process_ = std::move(process);
    onFault_ = std::move(onFault);
    active_ = true;
  }
  playbackChannels_ = static_cast<std::size_t>(settings.playbackChannels);
  captureChannels_ = static_cast<std::size_t>(settings.captureChannels);
  // The sound server mixes a source's channels into fewer when fewer are
  // asked for (a microphone on input 1 would hear input 2): every channel
  // is opened, and the first ones go to the take.
  openedCapture_ = captureChannels_;
  if (audio.getCurrentApi() == RtAudio::LINUX_PULSE) {
    openedCapture_ = std::clamp<std::size_t>(audio.getDeviceInfo(*capture).inputChannels,
                                             captureChannels_, kMostCaptureChannels);
  }
  captured_.assign(static_cast<std::size_t>(settings.blockFrames) * captureChannels_, 0.0f);
  lastBlock_.reset();
  // Two blocks short of what the buffers hold.
  starvedAfter_ =
      std::chrono::duration<double>((kBuffers - 2.0) * settings.blockFrames / settings.sampleRate);
  watched_.clear();
  if (audio.getCurrentApi() == RtAudio::LINUX_PULSE) {
    watched_ = {audio.getDeviceInfo(*playback).name, audio.getDeviceInfo(*capture).name};
  }
  RtAudio::StreamParameters output{*playback, static_cast<unsigned>(settings.playbackChannels), 0};
  RtAudio::StreamParameters input{*capture, static_cast<unsigned>(openedCapture_), 0};
  RtAudio::StreamOptions options;
  options.numberOfBuffers = kBuffers;
  options.streamName = "Korvel measurement";
  unsigned frames = static_cast<unsigned>(settings.blockFrames);
  {
    std::lock_guard lock(current_mutex);
    current = this;
  }
  try {
#ifdef __linux__
    // The stream's threads (RtAudio's and the sound server client's) are
    // made now and take this thread's scheduling.
    if (threads_ == Threads::Raised) RaiseThisThread();
#endif
    audio.openStream(&output, &input, RTAUDIO_FLOAT32, static_cast<unsigned>(settings.sampleRate),
                     &frames, &Callback, this, &options, &ErrorCallback);
#ifdef __linux__
    LowerThisThread();
#endif
    audio.startStream();
  } catch (const RtAudioError& error) {
#ifdef __linux__
    LowerThisThread();
#endif
    {
      std::lock_guard lock(current_mutex);
      current = nullptr;
    }
    {
      std::lock_guard lock(mutex_);
      active_ = false;
      process_ = nullptr;
      onFault_ = nullptr;
    }
    if (audio.isStreamOpen()) audio.closeStream();
    return Failure{0, "The sound device could not be opened: " + Words(error.getMessage())};
  }
  stream_ = std::move(listing->audio);
  blocks_ = 0;
  watchdog_ = std::thread(&RtAudioSoundCard::Watch, this);
  return {};
}

void RtAudioSoundCard::Deliver(const float* in, float* out, std::size_t frames) {
  blocks_.fetch_add(1, std::memory_order_relaxed);
  // A thread that waited longer than the stream's buffers last has let
  // the sound run dry on one side or the other: what it records is spoiled.
  const auto now = std::chrono::steady_clock::now();
  const bool starved = lastBlock_ && now - *lastBlock_ > starvedAfter_;
  lastBlock_ = now;
  {
    std::lock_guard lock(mutex_);
    if (active_ && process_ && !starved) {
      if (openedCapture_ != captureChannels_) {
        if (captured_.size() < frames * captureChannels_) {
          captured_.resize(frames * captureChannels_);
        }
        for (std::size_t i = 0; i < frames; ++i) {
          std::copy_n(in + i * openedCapture_, captureChannels_,
                      captured_.begin() + i * captureChannels_);
        }
        in = captured_.data();
      }
      process_(in, out, frames);
      return;
    }
    std::fill_n(out, frames * playbackChannels_, 0.0f);
  }
  if (starved) {
    Fault(
        "The sound stopped for a moment (a busy computer, or a device that changed), so the take "
        "is spoiled.");
  }
}

void RtAudioSoundCard::Fault(const std::string& reason) {
  std::function<void(std::string)> onFault;
  {
    std::lock_guard lock(mutex_);
    if (!active_ || !onFault_) return;
    onFault = std::move(onFault_);
    onFault_ = nullptr;  // at most once
    // Nothing more goes to the take: a stream that failed delivers no sound.
    process_ = nullptr;
  }
  onFault(reason);
}

// A stream that stops delivering says nothing by itself: a second without a
// block is a fault. Nor does one whose device went away and whose sound the
// server moved to another.
void RtAudioSoundCard::Watch() {
  std::unique_lock lock(mutex_);
  std::uint64_t seen = blocks_;
  auto last = std::chrono::steady_clock::now();
  for (int round = 1; active_; ++round) {
    stopped_.wait_for(lock, std::chrono::milliseconds(100));
    const std::uint64_t now_blocks = blocks_;
    const auto now = std::chrono::steady_clock::now();
    if (now_blocks != seen) {
      seen = now_blocks;
      last = now;
    } else if (now - last > kSilenceLimit && onFault_) {
      lock.unlock();
      Fault("The sound device stopped delivering sound.");
      lock.lock();
    }
    if (!active_ || !onFault_ || watched_.empty() || round % kDeviceLookEvery != 0) continue;
    lock.unlock();
    const auto gone = Gone();
    if (gone) Fault("The sound device \"" + PrintableText(*gone) + "\" was disconnected.");
    lock.lock();
  }
}

std::optional<std::string> RtAudioSoundCard::Gone() const {
#ifdef __LINUX_PULSE__
  // A server that does not answer says so through the stream itself.
  const auto devices = SoundServerDevices(kDeviceLookLimit);
  if (!devices) return std::nullopt;
  for (const std::string& id : watched_) {
    if (std::find(devices->begin(), devices->end(), id) == devices->end()) return id;
  }
#endif
  return std::nullopt;
}

void RtAudioSoundCard::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!active_ && !stream_) return;
    active_ = false;
    process_ = nullptr;
    onFault_ = nullptr;
  }
  stopped_.notify_all();
  if (watchdog_.joinable()) watchdog_.join();
  {
    std::lock_guard lock(current_mutex);
    if (current == this) current = nullptr;
  }
  // A sound server that hangs can keep RtAudio's thread in a write for
  // ever: the stream is closed on a thread of its own, waited for a while,
  // and left to finish by itself if it does not. Nothing reaches us from it.
  std::shared_ptr<RtAudio> stream = std::move(stream_);
  auto closed = std::async(std::launch::async, [stream] {
    try {
      if (stream->isStreamRunning()) stream->abortStream();
    } catch (const RtAudioError&) {
    }
    if (stream->isStreamOpen()) stream->closeStream();
  });
  if (closed.wait_for(std::chrono::milliseconds(500)) == std::future_status::timeout) {
    std::thread([closed = std::move(closed)]() mutable { closed.wait(); }).detach();
  }
}

}  // namespace korvel
