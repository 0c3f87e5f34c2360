// korvelctl: the command-line companion of the controller, for preset files.

#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/device_commands.h"
#include "cli/plot_command.h"
#include "cli/preset_input.h"
#include "cli/response_command.h"
#include "cli/settings_json.h"
#include "cli/settings_report.h"
#include "cli/standard_output.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace {

using namespace korvel;

int Show(const Arguments& args) {
  const auto [json, path] = ParseJsonAndFile("show", args);
  const auto records = ValueOrThrow(SettingsFromPresetFile(ValueOrThrow(ReadInput(path))));
  if (json) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& settings : records) out.push_back(SettingsToJson(settings));
    WriteStandardOutput((records.size() == 1 ? out[0] : out).dump(2) + "\n");
    return 0;
  }
  std::string out;
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (records.size() > 1) out += (k ? "\nPreset " : "Preset ") + std::to_string(k + 1) + "\n";
    out += SettingsReport(records[k]);
  }
  WriteStandardOutput(out);
  return 0;
}

// The preset line as the program saves it: a single-preset file.
int WritePresetLine(const DspSettings& settings) {
  WriteStandardOutput(FormatPresetFile({EncodeSettingsImage(settings)}));
  return 0;
}

int Encode(const Arguments& args) {
  if (args.size() != 1) throw UsageError("encode: one JSONFILE expected");
  RefuseOption("encode", args[0]);
  return WritePresetLine(
      SettingsFromJsonText(ValueOrThrow(ReadInput(args[0])), InputName(args[0])));
}

int Default(const Arguments& args) {
  if (!args.empty()) throw UsageError("default takes no argument");
  return WritePresetLine(DspSettings());
}

struct CommandEntry {
  std::string name;
  std::string usage;
  std::function<int(const Arguments&)> run;
};

const std::vector<CommandEntry>& Commands() {
  static const std::vector<CommandEntry> commands = {
      {"show", "show [--json] FILE     the settings of a preset file", Show},
      {"encode", "encode JSONFILE        the preset line of JSON settings", Encode},
      {"default", "default                the preset line of the default settings", Default},
      {"response", "response [--json] FILE the level of every channel at each plot column",
       Response},
      {"plot",
       "plot FILE -o OUT.png [--channel NAME]\n"
       "                         the response graph; NAME In 1 .. Out 4 draws one\n"
       "                         channel with its EQ points",
       Plot},
      {"status", "status [--json]        the active preset and the 20 preset names", Status},
      {"pull", "pull [--group] FILE    the current settings (--group: the 20 presets) into FILE",
       Pull},
      {"push", "push [--group] FILE    FILE into the current settings (--group: the 20 presets)",
       Push},
      {"recall", "recall N               preset N becomes the current settings", Recall},
      {"store", "store N NAME           the current settings into preset N, named NAME", Store},
      {"set",
       "set CHANNEL FIELD VALUE...\n"
       "                         one parameter of a channel (In 1 .. Out 4):\n"
       "                           gain DB | delay MS | mute on|off | polarity normal|inverted\n"
       "                           band 1..8 [freq HZ] [gain DB] [q Q] [type PEQ|LS|HS]\n"
       "                           hpf|lpf [HZ] [TYPE]  (TYPE 12db-Bworth .. 48db-Bessel)\n"
       "                           routing In 1|In 2|In 1+In 2 (Out 4 also OFF)\n"
       "                           limiter [threshold DB] [attack MS] [release 2X..32X]\n"
       "                                   [ratio 1.2:1..inf:1]",
       Set},
  };
  return commands;
}

void PrintUsage() {
  std::cerr << "usage: korvelctl COMMAND ...  (FILE \"-\" reads standard input)\n";
  for (const auto& command : Commands()) std::cerr << "  korvelctl " << command.usage << "\n";
  std::cerr << "status .. set reach the processor, and take --port PATH and --usb: over USB\n"
               "while its device is plugged in, else over the serial port PATH, else the\n"
               "last of the ports KORVEL_SERIAL_PORTS (or the system) lists; --usb: USB only.\n"
               "Exit status: 0 done, 1 failed (the message says why), 2 wrong usage,\n"
               "3 no port or the processor did not answer.\n";
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments all(argv + 1, argv + argc);
  for (const auto& command : Commands()) {
    if (all.empty() || all[0] != command.name) continue;
    try {
      const int status = command.run(Arguments(all.begin() + 1, all.end()));
      CloseStandardOutput();
      return status;
    } catch (const UsageError& error) {
      if (*error.what()) std::cerr << "korvelctl: " << error.what() << "\n";
      break;
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n";
      return 1;
    }
  }
  PrintUsage();
  return 2;
}
