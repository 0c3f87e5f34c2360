#pragma once

#include "app/link_stack.h"
#include "files/qt_file_store.h"
#include "model/settings_writer.h"
#include "preset_exchanges/preset_exchanges.h"

namespace korvel {

// The program behind its windows, for korvel-controller and for korvelctl's
// device commands alike: the link stack, the preset files and the preset
// exchanges, wired to the settings' one writer, the program's one clock,
// and what the link tells and the exchanges ask. The caller owns those and
// keeps them alive for as long as the core; made as LinkStack is.
class ProgramCore {
 public:
  ProgramCore(SettingsWriter& settings, Clock& clock, LinkEvents& events, Prompts& prompts);
  ProgramCore(const ProgramCore&) = delete;
  ProgramCore& operator=(const ProgramCore&) = delete;

  LinkStack& link() { return link_; }
  FileStore& files() { return files_; }
  PresetExchanges& presets() { return presets_; }

 private:
  LinkStack link_;
  QtFileStore files_;
  PresetExchanges presets_;
};

}  // namespace korvel
