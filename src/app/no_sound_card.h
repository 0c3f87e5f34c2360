#pragma once

#include "audio/sound_card.h"

namespace korvel {

// The sound card of a program built without a sound library: none, said in
// words wherever one is asked for.
class NoSoundCard : public SoundCard {
 public:
  Result<std::vector<SoundDevice>> Devices() override { return Missing(); }
  Result<> Start(const StreamSettings&, DuplexProcess, std::function<void(std::string)>) override {
    return Missing();
  }
  void Stop() override {}

 private:
  static Failure Missing() { return {0, "this program was built without sound."}; }
};

}  // namespace korvel
