#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "audio/sound_card.h"
#include "audio/sound_part.h"

namespace korvel {

// The sound card of the program's sound part, loaded the first time a card is needed
// (devices listed, a stream started). Where the part cannot be loaded, each of them fails
// in words that say so.
class PartSoundCard : public SoundCard {
 public:
  // PART: the sound part's name (another only in tests).
  explicit PartSoundCard(std::string part = kSoundPart);

  Result<std::vector<SoundDevice>> Devices() override;
  Result<> Start(const StreamSettings& settings, DuplexProcess process,
                 std::function<void(std::string reason)> onFault) override;
  // Loads nothing: a card never loaded has no stream to stop.
  void Stop() override;

 private:
  Result<SoundCard*> Card();

  std::string part_;
  std::mutex mutex_;  // guards card_ while it is made
  std::unique_ptr<SoundCard> card_;
};

}  // namespace korvel
