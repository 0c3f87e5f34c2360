/*
 * Turns the words of korvelctl's device commands into work on the processor, in two stages. A
 * parser checks the words and returns a DeviceCommand whose closures do the rest later, on a
 * DeviceSession; this lets apply parse a whole script before it connects. A command given alone
 * goes through RunAlone, which owns the session from check to output. Words that do not fit throw
 * UsageError while parsing, whereas trouble met later is thrown as DeviceFailure, which carries
 * the exit status.
 */
#include "cli/device_commands/device_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/device_commands/device_session.h"
#include "cli/device_commands/measure_commands.h"
#include "cli/device_commands/parameter_setting.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "files/regular_file.h"
#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "protocol/message_catalogue.h"
#include "ui/window_texts.h"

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
  // Only DeviceFailure ends here; any other exception passes on to the caller.
  try {
    command();
    return 0;
  } catch (const DeviceFailure& failure) {
    PrintError(failure.what());
    return failure.exitStatus;
  }
}

int PresetSlotArgument(const std::string& command, const std::string& word) {
  const auto number = ParseDecimal(word);
  // The comparison with floor refuses fractions: 2.5 lies within the range, but its floor is 2.
  // The cast below is therefore exact. The result counts from 1, and callers subtract 1 where a
  // button counts from 0.
  if (!number || *number < 1 || *number > kPresetSlotCount || *number != std::floor(*number)) {
    throw UsageError(command + ": N is a preset slot 1..20, not '" + PrintableText(word) + "'");
  }
  return static_cast<int>(*number);
}

// The name edit's rules: printable ASCII, blanks around it trimmed, at most
// 19 characters, so the name field always ends in a zero byte.
std::string PresetNameArgument(const std::string& name) {
  for (const char c : name) {
    // A byte above 127 is refused whether char is signed or not: it is either negative, so below
    // the blank, or greater than '~'.
    if (c < ' ' || c > '~') {
      throw UsageError("store: NAME may hold printable ASCII characters only, not '" +
                       PrintableText(name) + "'");
    }
  }
  const auto first = name.find_first_not_of(' ');
  // For " Hall A " the first non-blank is at 1 and the last at 6, so 6 - 1 + 1 = 6 characters
  // stay. A name of blanks alone becomes empty, and is accepted.
  const std::string trimmed =
      first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
  // Measured after trimming, so blanks around the name do not count towards the limit.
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

DeviceCommandLine ParseDeviceWords(const std::string& command, const Arguments& args,
                                   const std::vector<std::string>& operands,
                                   std::vector<std::string> flags = {}) {
  flags.push_back("--usb");
  DeviceCommandLine parsed{ParseCommandLine(command, args, operands, {"--port"}, flags), {}};
  // An empty port means that --port was not given; apply relies on this to refuse the option on a
  // single script line.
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
      // An empty PATH is refused because it would look the same as no --port at all.
      if (i + 1 == words.size() || words[i + 1].empty()) {
        throw UsageError("set: --port needs a PATH");
      }
      // Stepping i past the PATH keeps it out of the remaining words: "a --port P -3.5" leaves "a
      // -3.5". If --port is repeated, the last one counts.
      options.port = words[++i];
    } else {
      rest.push_back(words[i]);
    }
  }
  return rest;
}

// The FILE of pull, which the exchange replaces whole.
std::string PresetFileArgument(const std::string& command, const CommandLine& line) {
  const std::string& path = line.operands[0];
  // push reads "-" as standard input; pull has no such counterpart, as its exchange writes to a
  // named file.
  if (path == "-") throw UsageError(command + ": FILE must name a file");
  return path;
}

// Standard input kept as a file, which the program's open dialog can
// answer with (and read twice: checked, then loaded).
std::string StandardInputAsFile(QTemporaryFile& file) {
  const std::string content = ValueOrThrow(ReadInput("-"));
  // A short write counts as a failure, and the flush puts buffered bytes into the file before
  // anyone opens it by name. The file lasts only as long as the QTemporaryFile, so the caller must
  // keep that object until the load is over.
  if (!file.open() ||
      file.write(content.data(), static_cast<qint64>(content.size())) !=
          static_cast<qint64>(content.size()) ||
      !file.flush()) {
    throw std::runtime_error("cannot keep standard input: " + file.errorString().toStdString());
  }
  return file.fileName().toStdString();
}

// Presses a preset exchange's button and waits until the exchange has
// ended (or, when the press started none, at once).
void RunPresetExchange(DeviceSession& session, const std::function<void(PresetExchanges&)>& press) {
  PresetExchanges& presets = session.presets();
  // Counted before the press, so an exchange that ends during the press itself is noticed too: a
  // count of 2 before and 3 after ends the wait. The busy test covers a press that started
  // nothing, where the count would never rise.
  const int before = session.console().exchangesEnded();
  session.Run([&] { press(presets); },
              [&] { return session.console().exchangesEnded() > before || !presets.busy(); },
              kExchangeLimit, std::string(EnglishText(WindowText::Overtime)));
}

// Until the status is known, the active preset is shown as "?" and no slot is marked. Slots below
// 10 get an extra blank to align the numbers, so an active slot 3 named Hall reads "*  3  Hall".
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
  // An unknown active preset is written as null, so the key is there in either case.
  const Json out = {{"activePreset", session.statusKnown() ? Json(active) : Json()},
                    {"presets", presets}};
  return out.dump(2) + "\n";
}

DeviceCommand ParseStatus(const Arguments& args) {
  const auto [line, options] = ParseDeviceWords("status", args, {}, {"--json"});
  const bool json = line.Flag("--json");
  // The closure runs after this parser has returned, so it holds copies and no reference to the
  // parsed line. The empty braces mean there is nothing to check beforehand.
  return {options, {}, [json](DeviceSession& session) {
            session.RefreshStatus();
            const LinkController& link = session.link();
            return json ? StatusJson(session, link.presetNames(), link.activePreset())
                        : StatusText(session, link.presetNames(), link.activePreset());
          }};
}

DeviceCommand ParsePull(const Arguments& args) {
  const auto [line, options] = ParseDeviceWords("pull", args, {"FILE"}, {"--group"});
  const std::string path = PresetFileArgument("pull", line);
  const bool group = line.Flag("--group");
  // Kept apart from the run so that RunAlone can refuse a bad path before it connects. In a script
  // it runs just before its own line, when earlier lines have already had their effect.
  const auto check = [path](DeviceSession&) { CheckFileToWrite(path); };
  return {options, check, [path, group](DeviceSession& session) {
            // The answer has to be in place before the button is pressed, since the exchange gets
            // its path from the file dialog.
            session.console().AnswerFileDialogs(path);
            session.console().LabelProgress(group ? "pull --group" : "pull");
            RunPresetExchange(session, [&](PresetExchanges& presets) {
              group ? presets.OnGroupSaveButton() : presets.OnSingleStoreButton();
            });
            return std::string();
          }};
}

DeviceCommand ParsePush(const Arguments& args) {
  const auto [line, options] = ParseDeviceWords("push", args, {"FILE"}, {"--group"});
  const std::string path = line.operands[0];
  const bool group = line.Flag("--group");
  // Shared because the check closure must be copyable and a QTemporaryFile is not. The closure's
  // copy keeps the temporary file on disk for as long as the command exists, which covers the run
  // after the check.
  const auto kept = std::make_shared<QTemporaryFile>();
  const auto check = [path, group, kept](DeviceSession& session) {
    std::string source = path;
    try {
      if (path == "-") source = StandardInputAsFile(*kept);
    } catch (const std::runtime_error& failure) {
      // Rethrown as DeviceFailure, the type that OnProcessor and apply turn into a message and an
      // exit status.
      throw DeviceFailure(failure.what(), kExitFailed);
    }
    // The file checked may be the temporary copy, while InputName is given the word the user
    // typed.
    session.CheckPresetFile(source, group ? PresetFileKind::Group : PresetFileKind::Single,
                            InputName(path));
  };
  return {options, check, [group](DeviceSession& session) {
            session.console().LabelProgress(group ? "push --group" : "push");
            RunPresetExchange(session, [&](PresetExchanges& presets) {
              group ? presets.OnGroupLoadButton() : presets.OnSingleLoadButton();
            });
            return std::string();
          }};
}

DeviceCommand ParseRecall(const Arguments& args) {
  const auto [line, options] = ParseDeviceWords("recall", args, {"N"});
  const int slot = PresetSlotArgument("recall", line.operands[0]);
  return {options, {}, [slot](DeviceSession& session) {
            session.console().LabelProgress("recall");
            RunPresetExchange(session,
                              [&](PresetExchanges& presets) { presets.OnRecallButton(slot - 1); });
            return std::string();
          }};
}

DeviceCommand ParseStore(const Arguments& args) {
  const auto [line, options] = ParseDeviceWords("store", args, {"N", "NAME"});
  const int slot = PresetSlotArgument("store", line.operands[0]);
  const std::string name = PresetNameArgument(line.operands[1]);
  return {options, {}, [slot, name](DeviceSession& session) {
            // Waits on the count of confirmed stores, not on ended exchanges: "Stored" may be told
            // only after the processor has acknowledged. The count is taken before the press so
            // that a quick answer is not missed.
            const int before = session.storesConfirmed();
            session.Run(
                [&] { session.presets().OnStoreButton(slot - 1, name); },
                [&] { return session.storesConfirmed() > before && !session.presets().busy(); },
                kStoreAcknowledgementLimit, "The processor did not acknowledge the store.");
            return std::string(EnglishText(WindowText::Stored)) + "\n";
          }};
}

DeviceCommand ParseSet(const Arguments& args) {
  DeviceOptions options;
  // TakeDeviceOptions fills options as a side effect, so this must come before the command copies
  // them.
  const auto settings = ParseParameterSettings(TakeDeviceOptions(args, options));
  DeviceCommand command{options, {}, [settings](DeviceSession& session) {
                          std::vector<std::string> done;
                          try {
                            // The settings were parsed earlier, but they can still be refused when
                            // applied to the session's editing state; that is a failed command,
                            // not a usage error.
                            done = ApplyParameterSettings(settings, session.editing());
                          } catch (const std::runtime_error& refused) {
                            throw DeviceFailure(std::string("set: ") + refused.what(), kExitFailed);
                          }
                          std::string out;
                          for (const std::string& line : done) out += line + "\n";
                          return out;
                        }};
  // Tells the runner that messages may still be waiting when run returns. RunAlone then awaits
  // them, and apply holds back the line's output until they are out.
  command.edits = true;
  return command;
}

// One command alone on its own connection: checked, connected, run, its
// messages sent and answered, disconnected, and only then its output.
int RunAlone(const DeviceCommand& command) {
  return OnProcessor([&] {
    DeviceSession session(command.options);
    // Comes before Connect, so a command that cannot succeed never opens the connection.
    if (command.check) command.check(session);
    session.Connect();
    const std::string out = command.run(session);
    if (command.edits) session.AwaitSent();
    session.Finish();
    // A DeviceFailure from any step above skips this, so output is written only for a command that
    // went through to the end.
    WriteStandardOutput(out);
  });
}

}  // namespace

// Throws DeviceFailure when the path cannot take a file. A bare file name is looked up in the
// current directory, because absoluteDir resolves relative paths.
void CheckFileToWrite(const std::string& path) {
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
}

// An unknown name gives nullopt, which leaves the wording of the error to the caller; a known name
// with unfitting words throws UsageError from its parser.
std::optional<DeviceCommand> ParseDeviceCommand(const std::string& name, const Arguments& words) {
  const std::pair<std::string_view, DeviceCommand (*)(const Arguments&)> kParsers[] = {
      {"status", ParseStatus},   {"pull", ParsePull},   {"push", ParsePush},
      {"recall", ParseRecall},   {"store", ParseStore}, {"set", ParseSet},
      {"measure", ParseMeasure}, {"align", ParseAlign},
  };
  for (const auto& [command, parse] : kParsers) {
    if (command == name) return parse(words);
  }
  return std::nullopt;
}

// The words are parsed before RunAlone is entered, so a UsageError leaves with no session made.
// The same holds for the entries below.
int Status(const Arguments& args) { return RunAlone(ParseStatus(args)); }
int Pull(const Arguments& args) { return RunAlone(ParsePull(args)); }
int Push(const Arguments& args) { return RunAlone(ParsePush(args)); }
int Recall(const Arguments& args) { return RunAlone(ParseRecall(args)); }
int Store(const Arguments& args) { return RunAlone(ParseStore(args)); }
int Set(const Arguments& args) { return RunAlone(ParseSet(args)); }
int Measure(const Arguments& args) {
  // --devices anywhere among the words selects the listing, which bypasses RunAlone and its
  // connection to the processor.
  const bool listing = std::find(args.begin(), args.end(), "--devices") != args.end();
  return listing ? ListSoundDevices(args) : RunAlone(ParseMeasure(args));
}
int Align(const Arguments& args) { return RunAlone(ParseAlign(args)); }

}  // namespace korvel
