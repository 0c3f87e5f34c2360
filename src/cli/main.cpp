// korvelctl: the command-line companion of the controller, for preset files.

#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/file_size_limit.h"
#include "app/qt_log_sink.h"
#include "cli/device_commands/apply_command.h"
#include "cli/device_commands/device_commands.h"
#include "cli/device_commands/ports_command.h"
#include "cli/file_commands/diff_command.h"
#include "cli/file_commands/fit_command.h"
#include "cli/file_commands/history_command.h"
#include "cli/file_commands/import_command.h"
#include "cli/file_commands/plot_command.h"
#include "cli/file_commands/response_command.h"
#include "cli/file_commands/settings_report.h"
#include "cli/kit/command.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "model/printable_text.h"
#include "model/program_version.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"
#include "settings_json/settings_json.h"

namespace {

using namespace korvel;

// The whole result is built in memory before the single write, so a file that cannot be read or
// decoded leaves nothing half-printed on standard output.
int Show(const Arguments& args) {
  const CommandLine line = ParseCommandLine("show", args, {"FILE"}, {}, {"--json"});
  const bool json = line.Flag("--json");
  const auto records =
      ValueOrThrow(SettingsFromPresetFile(ValueOrThrow(ReadInput(line.operands[0]))));
  if (json) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& settings : records) out.push_back(SettingsToJson(settings));
    // A single record prints as a bare object and a group file as an array of 20, so whatever
    // reads this JSON has to accept both shapes. The newline is added here because dump() ends
    // without one.
    WriteStandardOutput((records.size() == 1 ? out[0] : out).dump(2) + "\n");
    return 0;
  }
  std::string out;
  for (std::size_t k = 0; k < records.size(); ++k) {
    // Headings appear only for a group file. The count starts at 1, and a blank line goes before
    // each heading but the first: k = 0 gives "Preset 1", k = 1 gives an empty line and then
    // "Preset 2".
    if (records.size() > 1) out += (k ? "\nPreset " : "Preset ") + std::to_string(k + 1) + "\n";
    out += SettingsReport(records[k]);
  }
  WriteStandardOutput(out);
  return 0;
}

// The preset lines as the program saves them: a single-preset file, or a
// group file of 20.
int WritePresetLines(const std::vector<DspSettings>& presets) {
  std::vector<std::string> lines;
  for (const DspSettings& settings : presets) lines.push_back(EncodeSettingsImage(settings));
  WriteStandardOutput(FormatPresetFile(lines));
  return 0;
}

// Turns JSON text into preset lines. The input's name goes along with its content so that a
// message about the JSON can say which input it means, also when the text came from standard
// input.
int Encode(const Arguments& args) {
  // Reading operands[0] unchecked relies on ParseCommandLine refusing a command line without the
  // one operand declared here.
  const std::string path = ParseCommandLine("encode", args, {"JSONFILE"}, {}).operands[0];
  return WritePresetLines(PresetsFromJsonText(ValueOrThrow(ReadInput(path)), InputName(path)));
}

int Default(const Arguments& args) {
  // The result is dropped on purpose: the call is made for its check, since this command takes
  // neither operands nor options of its own.
  ParseCommandLine("default", args, {}, {});
  return WritePresetLines({DspSettings()});
}

// One row of the command table. main compares the first word with name and hands the words after
// it to run, Help prints usage, and Finish gets troubleExit for the exceptions that run lets out.
struct CommandEntry {
  std::string name;
  std::string usage;
  std::function<int(const Arguments&)> run;
  // Wrong usage does not use this value and gives 2 for each command. diff raises it to 2 because
  // its 1 already means that the files differ.
  int troubleExit = 1;  // the exit status of a failure
};

// The single list behind both the dispatch in main and the help text, so a new command needs a row
// here to be found and to be listed. Rows print in this order, and main takes the first matching
// name, so names must stay unique.
const std::vector<CommandEntry>& Commands() {
  // Built on the first call and kept until the program ends, which lets callers hold the returned
  // reference.
  static const std::vector<CommandEntry> commands = {
      {"show", "show [--json] FILE     the settings of a preset file", Show},
      {"encode",
       "encode JSONFILE        the preset line of JSON settings (an array of 20:\n"
       "                         the group file)",
       Encode},
      {"default", "default                the preset line of the default settings", Default},
      {"diff", "diff [--json] A B      the settings that differ between two preset files", Diff, 2},
      {"history",
       "history [--json]       the processor's settings kept at each connect, newest\n"
       "                         first, each with what differs from the one before",
       History},
      {"response",
       "response [--json] FILE [--measurement M --channel NAME]\n"
       "                         the level of every channel at each plot column;\n"
       "                         with M, NAME's measurement and it corrected",
       Response},
      {"plot",
       "plot FILE -o OUT.png [--channel NAME [--measurement M]]\n"
       "                         the response graph; NAME In 1 .. Out 4 draws one\n"
       "                         channel with its EQ points (and M under them)",
       Plot},
      {"import",
       "import FILTERS --channel NAME [--into PRESET] -o OUT\n"
       "                         the filters of a filter file (room-measurement\n"
       "                         filter settings, equaliser configuration) in\n"
       "                         NAME's bands, crossover and gain of a preset file",
       [](const Arguments& args) { return Import("import", args); }},
      {"fit",
       "fit MEASUREMENT... --channel NAME [--target FILE] [--range LO-HI]\n"
       "              [--max-boost DB] [--max-q Q] [--bands LIST] [--shelves]\n"
       "              [--into PRESET] -o OUT [--json]\n"
       "                         NAME's bands fitted on the processor's tables to\n"
       "                         the measurements (averaged) and the target (flat)\n"
       "                         in a preset file; the bands and the error before\n"
       "                         and after on standard output (standard error\n"
       "                         with -o -)",
       Fit},
      {"import-rew", "import-rew ...         another name for import",
       [](const Arguments& args) { return Import("import-rew", args); }},
      {"ports",
       "ports [--json] [--port PATH]\n"
       "                         the serial ports and the USB device a connect looks at\n"
       "                         (with --port: PATH alone), the one it would use marked *",
       Ports},
      {"status", "status [--json]        the active preset and the 20 preset names", Status},
      {"pull", "pull [--group] FILE    the current settings (--group: the 20 presets) into FILE",
       Pull},
      {"push", "push [--group] FILE    FILE into the current settings (--group: the 20 presets)",
       Push},
      {"recall", "recall N               preset N becomes the current settings", Recall},
      {"store", "store N NAME           the current settings into preset N, named NAME", Store},
      {"set",
       "set CHANNEL FIELD VALUE... [FIELD VALUE...]\n"
       "                         parameters of one channel (In 1 .. Out 4):\n"
       "                           gain DB | delay MS | mute on|off | polarity normal|inverted\n"
       "                           band 1..8 [freq HZ] [gain DB] [q Q] [type PEQ|LS|HS]\n"
       "                           hpf|lpf [HZ] [TYPE]  (TYPE 12db-Bworth .. 48db-Bessel)\n"
       "                           routing In 1|In 2|In 1+In 2 (Out 4 also OFF)\n"
       "                           limiter [threshold DB] [attack MS] [release 2X..32X]\n"
       "                                   [ratio 1.2:1..inf:1]\n"
       "                         (a band takes gain for its own: the channel's gain\n"
       "                         goes before the band)",
       Set},
      {"measure",
       "measure --output NAME [--input DEV] [--playback DEV] [--level DB] [--length S]\n"
       "              [--averages N] [--calibration FILE] [--smoothing none|12|6|3]\n"
       "              [--reference] [--keep-others] [--loud] -o FILE\n"
       "                         NAME (Out 1 .. Out 4) swept through the sound card,\n"
       "                         the other outputs muted meanwhile (not with\n"
       "                         --keep-others), into a measurement file; its arrival\n"
       "                         on standard output. A sweep of 1..10 s (5), at -20\n"
       "                         dBFS unless --level (above -6 only with --loud),\n"
       "                         averaged over N sweeps (1..8); --reference: the\n"
       "                         input's second channel is a loopback of the output,\n"
       "                         for arrivals from the output itself\n"
       "measure --devices [--json]\n"
       "                         the sound devices, their ids for --input and --playback",
       Measure},
      {"align",
       "align [--outputs LIST] [--apply] [sweep options as measure's]\n"
       "                         each output of LIST (\"Out 1,Out 3\"; else every\n"
       "                         unmuted one) swept alone: its arrival, the distance,\n"
       "                         the delay that makes it arrive with the latest and\n"
       "                         the change; --apply sets those delays",
       Align},
      {"apply",
       "apply [--keep-going] FILE\n"
       "                         the device commands of FILE, one a line (# comments),\n"
       "                         over one connection; each output line starts with\n"
       "                         its line number; the first failure ends the run\n"
       "                         unless --keep-going",
       Apply},
  };
  return commands;
}

std::string Help() {
  std::string text =
      "Usage: korvelctl COMMAND [ARGUMENT]...\n"
      "Work on the preset files and the processor of the Korvel PC Controller\n"
      "without the windows.\n"
      "\n"
      "Commands:\n";
  // The two-space indent reaches only the first line of a usage text; its further lines must bring
  // their own. For show, 18 characters of syntax and 5 spaces make 23, so with the indent its
  // description starts after 25 columns, where the continuation lines of the other rows line up.
  for (const auto& command : Commands()) text += "  " + command.usage + "\n";
  text +=
      "\n"
      "A FILE of \"-\" reads standard input, and \"-o -\" writes standard output.\n"
      "Preset lines are written as a single-preset file: 1128 hexadecimal\n"
      "characters and CR LF. Every word after \"--\" is an operand, such as a\n"
      "NAME that starts with '-'.\n"
      "\n"
      "status, pull, push, recall, store, set, measure, align and apply work on\n"
      "the processor, as the program does: over USB while its device is plugged\n"
      "in, else over the serial port; with progress on standard error for the\n"
      "long exchanges.\n"
      "      --port PATH  the serial port to use (else the last in sorted order\n"
      "                   that KORVEL_SERIAL_PORTS, or else the system, lists);\n"
      "                   tcp://HOST:PORT for one served on the network (ser2net)\n"
      "      --usb        over USB only\n"
      "  -v, --verbose    print the log of the link on standard error: each frame\n"
      "                   sent (>) and received (<) in hexadecimal, the port opened\n"
      "                   and closed, each time-out and what it ended, the USB\n"
      "                   history and the files read and written, one a line after\n"
      "                   the seconds since the port opened\n"
      "\n"
      "      --help     display this help and exit\n"
      "      --version  output version information and exit\n"
      "\n"
      "Exit status:\n"
      "  0  success; for diff, the files hold the same settings\n"
      "  1  failure (a damaged or unreadable file, a failed write); for diff, the\n"
      "     files differ\n"
      "  2  wrong usage; for diff, any trouble\n"
      "  3  no port (or it is in use), or the processor did not answer in time\n";
  return text;
}

// Wrong usage, as GNU programs report it.
int UsageFailure(const std::string& reason) {
  // An empty reason leaves only the hint below.
  if (!reason.empty()) PrintError(reason);
  // Written directly, since PrintError would put the program's name in front of the hint.
  std::cerr << "Try 'korvelctl --help' for more information.\n";
  return 2;
}

// Runs one command and turns its outcome into the exit status. Exceptions give only 2 or
// troubleExit here, so the status 3 that the help text lists has to arrive as a value returned by
// run.
int Finish(const std::function<int()>& run, int troubleExit) {
  try {
    const int status = run();
    // Closed inside the try block and before the status is returned, so a write error that shows
    // up only now replaces the command's own status. A diff that found differences would return 1,
    // but ends with 2 when the close fails.
    CloseStandardOutput();
    return status;
  } catch (const UsageError& error) {
    return UsageFailure(error.what());
  } catch (const std::exception& error) {
    PrintError(error.what());
    return troubleExit;
  }
}

// Takes -v and --verbose out of the words before "--", wherever they stand;
// true when there was one.
bool TakeVerbose(Arguments& words) {
  // Without "--" this is the end of the list, and all the words are searched. A word meant as an
  // operand is taken too: "store 3 -v" loses its name, while "store 3 -- -v" keeps it.
  const auto options = std::find(words.begin(), words.end(), kEndOfOptions);
  const auto kept = std::remove_if(words.begin(), options, [](const std::string& word) {
    return word == "-v" || word == "--verbose";
  });
  // Compared before the erase, which invalidates both iterators.
  const bool verbose = kept != options;
  // Closes the gap that remove_if left in front of "--", which itself stays for the later parsing.
  // From -v show -- -v the words show -- -v remain.
  words.erase(kept, options);
  return verbose;
}

}  // namespace

// Settles the options that hold for the whole program first, then looks up the command. The order
// matters: the verbose words must be gone before all[0] can be taken as the command's name.
int main(int argc, char** argv) {
  // Comes before anything that could write a file.
  korvel::FailWritesPastTheFileSizeLimit();
  Arguments all(argv + 1, argv + argc);
  // Done ahead of the command so that its log is printed from the start. It also lets -v stand
  // first, as in "korvelctl -v status".
  if (TakeVerbose(all)) PrintLogOnStandardError();
  // --help and --version count among the options, not among the operands after "--".
  const auto options = std::find(all.begin(), all.end(), kEndOfOptions);
  // The search stops in front of "--", and find returns that same end when the word is absent,
  // hence the comparison with options.
  const auto any = [&](const char* word) {
    return std::find(all.begin(), options, word) != options;
  };
  // Wins over --version and over any command, so "push --help" sends nothing. It runs through
  // Finish so that a failed write of the help text ends with 1 instead of 0; the comma expression
  // supplies the 0, as the write itself returns nothing.
  if (any("--help")) return Finish([] { return WriteStandardOutput(Help()), 0; }, 1);
  if (any("--version")) {
    return Finish([] { return WriteStandardOutput(VersionText("korvelctl")), 0; }, 1);
  }
  // A lone -v ends here as well, because TakeVerbose has emptied the list by now.
  if (all.empty()) return UsageFailure("missing command");
  for (const auto& command : Commands()) {
    // Names must match exactly; abbreviations are not accepted.
    if (all[0] != command.name) continue;
    // Leaves out the command's name but keeps a "--", which the command's own parsing still needs
    // to tell operands from options.
    const Arguments args(all.begin() + 1, all.end());
    return Finish([&] { return command.run(args); }, command.troubleExit);
  }
  // A leading "--" ends up here too, since it is compared like any other first word and is not
  // skipped.
  return UsageFailure("unknown command '" + PrintableText(all[0]) + "'");
}
