#include "cli/device_commands/device_commands.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/device_commands/device_session.h"
#include "cli/device_commands/parameter_setting.h"
#include "cli/kit/standard_output.h"
#include "files/regular_file.h"
#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "preset_exchanges/preset_messages.h"
#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

using namespace std::chrono_literals;

// Every exchange ends itself within 21 s (a group load); this only guards it.
constexpr Milliseconds kExchangeLimit{60s};
// The processor acknowledges a store at once.
constexpr Milliseconds kStoreAcknowledgementLimit{3s};
constexpr std::size_t kLongestPresetName = kPresetNameBytes - 1;

// Runs a command on the processor: a failure is told in its message and
// ends with its exit status.
int OnProcessor(const std::function<void()>& command) {
  try {
    command();
    return 0;
  } catch (const DeviceFailure& failure) {
    std::cerr << failure.what() << "\n";
    return failure.exitStatus;
  }
}

int PresetSlotArgument(const std::string& command, const std::string& word) {
  const auto number = ParseDecimal(word);
  if (!number || *number < 1 || *number > kPresetSlotCount || *number != std::floor(*number)) {
    throw UsageError(command + ": N is a preset slot 1..20, not '" + PrintableText(word) + "'");
  }
  return static_cast<int>(*number);
}

// The name edit's rules: printable ASCII, blanks around it trimmed, at most
// 19 characters, so the name field always ends in a zero byte.
std::string PresetNameArgument(const std::string& name) {
  for (const char c : name) {
    if (c < ' ' || c > '~') {
      throw UsageError("store: NAME may hold printable ASCII characters only, not '" +
                       PrintableText(name) + "'");
    }
  }
  const auto first = name.find_first_not_of(' ');
  const std::string trimmed =
      first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (trimmed.size() > kLongestPresetName) {
    throw UsageError("store: NAME has " + std::to_string(trimmed.size()) +
                     " characters; at most 19 fit");
  }
  return trimmed;
}

// A device command's words: its own flags and operands, and how it reaches
// the processor (--port PATH, --usb).
struct DeviceCommandLine {
  CommandLine line;
  DeviceOptions options;
};

DeviceCommandLine ParseDeviceCommand(const std::string& command, const Arguments& args,
                                     const std::vector<std::string>& operands,
                                     std::vector<std::string> flags = {}) {
  flags.push_back("--usb");
  DeviceCommandLine parsed{ParseCommandLine(command, args, operands, {"--port"}, flags), {}};
  parsed.options.port = parsed.line.Value("--port").value_or("");
  parsed.options.usb = parsed.line.Flag("--usb");
  return parsed;
}

// set's words without --port PATH and --usb, which it takes anywhere: its
// values may start with '-' (a gain of -3.5), so no other word is an option.
Arguments TakeDeviceOptions(const Arguments& words, DeviceOptions& options) {
  Arguments rest;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--usb") {
      options.usb = true;
    } else if (words[i] == "--port") {
      if (i + 1 == words.size() || words[i + 1].empty()) {
        throw UsageError("set: --port needs a PATH");
      }
      options.port = words[++i];
    } else {
      rest.push_back(words[i]);
    }
  }
  return rest;
}

// The FILE of pull and push, which the exchanges read or replace whole.
std::string PresetFileArgument(const std::string& command, const CommandLine& line) {
  const std::string& path = line.operands[0];
  if (path == "-") throw UsageError(command + ": FILE must name a file");
  return path;
}

// Presses a preset exchange's button and waits until the exchange is over.
void RunPresetExchange(DeviceSession& session, const std::function<void(PresetExchanges&)>& press) {
  PresetExchanges& presets = session.presets();
  session.Run([&] { press(presets); }, [&] { return !presets.busy(); }, kExchangeLimit,
              std::string(kOvertimeMessage));
}

bool NothingToSend(const LinkController& link) {
  if (link.slotInFlight() != 0) return false;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (link.sendQueue().IsRaised(slot)) return false;
  }
  return true;
}

std::string StatusText(const DeviceSession& session, const PresetNames& names, int active) {
  std::string out =
      "Active preset: " + (session.statusKnown() ? std::to_string(active) : "?") + "\n";
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    const bool marked = session.statusKnown() && slot == active;
    const std::string& name = names[slot - 1];
    out += std::string(marked ? "* " : "  ") + (slot < 10 ? " " : "") + std::to_string(slot) +
           (name.empty() ? "" : "  " + PrintableLatin1(name)) + "\n";
  }
  return out;
}

std::string StatusJson(const DeviceSession& session, const PresetNames& names, int active) {
  using Json = nlohmann::ordered_json;
  Json presets = Json::array();
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    presets.push_back({{"slot", slot}, {"name", PrintableLatin1(names[slot - 1])}});
  }
  const Json out = {{"activePreset", session.statusKnown() ? Json(active) : Json()},
                    {"presets", presets}};
  return out.dump(2) + "\n";
}

}  // namespace

int Status(const Arguments& args) {
  const auto [line, options] = ParseDeviceCommand("status", args, {}, {"--json"});
  const bool json = line.Flag("--json");
  return OnProcessor([&] {
    DeviceSession session(options);
    session.Connect();
    const LinkController& link = session.link();
    const std::string out = json ? StatusJson(session, link.presetNames(), link.activePreset())
                                 : StatusText(session, link.presetNames(), link.activePreset());
    session.Finish();
    WriteStandardOutput(out);
  });
}

int Pull(const Arguments& args) {
  const auto [line, options] = ParseDeviceCommand("pull", args, {"FILE"}, {"--group"});
  const std::string path = PresetFileArgument("pull", line);
  const bool group = line.Flag("--group");
  return OnProcessor([&] {
    // Not found out only after the processor has been read.
    const QFileInfo file(QString::fromStdString(path));
    if (!file.absoluteDir().exists()) {
      throw DeviceFailure(
          "The file was not saved: the folder of " + PrintableText(path) + " does not exist.",
          kExitFailed);
    }
    if (const auto kind = NotARegularFile(path)) {
      throw DeviceFailure(
          "The file was not saved: " + PrintableText(path) + " is " + *kind + ", not a file.",
          kExitFailed);
    }
    DeviceSession session(options);
    session.console().AnswerFileDialogs(path);
    session.console().LabelProgress(group ? "pull --group" : "pull");
    session.Connect();
    RunPresetExchange(session, [&](PresetExchanges& presets) {
      group ? presets.OnGroupSaveButton() : presets.OnSingleStoreButton();
    });
    session.Finish();
  });
}

int Push(const Arguments& args) {
  const auto [line, options] = ParseDeviceCommand("push", args, {"FILE"}, {"--group"});
  const std::string path = PresetFileArgument("push", line);
  const bool group = line.Flag("--group");
  return OnProcessor([&] {
    DeviceSession session(options);
    session.CheckPresetFile(path, group ? PresetFileKind::Group : PresetFileKind::Single);
    session.console().LabelProgress(group ? "push --group" : "push");
    session.Connect();
    RunPresetExchange(session, [&](PresetExchanges& presets) {
      group ? presets.OnGroupLoadButton() : presets.OnSingleLoadButton();
    });
    session.Finish();
  });
}

int Recall(const Arguments& args) {
  const auto [line, options] = ParseDeviceCommand("recall", args, {"N"});
  const int slot = PresetSlotArgument("recall", line.operands[0]);
  return OnProcessor([&] {
    DeviceSession session(options);
    session.console().LabelProgress("recall");
    session.Connect();
    RunPresetExchange(session, [&](PresetExchanges& presets) { presets.OnRecallButton(slot - 1); });
    session.Finish();
  });
}

int Store(const Arguments& args) {
  const auto [line, options] = ParseDeviceCommand("store", args, {"N", "NAME"});
  const int slot = PresetSlotArgument("store", line.operands[0]);
  const std::string name = PresetNameArgument(line.operands[1]);
  return OnProcessor([&] {
    DeviceSession session(options);
    session.Connect();
    session.Run([&] { session.presets().OnStoreButton(slot - 1, name); },
                [&] { return session.storeConfirmed(); }, kStoreAcknowledgementLimit,
                "The processor did not acknowledge the store.");
    session.Finish();
    WriteStandardOutput(std::string(kStoredMessage) + "\n");
  });
}

int Set(const Arguments& args) {
  DeviceOptions options;
  const ParameterSetting setting = ParseParameterSetting(TakeDeviceOptions(args, options));
  return OnProcessor([&] {
    DeviceSession session(options);
    session.Connect();
    LinkController& link = session.link();
    std::string done;
    try {
      done = ApplyParameterSetting(setting, session.editing(),
                                   [&](int slot) { link.BuildAndRaise(slot); });
    } catch (const std::runtime_error& refused) {
      throw DeviceFailure(std::string("set: ") + refused.what(), kExitFailed);
    }
    session.Run([] {}, [&] { return NothingToSend(link); }, kExchangeLimit,
                std::string(kInterruptMessage));
    session.Finish();
    WriteStandardOutput(done + "\n");
  });
}

}  // namespace korvel
