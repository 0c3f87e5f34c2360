#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/device_commands/device_session.h"
#include "cli/kit/command.h"

namespace korvel {

// The commands that reach the processor. Each one connects as the program
// does (--port PATH, else the listed serial ports; USB when the processor's
// device is there, only USB with --usb), presses the program's buttons,
// waits until the exchange is over and the processor has answered once
// more, and disconnects. Exit 0 when done, 1 when the command failed for
// another reason (a damaged file, a file not written), 3 when no port could
// be opened or the processor did not answer; the message says which.

// A device command whose words have been checked, ready to run on a
// connected session; korvelctl apply runs many on one.
struct DeviceCommand {
  DeviceOptions options;
  // What can be refused before the processor is reached (a file to push
  // that is damaged): DeviceFailure. Empty when there is nothing.
  std::function<void(DeviceSession&)> check;
  // Presses the program's buttons and waits until the exchange is over;
  // returns what the command prints. An edit only raises its messages.
  std::function<std::string(DeviceSession&)> run;
  bool edits = false;
};

// A file a command will write once the processor has been read, checked
// before it is reached: DeviceFailure when its folder is not there or it is
// no regular file.
void CheckFileToWrite(const std::string& path);

// The device command NAME with the words after it; nothing when NAME is
// none. Throws UsageError "NAME: ..." when the words do not fit it.
std::optional<DeviceCommand> ParseDeviceCommand(const std::string& name, const Arguments& words);

// korvelctl status [--json]: the active preset and the 20 names.
int Status(const Arguments& args);
// korvelctl pull [--group] FILE: the current settings as a single-preset
// file, or the 20 slots as a group file.
int Pull(const Arguments& args);
// korvelctl push [--group] FILE: a single-preset file into the current
// settings, or a group file into the 20 slots.
int Push(const Arguments& args);
// korvelctl recall N: preset slot N becomes the current settings.
int Recall(const Arguments& args);
// korvelctl store N NAME: the current settings into slot N under NAME.
int Store(const Arguments& args);
// korvelctl set CHANNEL FIELD VALUE... [FIELD VALUE...]: parameters of a channel.
int Set(const Arguments& args);
// korvelctl measure --output NAME ... -o FILE, or measure --devices: an
// output swept alone, or the sound devices.
int Measure(const Arguments& args);
// korvelctl align [--outputs LIST] [--apply]: the delays that align outputs.
int Align(const Arguments& args);

}  // namespace korvel
