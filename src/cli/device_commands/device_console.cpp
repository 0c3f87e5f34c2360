/*
 * Turns the progress box's showing and hiding into a labelled progress line.
 */
#include "cli/device_commands/device_console.h"

namespace korvel {

void DeviceConsole::ShowProgressBox(bool shown) {
  if (shown) {
    progress_.Begin(label_);
  } else {
    progress_.End();
  }
}

}  // namespace korvel
