#pragma once

#include "model/dsp_settings.h"

namespace korvel {

// The program's one writer of the settings as the link sees it: the link
// reads the settings to build its frames and hands over the image the
// processor sent, and writes nothing itself.
class SettingsWriter {
 public:
  virtual ~SettingsWriter() = default;

  virtual const DspSettings& settings() const = 0;
  // The processor's image (already pulled into range) replaces the whole
  // settings: no step of the edit history, nothing sent; the history starts
  // anew from it.
  virtual void TakeImage(const DspSettings& image) = 0;
};

// Where a change of the settings came from, which decides how it goes out.
enum class ChangeOrigin {
  Control,        // a control's edit: each changed group's message, paced
  WholeSettings,  // an undo, a redo, a restore: the faster route, the messages or the image
};

}  // namespace korvel
