/*
 * Lists the settings files of the history folder with what changed from one to the next. All of
 * them are read before the first is reported, because an entry is compared with the one after it
 * in the list, the older of the two. Text and JSON are built side by side in one pass, and --json
 * picks which of them is written.
 */
#include "cli/file_commands/history_command.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/file_commands/changes_json.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "files/data_folder.h"
#include "files/qt_file_store.h"
#include "snapshots/connect_history.h"

namespace korvel {

namespace {

struct Kept {
  std::string name;
  std::optional<DspSettings> settings;  // none when the file cannot be read
  std::string trouble;
};

// A failed read or parse comes back inside the entry instead of being thrown, so one bad file does
// not end the listing.
Kept Read(const ConnectHistory& history, const std::string& name) {
  const auto content = ReadInput(history.PathOf(name));
  if (!content) return {name, std::nullopt, content.failure().reason};
  auto settings = SettingsFromSinglePresetFile(*content);
  if (!settings) return {name, std::nullopt, settings.failure().reason};
  return {name, *settings, {}};
}

}  // namespace

int History(const Arguments& args) {
  const CommandLine line = ParseCommandLine("history", args, {}, {}, {"--json"});
  QtFileStore files;
  const ConnectHistory history(files, ProgramDataFolder() + "/history");
  const auto listed = history.Files();
  if (!listed) {
    throw std::runtime_error("cannot read " + history.folder() + ": " + listed.failure().reason);
  }
  const std::vector<std::string>& names = *listed;
  std::vector<Kept> kept;
  for (const std::string& name : names) kept.push_back(Read(history, name));

  std::string text;
  nlohmann::json json = nlohmann::json::array();
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const Kept& file = kept[k];
    // The pointer stays valid because `kept` no longer grows in this loop. With three files, k = 2
    // has nothing after it and gets null.
    const Kept* before = k + 1 < kept.size() ? &kept[k + 1] : nullptr;
    nlohmann::json entry = {{"file", file.name}, {"path", history.PathOf(file.name)}};
    text += file.name + "\n";
    if (!file.settings) {
      entry["error"] = file.trouble;
      text += "  cannot be read: " + file.trouble + "\n";
    } else if (before == nullptr) {
      entry["changes"] = nullptr;
      text += "  the oldest kept\n";
    } else if (!before->settings) {
      // An unreadable neighbour is not skipped in favour of a still older file. Null means that
      // nothing was compared.
      entry["changes"] = nullptr;
      text += "  the one before cannot be read\n";
    } else {
      const std::vector<SettingChange> changes = CompareSettings(*before->settings, *file.settings);
      entry["changes"] = ChangesJson(changes);
      for (const std::string& change : DescribeChanges(changes)) text += "  " + change + "\n";
      if (changes.empty()) text += "  the same as the one before\n";
    }
    json.push_back(std::move(entry));
  }
  // This replaces the text alone; the JSON stays an empty array.
  if (kept.empty()) text = "No settings kept yet in " + history.folder() + "\n";
  WriteStandardOutput(line.Flag("--json") ? json.dump(2) + "\n" : text);
  return 0;
}

}  // namespace korvel
