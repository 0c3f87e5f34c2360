/*
 * Forwards to a sound card whose code is in a loadable part: Devices and Start get it through
 * Card, which makes it once and keeps it.
 */
#include "audio/part_sound_card.h"

#include <utility>

#include "audio/pulse_leaks.h"
#include "parts/part_library.h"

namespace korvel {

PartSoundCard::PartSoundCard(std::string part) : part_(std::move(part)) {}

// The lock is held throughout, so two threads can't each make a card. After a failure card_ stays
// null and the next call tries again.
Result<SoundCard*> PartSoundCard::Card() {
  std::lock_guard lock(mutex_);
  if (card_) return card_.get();
  auto make = PartFunction(part_, kMakeSoundCard);
  if (!make) {
    return Failure{make.failure().code,
                   "The sound part of the program could not be loaded: " + make.failure().reason};
  }
  card_.reset(reinterpret_cast<MakeSoundCardFunction>(*make)());
  if (!card_) return Failure{0, "The sound part of the program could not make a sound card."};
  return card_.get();
}

Result<std::vector<SoundDevice>> PartSoundCard::Devices() {
  auto card = Card();
  if (!card) return card.failure();
  return (*card)->Devices();
}

Result<> PartSoundCard::Start(const StreamSettings& settings, DuplexProcess process,
                              std::function<void(std::string reason)> onFault) {
  auto card = Card();
  if (!card) return card.failure();
  return (*card)->Start(settings, std::move(process), std::move(onFault));
}

void PartSoundCard::Stop() {
  // The lock is released before the card's own Stop runs, so a slow one doesn't hold up Card.
  SoundCard* card = nullptr;
  {
    std::lock_guard lock(mutex_);
    card = card_.get();
  }
  if (card) card->Stop();
}

}  // namespace korvel
