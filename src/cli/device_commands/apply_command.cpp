#include "cli/device_commands/apply_command.h"

#include <deque>
#include <optional>
#include <utility>

#include "cli/device_commands/device_commands.h"
#include "cli/device_commands/script_lines.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "model/printable_text.h"

namespace korvel {

namespace {

struct Step {
  int line = 0;
  DeviceCommand command;
};

// Every line of the script as a device command; throws UsageError naming
// every line that is not one (all but the last are told here, the last by
// the caller with the usage hint).
std::vector<Step> ParseScript(const std::string& text) {
  std::vector<Step> steps;
  std::vector<std::string> errors;
  for (const ScriptLine& line : SplitScript(text)) {
    const std::string where = "apply: line " + std::to_string(line.number) + ": ";
    try {
      if (!line.error.empty()) throw UsageError(line.error);
      const Arguments words(line.words.begin() + 1, line.words.end());
      auto command = ParseDeviceCommand(line.words[0], words);
      if (!command) {
        throw UsageError("'" + PrintableText(line.words[0]) +
                         "' is no device command (status, pull, push, recall, store, set)");
      }
      if (!command->options.port.empty() || command->options.usb) {
        throw UsageError("--port and --usb belong to apply, not to one line");
      }
      steps.push_back({line.number, std::move(*command)});
    } catch (const UsageError& error) {
      errors.push_back(where + error.what());
    }
  }
  if (errors.empty()) return steps;
  for (std::size_t k = 0; k + 1 < errors.size(); ++k) PrintError(errors[k]);
  throw UsageError(errors.back());
}

// What a line printed, each of its lines prefixed by the line's number.
void WriteLineOutput(int line, const std::string& out) {
  std::string prefixed;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    const std::size_t next = end == std::string::npos ? out.size() : end + 1;
    prefixed += std::to_string(line) + ": " + out.substr(start, next - start);
    start = next;
  }
  if (!prefixed.empty() && prefixed.back() != '\n') prefixed += '\n';
  WriteStandardOutput(prefixed);
}

// The run of a script on one session.
class ScriptRun {
 public:
  ScriptRun(DeviceSession& session, bool keepGoing) : session_(session), keepGoing_(keepGoing) {}

  // 0, or the exit status of the first failure. The edits of the lines
  // before a failure that ends the run still go out.
  int Run(const std::vector<Step>& steps) {
    int line = 0;
    for (const Step& step : steps) {
      line = step.line;
      if (!Attempt(line, [&] { RunStep(step); })) break;
    }
    if (!session_.LinkUp()) return status_;
    if (Attempt(line, [&] { SendEdits(); })) Attempt(line, [&] { session_.Finish(); });
    return status_;
  }

 private:
  // An edit of the script: what it printed, told once its messages are out.
  struct Edit {
    int line;
    std::string out;
    std::vector<int> sendSlots;
  };

  void RunStep(const Step& step) {
    // An exchange works on what the processor holds, and a recall or a
    // push would drop edits still waiting: they go out first.
    if (!step.command.edits) SendEdits();
    if (step.command.check) step.command.check(session_);
    session_.TakeRaisedSlots();
    const std::string out = step.command.run(session_);
    if (step.command.edits) {
      edits_.push_back({step.line, out, session_.TakeRaisedSlots()});
      TellSentEdits();
    } else {
      WriteLineOutput(step.line, out);
    }
  }

  // Pumps until every edit's messages are out, telling each edit as it is.
  void SendEdits() {
    try {
      session_.AwaitSent([this] { TellSentEdits(); });
    } catch (const DeviceFailure&) {
      if (!edits_.empty()) failedEdit_ = edits_.front().line;
      throw;
    }
  }

  // Tells the edits whose messages are out, in the script's order.
  void TellSentEdits() {
    while (!edits_.empty() && session_.Sent(edits_.front().sendSlots)) {
      WriteLineOutput(edits_.front().line, edits_.front().out);
      edits_.pop_front();
    }
  }

  // Runs one part; a failure is told with the line it belongs to: the
  // first edit whose messages did not go out, else `line`. False when the
  // run ends there.
  bool Attempt(int line, const std::function<void()>& part) {
    try {
      part();
      return true;
    } catch (const DeviceFailure& failure) {
      const auto failedEdit = std::exchange(failedEdit_, std::nullopt);
      // The messages of edits that did not go out are not tried again.
      if (failedEdit) edits_.clear();
      const int at = failedEdit.value_or(line);
      PrintError("line " + std::to_string(at) + ": " + failure.what());
      if (status_ == 0) status_ = failure.exitStatus;
      // Nothing more can be sent once the link is down, the port gone too.
      return keepGoing_ && session_.LinkUp();
    }
  }

  DeviceSession& session_;
  bool keepGoing_;
  std::deque<Edit> edits_;
  std::optional<int> failedEdit_;
  int status_ = 0;
};

}  // namespace

int Apply(const Arguments& args) {
  const CommandLine line =
      ParseCommandLine("apply", args, {"FILE"}, {"--port"}, {"--usb", "--keep-going"});
  DeviceOptions options;
  options.port = line.Value("--port").value_or("");
  options.usb = line.Flag("--usb");
  const std::vector<Step> steps = ParseScript(ValueOrThrow(ReadInput(line.operands[0])));
  try {
    DeviceSession session(options);
    session.Connect();
    return ScriptRun(session, line.Flag("--keep-going")).Run(steps);
  } catch (const DeviceFailure& failure) {
    PrintError(failure.what());
    return failure.exitStatus;
  }
}

}  // namespace korvel
