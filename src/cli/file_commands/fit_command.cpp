/*
 * Fits the equalizer bands of one channel to measurement files and saves the result as a preset.
 * Fit turns the options into a FitRequest and has it checked before it reads a file. FitChannel
 * then computes the bands, ApplyChannelFit puts them into the settings, and the encoded settings
 * are saved. The report comes last, as text or JSON, and both forms take their band values from
 * ValuesOf.
 */
#include "cli/file_commands/fit_command.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/kit/output_file.h"
#include "cli/kit/preset_input.h"
#include "cli/kit/standard_output.h"
#include "fitting/channel_fit.h"
#include "fitting/fit_limits.h"
#include "measurements/measurement_file.h"
#include "model/decimal_text.h"
#include "model/settings_image.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "presets/preset_file.h"

namespace korvel {

namespace {

// The option's name is passed along just for the message. Text that does not parse is a usage
// error, not a zero.
double Number(const std::string& option, const std::string& text) {
  const auto value = ParseDecimal(text);
  if (!value) throw UsageError("fit: " + option + " takes a number, not '" + text + "'");
  return *value;
}

// "20-20000" (Hz).
FrequencyRange RangeOf(const std::string& text) {
  // The search starts at the second character, so a leading minus sign is not taken for the
  // separator. "20-20000" splits at index 2 into 20 and 20000. Just the form is checked here; the
  // values go on to CheckFitLimits with the rest of the request.
  const std::size_t dash = text.find('-', 1);
  const auto low = dash == std::string::npos ? std::nullopt : ParseDecimal(text.substr(0, dash));
  const auto high = dash == std::string::npos ? std::nullopt : ParseDecimal(text.substr(dash + 1));
  if (!low || !high) throw UsageError("fit: --range takes LO-HI in Hz, such as 20-20000");
  return {*low, *high};
}

// "1-8", "1,3,5", "2-4", "1,3-5".
std::array<bool, kBandsPerChannel> BandsOf(const std::string& text) {
  std::array<bool, kBandsPerChannel> free{};
  const auto refuse = [&] {
    throw UsageError("fit: --bands takes band numbers 1 to 8, such as 1-8, 1,3,5 or 2-4, not '" +
                     text + "'");
  };
  const auto bandNumber = [&](const std::string& word) {
    // An empty word or one longer than a digit is refused, and refuse throws, so the return below
    // sees a single digit: "1" gives 0 and "8" gives 7.
    if (word.size() != 1 || word[0] < '1' || word[0] > '8') refuse();
    return word[0] - '1';
  };
  std::size_t start = 0;
  // The comparison includes the size, so empty text or a trailing comma leads to one more round
  // with an empty item, which bandNumber refuses. "1,3-5" frees band index 0, then 2 to 4; start
  // becomes 6, past the size of 5, and the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    const std::size_t dash = item.find('-');
    // Without a dash, substr takes the whole item, and the single band serves as both ends of the
    // range.
    const int first = bandNumber(item.substr(0, dash));
    const int last = dash == std::string::npos ? first : bandNumber(item.substr(dash + 1));
    if (last < first) refuse();
    for (int band = first; band <= last; ++band) free[band] = true;
    start = comma + 1;
  }
  return free;
}

Measurement MeasurementFrom(const std::string& path) {
  const auto measurement =
      ParseMeasurement(ValueOrThrow(ReadInput(path, kMeasurementFileMaxBytes)));
  // The parser's reason is prefixed with the input's name, since several files can be given and
  // the reason alone would not tell which one failed.
  if (!measurement) throw std::runtime_error(InputName(path) + ": " + measurement.failure().reason);
  return *measurement;
}

// A fitted band in the units the reports show, with its number counted from 1.
struct BandValues {
  int number;
  std::string type;
  double freqHz, gainDb, q;
};

// The fit holds table indices, not values, so the reports show exactly the steps the tables offer.
BandValues ValuesOf(const FittedBand& band) {
  return {band.band + 1, std::string(BandTypeNames[band.value.type]),
          FrequencyTable[band.value.freqIndex], EqGainTable[band.value.gainIndex],
          QTable[band.value.qIndex]};
}

std::string Hundredths(double value) {
  char text[32];
  // snprintf is given the buffer size, so a very long number is cut short instead of running past
  // the end.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Report(const ChannelFit& fit) {
  std::string out = std::string(ChannelNames[fit.channel]) + ", " +
                    FormatOneDecimal(fit.range.low) + " Hz to " + FormatOneDecimal(fit.range.high) +
                    " Hz: error " + Hundredths(fit.rmsBeforeDb) + " dB before, " +
                    Hundredths(fit.rmsAfterDb) + " dB after\n";
  for (const FittedBand& band : fit.bands) {
    const BandValues v = ValuesOf(band);
    out += "band " + std::to_string(v.number) + ": " + v.type + " " + FormatOneDecimal(v.freqHz) +
           " Hz, " + FormatOneDecimal(v.gainDb) + " dB, Q " + FormatOneDecimal(v.q) + "\n";
  }
  return out;
}

// Numbers go out unrounded here, while the text report rounds them. The time taken appears in this
// form alone, and the two limits of the range become a JSON array.
std::string JsonReport(const ChannelFit& fit, double seconds) {
  nlohmann::json bands = nlohmann::json::array();
  for (const FittedBand& band : fit.bands) {
    const BandValues v = ValuesOf(band);
    bands.push_back({{"band", v.number},
                     {"type", v.type},
                     {"freqHz", v.freqHz},
                     {"gainDb", v.gainDb},
                     {"q", v.q}});
  }
  const nlohmann::json report = {{"channel", ChannelNames[fit.channel]},
                                 {"range", {fit.range.low, fit.range.high}},
                                 {"rmsBeforeDb", fit.rmsBeforeDb},
                                 {"rmsAfterDb", fit.rmsAfterDb},
                                 {"bands", bands},
                                 {"seconds", seconds}};
  return report.dump(2) + "\n";
}

}  // namespace

int Fit(const Arguments& args) {
  const CommandLine line = ParseCommandLine(
      "fit", args, {"MEASUREMENT..."},
      {"--channel", "--target", "--range", "--max-boost", "--max-q", "--bands", "--into", "-o"},
      {"--shelves", "--json"});
  const auto channelName = line.Value("--channel");
  const auto output = line.Value("-o");
  if (!channelName) throw UsageError("fit: --channel NAME missing");
  if (!output) throw UsageError("fit: -o OUT missing");

  // Options that were not given leave the request's own defaults in place.
  FitRequest request;
  request.channel = ChannelNamed(*channelName);
  if (const auto text = line.Value("--range")) {
    const FrequencyRange range = RangeOf(*text);
    request.low = range.low;
    request.high = range.high;
  }
  if (const auto boost = line.Value("--max-boost")) {
    request.limits.maxBoostDb = Number("--max-boost", *boost);
  }
  if (const auto q = line.Value("--max-q")) request.limits.maxQ = Number("--max-q", *q);
  if (const auto bands = line.Value("--bands")) request.freeBands = BandsOf(*bands);
  request.limits.shelves = line.Flag("--shelves");
  // Runs before the files are read, so a bad option is reported without using up standard input.
  if (auto limits = CheckFitLimits(request); !limits) {
    throw UsageError("fit: " + limits.failure().reason);
  }

  // Collects the measurements, the target and the preset to start from, because the two checks
  // below concern the inputs as a whole.
  std::vector<std::string> inputs = line.operands;
  if (const auto target = line.Value("--target")) inputs.push_back(*target);
  if (const auto into = line.Value("--into")) inputs.push_back(*into);
  // "-" stands for standard input, which can be read to its end once; a second input of that name
  // would find nothing left.
  if (std::count(inputs.begin(), inputs.end(), "-") > 1) {
    throw UsageError("fit: only one of the inputs can be \"-\"");
  }
  RefuseInputAsOutput(*output, inputs);

  for (const std::string& path : line.operands) request.positions.push_back(MeasurementFrom(path));
  if (const auto target = line.Value("--target")) request.target = MeasurementFrom(*target);
  // Without --into the fit starts from default-constructed settings; with it, from the settings of
  // that preset.
  DspSettings settings;
  if (const auto into = line.Value("--into")) {
    settings = ValueOrThrow(SettingsFromSinglePresetFile(ValueOrThrow(ReadInput(*into))));
  }

  // A steady clock does not jump when the system time is changed. The measured span covers
  // FitChannel alone, not reading or saving.
  const auto started = std::chrono::steady_clock::now();
  const auto fit = FitChannel(request, settings);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  if (!fit) throw std::runtime_error("fit: " + fit.failure().reason);
  // Must come before the settings are encoded, or the saved preset would lack the fitted bands.
  ApplyChannelFit(*fit, settings);

  const std::string file = FormatPresetFile({EncodeSettingsImage(settings)});
  // The length is passed explicitly, so a zero byte would not end the data early. Saving comes
  // before the report, so a save that throws leaves no report of success behind.
  SaveOutputFile(*output, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
  const std::string report = line.Flag("--json") ? JsonReport(*fit, took.count()) : Report(*fit);
  // The preset may take standard output ("-o - | korvelctl push -").
  if (*output == kStandardOutputName) {
    std::cerr << report;
  } else {
    WriteStandardOutput(report);
  }
  return 0;
}

}  // namespace korvel
