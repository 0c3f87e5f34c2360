/*
 * Puts the filters of a filter file into one channel of a preset and saves the outcome as a
 * single-preset file. The command line is checked before an input is read. Then the filters are
 * parsed, imported into the starting settings and encoded, and the output is written last, so a
 * failure in an earlier step leaves it untouched.
 */
#include "cli/file_commands/import_command.h"

#include <iostream>
#include <optional>
#include <string>

#include "cli/kit/output_file.h"
#include "cli/kit/preset_input.h"
#include "filter_files/filter_file.h"
#include "filter_files/filter_import.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

int Import(const std::string& command, const Arguments& args) {
  const CommandLine line =
      ParseCommandLine(command, args, {"FILTERS"}, {"--channel", "--into", "-o"});
  const std::string& path = line.operands[0];
  const auto channelName = line.Value("--channel");
  const auto into = line.Value("--into");
  const auto output = line.Value("-o");
  if (!channelName) throw UsageError(command + ": --channel NAME missing");
  if (!output) throw UsageError(command + ": -o OUT missing");
  const int channel = ChannelNamed(*channelName);
  if (path == "-" && into == "-") {
    throw UsageError(command + ": only one of FILTERS and PRESET can be \"-\"");
  }
  std::vector<std::string> inputs = {path};
  if (into) inputs.push_back(*into);
  RefuseInputAsOutput(*output, inputs);

  // Parsing and importing can both fail because of the filter file, so both errors carry its name.
  const auto named = [&](const Failure& failure) {
    return std::runtime_error(InputName(path) + ": " + failure.reason);
  };
  const auto filters = ParseFilterFile(ValueOrThrow(ReadInput(path)));
  if (!filters) throw named(filters.failure());
  // The import changes these settings in place; they are the defaults unless PRESET replaces them.
  DspSettings settings;
  if (into) {
    settings = ValueOrThrow(SettingsFromSinglePresetFile(ValueOrThrow(ReadInput(*into))));
  }
  const auto report = ImportFilterFile(*filters, channel, settings);
  if (!report) throw named(report.failure());
  const std::string file = FormatPresetFile({EncodeSettingsImage(settings)});
  SaveOutputFile(*output, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
  // Printed after the save, so a save that throws leaves no report of an import.
  for (const std::string& line : *report) std::cerr << line << "\n";
  return 0;
}

}  // namespace korvel
