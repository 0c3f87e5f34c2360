#pragma once

#include "model/settings_writer.h"

namespace korvel {

// The settings as the link alone sees them, for tests without the editing
// side: an image is taken as it is.
class HeldSettings : public SettingsWriter {
 public:
  explicit HeldSettings(DspSettings& settings) : settings_(settings) {}
  const DspSettings& settings() const override { return settings_; }
  void TakeImage(const DspSettings& image) override { settings_ = image; }

 private:
  DspSettings& settings_;
};

}  // namespace korvel
