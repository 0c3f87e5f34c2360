/*
 * Compares two preset files record by record and reports the changes as text or JSON. Each file
 * becomes a list of settings, and record k of one is compared with record k of the other. Text and
 * JSON are built side by side from the same changes, and the flag only picks which is written, so
 * the exit status does not depend on the format.
 */
#include "cli/file_commands/diff_command.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/file_commands/changes_json.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "model/settings_diff.h"

namespace korvel {

namespace {

std::vector<DspSettings> Records(const std::string& path) {
  auto records = SettingsFromPresetFile(ValueOrThrow(ReadInput(path)));
  if (!records) throw std::runtime_error(InputName(path) + ": " + records.failure().reason);
  return std::move(*records);
}

std::string Holds(const std::string& path, std::size_t records) {
  return InputName(path) + (records == 1 ? " holds one preset" : " holds 20 presets");
}

}  // namespace

int Diff(const Arguments& args) {
  const CommandLine line = ParseCommandLine("diff", args, {"A", "B"}, {}, {"--json"});
  const std::string& pathA = line.operands[0];
  const std::string& pathB = line.operands[1];
  // Standard input can be read only once, so it cannot supply both sides.
  if (pathA == "-" && pathB == "-") throw UsageError("diff: only one of A and B can be \"-\"");
  const std::vector<DspSettings> a = Records(pathA);
  const std::vector<DspSettings> b = Records(pathB);
  // The loop below indexes both lists with one k, so their sizes must match.
  if (a.size() != b.size()) {
    throw std::runtime_error(Holds(pathA, a.size()) + ", " + Holds(pathB, b.size()));
  }

  const bool group = a.size() > 1;
  bool differ = false;
  std::string text;
  nlohmann::json json = nlohmann::json::array();
  for (std::size_t k = 0; k < a.size(); ++k) {
    const std::vector<SettingChange> changes = CompareSettings(a[k], b[k]);
    differ = differ || !changes.empty();
    // In a group, k = 2 gives "Preset 3, " here and 3 under "preset" in the JSON; a single preset
    // gets neither.
    const std::string preset = group ? "Preset " + std::to_string(k + 1) + ", " : "";
    for (const std::string& change : DescribeChanges(changes)) text += preset + change + "\n";
    for (nlohmann::json& entry : ChangesJson(changes)) {
      if (group) entry["preset"] = k + 1;
      json.push_back(std::move(entry));
    }
  }
  WriteStandardOutput(line.Flag("--json") ? json.dump(2) + "\n" : text);
  return differ ? 1 : 0;
}

}  // namespace korvel
