/*
 * Parses the measure and align commands into a check and a run step, and lists the sound devices
 * without a session. Words that do not fit are refused while parsing; the check then tests files
 * and devices, and the run sweeps through RunMeasurer and formats the result. For a measure both
 * steps share one request: the check loads the calibration into it, so it has to come before the
 * run. When a sweep fails, the restored mutes are sent before the failure is thrown.
 */
#include "cli/device_commands/measure_commands.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "audio/part_sound_card.h"
#include "cli/kit/output_file.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "measure_exchanges/measurer.h"
#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "model/value_lists.h"

namespace korvel {

namespace {

using namespace std::chrono_literals;

// The options a sweep takes, measure's and align's alike.
const std::vector<std::string> kSweepOptions = {"--input", "--playback", "--level", "--length",
                                                "--averages"};
const std::vector<std::string> kSweepFlags = {"--loud", "--reference", "--keep-others"};

// An option left out gives `otherwise` unchecked. NaN and infinity are refused here because later
// tests rely on plain comparisons: a NaN level would not count as greater than kLoudLevelDb and so
// would pass without --loud.
double NumberOption(const std::string& command, const CommandLine& line, const std::string& option,
                    double otherwise) {
  const auto word = line.Value(option);
  if (!word) return otherwise;
  const auto number = ParseDecimal(*word);
  if (!number || !std::isfinite(*number)) {
    throw UsageError(command + ": " + option + " takes a number, not '" + PrintableText(*word) +
                     "'");
  }
  return *number;
}

// The sweep, the devices and the takes of a measure or an align.
MeasureRequest SweepRequest(const std::string& command, const CommandLine& line) {
  MeasureRequest request;
  request.devices.captureId = line.Value("--input").value_or("");
  request.devices.playbackId = line.Value("--playback").value_or("");
  // The second capture channel is the reference. ParseAlign's run step reads this count back to
  // decide whether its table needs the note about the sound card's delay.
  request.devices.captureChannels = line.Flag("--reference") ? 2 : 1;
  request.alone = !line.Flag("--keep-others");
  request.sweep.levelDb = NumberOption(command, line, "--level", request.sweep.levelDb);
  request.sweep.seconds = NumberOption(command, line, "--length", request.sweep.seconds);
  const double averages = NumberOption(command, line, "--averages", 1);
  // Whole and in range, so the cast below loses nothing: 2.5 fails the floor test, 0 and 9 fail
  // the range.
  if (averages != std::floor(averages) || averages < 1 || averages > 8) {
    throw UsageError(command + ": --averages is a whole number of sweeps 1..8");
  }
  request.averages = static_cast<int>(averages);
  // The command line's form of the window's question.
  if (request.sweep.levelDb > kLoudLevelDb && !line.Flag("--loud")) {
    throw UsageError(command + ": a sweep above " + std::to_string(std::lround(kLoudLevelDb)) +
                     " dBFS can harm speakers and ears; --loud plays it");
  }
  // The loud test comes first, so a sweep that is too loud without --loud gets that message,
  // whatever the plan check would say. A level of exactly kLoudLevelDb needs no flag.
  if (auto plan = CheckSweepPlan(request.sweep); !plan) {
    throw UsageError(command + ": " + plan.failure().reason);
  }
  return request;
}

// Matches the word exactly, so 12 is taken and 1/12 is refused. Without the option the result is
// Smoothing::None. The message names measure because only ParseMeasure calls this.
Smoothing SmoothingOption(const CommandLine& line) {
  const std::string word = line.Value("--smoothing").value_or("none");
  const std::pair<const char*, Smoothing> kinds[] = {{"none", Smoothing::None},
                                                     {"12", Smoothing::Twelfth},
                                                     {"6", Smoothing::Sixth},
                                                     {"3", Smoothing::Third}};
  for (const auto& [name, smoothing] : kinds) {
    if (word == name) return smoothing;
  }
  throw UsageError("measure: --smoothing is none, 12, 6 or 3 (1/N octave), not '" +
                   PrintableText(word) + "'");
}

// The devices named are there, said before the processor is reached.
void CheckSoundDevices(const StreamSettings& devices) {
  // An empty device list fails even when no device was named, since a sweep needs one in any case.
  PartSoundCard card;
  auto listed = card.Devices();
  if (!listed) throw DeviceFailure(listed.failure().reason, kExitFailed);
  if (listed->empty()) throw DeviceFailure("No sound device was found.", kExitFailed);
  for (const std::string* id : {&devices.captureId, &devices.playbackId}) {
    // An empty id means the option was not given, so there is no name to look up.
    if (id->empty()) continue;
    if (std::none_of(listed->begin(), listed->end(),
                     [&](const SoundDevice& device) { return device.id == *id; })) {
      throw DeviceFailure(
          "No sound device \"" + PrintableText(*id) + "\": korvelctl measure --devices lists them.",
          kExitFailed);
    }
  }
}

// The failure's code is read as a MeasureFailure, so only failures that come from the measurer
// belong here. The two link failures give kExitNoProcessor, the others kExitFailed.
int ExitStatusOf(const Failure& failure) {
  const auto code = static_cast<MeasureFailure>(failure.code);
  return code == MeasureFailure::NotLinked || code == MeasureFailure::LinkLost ? kExitNoProcessor
                                                                               : kExitFailed;
}

// Long enough for every sweep and its tail, and the mutes sent between.
Milliseconds RunLimit(const MeasureRequest& request, std::size_t outputs) {
  // Each sweep gets 2 s on top of its length, and the whole run 30 s more. Sweeps of 2 s, averaged
  // 3 times over 4 outputs, give (2 + 2) x 3 x 4 + 30 = 78 s, or 78000 ms.
  const double seconds = (request.sweep.seconds + 2) * request.averages * outputs + 30;
  return Milliseconds(static_cast<long long>(seconds * 1000));
}

// The outputs a failed sweep muted are unmuted on the processor before the
// command ends, as its words say: sent, and the processor has answered after
// them (so they are not left in the port's buffer).
void SendRestoredMutes(DeviceSession& session) {
  if (!session.link().linkReady()) return;
  try {
    session.AwaitSent();
    // The count is read only after AwaitSent has returned. Read earlier, it could be passed by an
    // answer that came before the last mute went out.
    const long long before = session.link().dispatchCount();
    session.Run([] {}, [&] { return session.link().dispatchCount() > before; }, 4s, {});
  } catch (const DeviceFailure&) {
    // The measure's own failure says more.
  }
}

// Runs one of the measurer's exchanges on the session until it reports;
// `then` gets its result while the measurer is there.
template <class T>
T RunMeasurer(DeviceSession& session, const MeasureRequest& request, std::size_t outputs,
              const std::string& label,
              const std::function<void(Measurer&, std::function<void(Result<T>)>)>& start,
              const std::function<void(Measurer&, const T&)>& then = {}) {
  // The card is declared before the measurer that is built on it, so it is destroyed after it.
  PartSoundCard card;
  Measurer measurer(session.link(), session.editing().editor(), card, session.link().clock());
  // Stays empty until the measurer reports. The wait tests only that a result is there, so a
  // failed result ends it as well as a good one.
  std::optional<Result<T>> outcome;
  session.console().LabelProgress(label);
  session.RunToItsEnd(
      [&] { start(measurer, [&](Result<T> result) { outcome = std::move(result); }); },
      [&] { return outcome.has_value(); }, RunLimit(request, outputs));
  // The optional holds a value here, as RunToItsEnd throws when its condition is not met; this
  // tests the Result inside it. The mutes go out before the throw, while the session is still
  // linked.
  if (!*outcome) {
    SendRestoredMutes(session);
    throw DeviceFailure(outcome->failure().reason, ExitStatusOf(outcome->failure()));
  }
  // Has to run before the return, which destroys the measurer; align applies its delays through it
  // here. A failed exchange never gets this far.
  if (then) then(measurer, **outcome);
  return std::move(**outcome);
}

// Keeps trailing zeros, so that 2.5 with three decimals gives 2.500 and the table's decimal points
// line up.
std::string Fixed(double value, int decimals) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(decimals);
  out << value;
  return out.str();
}

// The numbers passed to column are the positions where the header's titles end: 18, 30, 40 and 51.
// A change to the header's wording or spacing needs the same change there.
std::string AlignTable(const std::vector<DelayProposal>& proposals) {
  std::string out = "Output  Arrival ms  Distance m  Delay ms  Change ms\n";
  for (const DelayProposal& p : proposals) {
    const double change = (p.proposedSteps - p.currentSteps) * kDelayStepMs;
    std::string row = std::string(ChannelNames[p.channel]);
    // Pads on the left so that the value ends at `end`. A five-letter name and 3.125 with an end
    // of 18 get 18 - 5 - 5 = 8 spaces. Comparing the sum first keeps the unsigned subtraction from
    // wrapping; a value too long for its column gets one space.
    const auto column = [&row](const std::string& value, std::size_t end) {
      row +=
          std::string(end > row.size() + value.size() ? end - row.size() - value.size() : 1, ' ') +
          value;
    };
    column(Fixed(p.arrivalMs, 3), 18);
    column(Fixed(p.distanceM, 3), 30);
    column(Fixed(p.proposedSteps * kDelayStepMs, 3), 40);
    // A rise gets a plus sign; a fall brings its own minus, and no change has no sign.
    column((change > 0 ? "+" : "") + Fixed(change, 3), 51);
    out += row + (p.clamped ? "  (the processor's longest delay)" : "") + "\n";
  }
  return out;
}

}  // namespace

// Refuses what the words alone can show, then builds the two steps. The sweep options are parsed
// after --output and -o, so a missing one of those is reported first.
DeviceCommand ParseMeasure(const Arguments& args) {
  std::vector<std::string> values = kSweepOptions;
  values.insert(values.end(), {"--output", "--calibration", "--smoothing", "-o", "--port"});
  std::vector<std::string> flags = kSweepFlags;
  flags.push_back("--usb");
  const CommandLine line = ParseCommandLine("measure", args, {}, values, flags);
  const auto output = line.Value("--output");
  if (!output) throw UsageError("measure: --output NAME missing (Out 1 .. Out 4)");
  const int channel = ChannelNamed(*output);
  // The result of ChannelNamed is not tested by itself, so this one test decides for input
  // channels and for names that match no output.
  if (!IsOutputChannel(channel)) throw UsageError("measure: --output is Out 1 .. Out 4");
  const auto path = line.Value("-o");
  if (!path) throw UsageError("measure: -o FILE missing");
  MeasureRequest request = SweepRequest("measure", line);
  request.channel = channel;
  request.smoothing = SmoothingOption(line);
  request.calibrationFile = line.Value("--calibration").value_or("");
  DeviceOptions options{line.Value("--port").value_or(""), line.Flag("--usb")};

  // Both lambdas hold this pointer, and copies of them share the one request. With a copy each,
  // the run step would not see the calibration that the check step loads.
  const auto shared = std::make_shared<MeasureRequest>(std::move(request));
  const auto check = [shared, path = *path](DeviceSession&) {
    if (!shared->calibrationFile.empty()) {
      try {
        // Stops -o from naming the calibration file, which the export would otherwise overwrite.
        // The error is rethrown as a DeviceFailure so that it carries an exit status.
        RefuseInputAsOutput(path, {shared->calibrationFile});
      } catch (const std::runtime_error& refused) {
        throw DeviceFailure(refused.what(), kExitFailed);
      }
      // The read is limited to kCalibrationFileMaxBytes. A read failure's reason is passed on
      // alone, while a parse failure gets the file's name in front.
      auto text = ReadInput(shared->calibrationFile, kCalibrationFileMaxBytes);
      if (!text) throw DeviceFailure(text.failure().reason, kExitFailed);
      auto calibration = ParseCalibration(*text);
      if (!calibration) {
        throw DeviceFailure(
            InputName(shared->calibrationFile) + ": " + calibration.failure().reason, kExitFailed);
      }
      shared->calibration = std::move(*calibration);
    }
    // Standard output has no folder or file to check.
    if (path != kStandardOutputName) CheckFileToWrite(path);
    CheckSoundDevices(shared->devices);
  };
  DeviceCommand command{
      options, check, [shared, path = *path](DeviceSession& session) {
        const MeasureResult result = RunMeasurer<MeasureResult>(
            session, *shared, 1, "measure",
            [&](Measurer& measurer, auto done) { measurer.Measure(*shared, std::move(done)); });
        // Saving comes after the sweep, so it can still fail although the check passed; that ends
        // the command with kExitFailed.
        try {
          SaveOutputFile(path, QByteArray::fromStdString(result.exportText));
        } catch (const std::runtime_error& failure) {
          throw DeviceFailure(failure.what(), kExitFailed);
        }
        // Milliseconds times metres per second, divided by 1000, gives metres: at 340 m/s an
        // arrival of 10 ms would be 3.4 m.
        const std::string summary = std::string(ChannelNames[result.channel]) + ": arrival " +
                                    Fixed(result.arrivalMs, 3) + " ms (" +
                                    Fixed(result.arrivalMs * kSpeedOfSoundMps / 1000, 3) + " m)\n";
        // With a file the summary is the command's output. Otherwise it goes to PrintError without
        // its newline, and the empty string returned keeps other text out of the export.
        if (path != kStandardOutputName) return summary;
        // The measurement takes standard output.
        PrintError(summary.substr(0, summary.size() - 1));
        return std::string();
      }};
  command.edits = true;
  return command;
}

// The request is final once parsed, so the steps hold copies and share nothing, unlike measure's.
DeviceCommand ParseAlign(const Arguments& args) {
  std::vector<std::string> values = kSweepOptions;
  values.insert(values.end(), {"--outputs", "--port"});
  std::vector<std::string> flags = kSweepFlags;
  flags.insert(flags.end(), {"--apply", "--usb"});
  const CommandLine line = ParseCommandLine("align", args, {}, values, flags);
  const MeasureRequest request = SweepRequest("align", line);
  std::vector<int> named;
  if (const auto list = line.Value("--outputs")) {
    std::stringstream words(*list);
    // Splits at commas only, so a space after a comma becomes part of the name. One comma at the
    // end adds no name, and an empty list counts as no list.
    for (std::string name; std::getline(words, name, ',');) {
      const int channel = ChannelNamed(name);
      if (!IsOutputChannel(channel)) throw UsageError("align: --outputs names Out 1 .. Out 4");
      // Keeps the order given and drops repeats, so "Out 1,Out 1" is one output and the run step
      // refuses it.
      if (std::find(named.begin(), named.end(), channel) == named.end()) named.push_back(channel);
    }
  }
  const bool apply = line.Flag("--apply");
  DeviceOptions options{line.Value("--port").value_or(""), line.Flag("--usb")};
  const auto check = [devices = request.devices](DeviceSession&) { CheckSoundDevices(devices); };
  DeviceCommand command{
      options, check, [request, named, apply](DeviceSession& session) {
        // Without a list: the outputs that sound, as the processor holds them.
        std::vector<int> outputs = named;
        // This has to wait for the run step, because the mutes are known only once the settings
        // have been read. Outputs named in the list are taken without looking at their mutes.
        for (int c = kInputCount; named.empty() && c < kChannelCount; ++c) {
          if (session.settings().mute[c] == 0) outputs.push_back(c);
        }
        // Delays align outputs with one another, so a single one has nothing to be compared with.
        if (outputs.size() < 2) {
          throw DeviceFailure(
              "align: two outputs or more are needed; " +
                  std::string(named.empty() ? "the others are muted" : "--outputs names one"),
              kExitFailed);
        }
        using Proposals = std::vector<DelayProposal>;
        // The number of outputs lengthens the time limit, as each one is swept in turn.
        const Proposals proposals = RunMeasurer<Proposals>(
            session, request, outputs.size(), "align",
            [&](Measurer& measurer, auto done) {
              measurer.Align(outputs, request, std::move(done));
            },
            [apply](Measurer& measurer, const Proposals& found) {
              if (apply) measurer.ApplyDelays(found);
            });
        std::string out = AlignTable(proposals);
        if (request.devices.captureChannels < 2) {
          out +=
              "The arrivals hold the sound card's own delay (no --reference): only their "
              "differences count.\n";
        }
        return out + (apply ? "The delays were applied.\n" : "");
      }};
  command.edits = true;
  return command;
}

// Returns its exit status itself and needs no processor. An empty list is no failure here, unlike
// in CheckSoundDevices: the text form says so, the JSON form prints an empty array, and both
// return 0.
int ListSoundDevices(const Arguments& args) {
  const CommandLine line = ParseCommandLine("measure", args, {}, {}, {"--devices", "--json"});
  PartSoundCard card;
  auto devices = card.Devices();
  if (!devices) {
    PrintError(devices.failure().reason);
    return kExitFailed;
  }
  if (line.Flag("--json")) {
    // The ordered form keeps the keys in the order written below; the plain json type would sort
    // them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const SoundDevice& d : *devices) {
      out.push_back({{"id", PrintableText(d.id)},
                     {"name", PrintableText(d.name)},
                     {"inputs", d.inputChannels},
                     {"outputs", d.outputChannels},
                     {"defaultInput", d.defaultInput},
                     {"defaultOutput", d.defaultOutput}});
    }
    WriteStandardOutput(out.dump(2) + "\n");
    return 0;
  }
  std::string out = devices->empty() ? "No sound device was found.\n" : "";
  for (const SoundDevice& d : *devices) {
    std::string defaults;
    if (d.defaultInput) defaults += ", the default input";
    if (d.defaultOutput) defaults += ", the default output";
    // The name is left out when it only repeats the id. A device that is the default both ways
    // gets both notes, one after the other.
    const std::string name = d.name == d.id ? "" : "  " + PrintableText(d.name);
    out += PrintableText(d.id) + name + "  (" + std::to_string(d.inputChannels) + " in, " +
           std::to_string(d.outputChannels) + " out" + defaults + ")\n";
  }
  WriteStandardOutput(out);
  return 0;
}

}  // namespace korvel
