#pragma once

#include "cli/device_commands/device_commands.h"

namespace korvel {

// korvelctl measure --output NAME ... -o FILE: the output swept alone
// through the sound card, its response written as a measurement file.
DeviceCommand ParseMeasure(const Arguments& args);
// korvelctl align [--outputs LIST] [--apply] ...: each output swept alone,
// the delays that make them arrive together, pushed with --apply.
DeviceCommand ParseAlign(const Arguments& args);
// korvelctl measure --devices [--json]: the sound devices, no processor.
int ListSoundDevices(const Arguments& args);

}  // namespace korvel
