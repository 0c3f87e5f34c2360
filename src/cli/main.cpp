// korvelctl: the command-line companion of the controller, for preset files.

#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/plot_command.h"
#include "cli/preset_input.h"
#include "cli/response_command.h"
#include "cli/settings_json.h"
#include "cli/settings_report.h"
#include "model/settings_image.h"

namespace {

using namespace korvel;

int Show(const Arguments& args) {
  const bool json = !args.empty() && args[0] == "--json";
  if (args.size() != (json ? 2u : 1u)) throw UsageError();
  const auto records = ValueOrThrow(SettingsFromPresetFile(ValueOrThrow(ReadInput(args.back()))));
  if (json) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& settings : records) out.push_back(SettingsToJson(settings));
    std::cout << (records.size() == 1 ? out[0] : out).dump(2) << "\n";
    return 0;
  }
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (records.size() > 1) std::cout << (k ? "\n" : "") << "Preset " << k + 1 << "\n";
    std::cout << SettingsReport(records[k]);
  }
  return 0;
}

int Encode(const Arguments& args) {
  if (args.size() != 1) throw UsageError();
  const std::string text = ValueOrThrow(ReadInput(args[0]));
  std::cout << EncodeSettingsImage(SettingsFromJsonText(text)) << "\n";
  return 0;
}

int Default(const Arguments& args) {
  if (!args.empty()) throw UsageError();
  std::cout << EncodeSettingsImage(DspSettings()) << "\n";
  return 0;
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
  };
  return commands;
}

void PrintUsage() {
  std::cerr << "usage: korvelctl COMMAND ...  (FILE \"-\" reads standard input)\n";
  for (const auto& command : Commands()) std::cerr << "  korvelctl " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments all(argv + 1, argv + argc);
  for (const auto& command : Commands()) {
    if (all.empty() || all[0] != command.name) continue;
    try {
      return command.run(Arguments(all.begin() + 1, all.end()));
    } catch (const UsageError&) {
      break;
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n";
      return 1;
    }
  }
  PrintUsage();
  return 2;
}
