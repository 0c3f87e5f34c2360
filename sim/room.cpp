/*
 * Reads a room from JSON and then runs the outputs' sound through it. LoadRoom bounds the file's
 * size and hands the text to ParseRoom, which has ReadOutput fill one RoomOutput for each named
 * key, turning filter lines into biquad sections through FilterSections. The first fault ends the
 * reading, and its place is put in front of the reason on the way up. RoomSound takes the finished
 * Room once, in its constructor; Process then only runs the filters and delays set up there.
 */
#include "sim/room.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "eq/band_filter.h"
#include "eq/crossover_filter.h"
#include "filter_files/filter_import.h"
#include "filter_files/filter_line.h"
#include "model/decimal_text.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "sim/half_band.h"

namespace korvel::sim {

namespace {

using nlohmann::json;

// Beyond these a design is no longer a filter at 96 kHz (the corner past half
// the rate) or no longer a driver.
constexpr double kMinFrequency = 1;
constexpr double kMaxFrequency = 40000;
constexpr double kMaxGainDb = 30;
constexpr double kMinQ = 0.05;
constexpr double kMaxQ = 100;

Failure Fault(const std::string& where, const std::string& what) {
  return Failure{0, where + ": " + what};
}

int OutputOf(std::string_view name) {
  for (int o = 0; o < kOutputCount; ++o) {
    if (ChannelNames[OutputToChannel(o)] == name) return o;
  }
  return -1;
}

// A value the filter line holds, inside [low, high].
Result<double> Value(const std::optional<std::string>& text, double low, double high,
                     const std::string& what) {
  // An absent text counts as 0, which the gain range admits. A text that is present must already
  // be known to parse, because the parsed result is dereferenced straight away.
  const double value = text ? *ParseDecimal(*text) : 0;
  if (value < low || value > high) {
    return Failure{0, what + " " + *text + " is outside " + ShortestDecimal(low) + " .. " +
                          ShortestDecimal(high)};
  }
  return value;
}

// One filter line as its sections; none for a filter that is off.
Result<std::vector<BiquadSection>> FilterSections(const std::string& line, Room& room,
                                                  const std::string& where) {
  const std::optional<FileFilter> filter = ReadFilterSettings(line);
  if (!filter) return Fault(where, "not a filter line");
  const FilterKind kind = ClassifyFilter(*filter);
  if (kind.role == FilterRole::Damaged) return Fault(where, kind.why);
  if (kind.role == FilterRole::Skipped) {
    // An off filter or one of type "None" gives no sections and no fault, so such lines may stay
    // in a room file. Another skipped type is refused, or the room would silently sound different
    // from what was written.
    if (!filter->on || filter->type == "None") return std::vector<BiquadSection>{};
    return Fault(where, PrintableText(filter->type) + " is no filter a room can run");
  }
  // A reason given for a filter that is still usable becomes a note for the caller and does not
  // stop the reading.
  if (!kind.why.empty()) room.notes.push_back(where + ": " + kind.why);
  const auto frequency = Value(filter->frequency, kMinFrequency, kMaxFrequency, "frequency");
  if (!frequency) return Fault(where, frequency.failure().reason);
  if (kind.role != FilterRole::Band) {
    const CrossoverPass pass =
        kind.role == FilterRole::HighPass ? CrossoverPass::HighPass : CrossoverPass::LowPass;
    // A pass filter line supplies only its direction and corner; the type is kButterworth12 for
    // each of them.
    const CrossoverSections sections = CrossoverFilterAt(pass, kButterworth12, *frequency);
    return std::vector<BiquadSection>(sections.begin(), sections.end());
  }
  const auto gain = Value(filter->gain, -kMaxGainDb, kMaxGainDb, "gain");
  if (!gain) return Fault(where, gain.failure().reason);
  // Only a peaking band takes its Q from the line. Other band types are designed with 1, and a Q
  // written on them is not checked against the range.
  double q = 1;
  if (kind.bandType == kPeakingBand) {
    const auto peakQ = Value(filter->q, kMinQ, kMaxQ, "Q");
    if (!peakQ) return Fault(where, peakQ.failure().reason);
    q = *peakQ;
  }
  return std::vector<BiquadSection>{BandSection(kind.bandType, *frequency, *gain, q)};
}

Result<> ReadOutput(const std::string& name, const json& value, Room& room) {
  const int o = OutputOf(name);
  if (o < 0) return Fault(PrintableText(name), "no such output (Out 1 .. Out 4)");
  if (!value.is_object()) return Fault(name, "not an object");
  RoomOutput& output = room.outputs[o];
  // Being named is enough: "Out 1": {} gives a loudspeaker with no delay and no filters.
  output.heard = true;
  for (const auto& [key, field] : value.items()) {
    const std::string where = name + ": " + PrintableText(key);
    if (key == "delayMs") {
      // The type is tested before the value is fetched, because ParseRoom catches JSON exceptions
      // only around the parse itself.
      if (!field.is_number() || !(field.get<double>() >= 0) ||
          field.get<double>() > kRoomMaxDelayMs) {
        return Fault(where, "not a number of ms from 0 to " + ShortestDecimal(kRoomMaxDelayMs));
      }
      output.delayMs = field.get<double>();
    } else if (key == "filters") {
      if (!field.is_array()) return Fault(where, "not a list of filter lines");
      for (std::size_t i = 0; i < field.size(); ++i) {
        // Counted from 1 for the reader: the second line of Out 1 is reported as "Out 1: filters
        // 2".
        const std::string at = where + " " + std::to_string(i + 1);
        if (!field[i].is_string()) return Fault(at, "not a filter line in quotes");
        auto sections =
            FilterSections(field[i].get<std::string>(), room,
                           at + " (\"" + PrintableText(field[i].get<std::string>()) + "\")");
        if (!sections) return sections.failure();
        for (const BiquadSection& s : *sections) {
          // Sections that change nothing are left out, so they do not count towards
          // kRoomMaxFilters.
          if (!s.IsUnity()) output.filters.push_back(s);
        }
      }
      // Counts sections, not lines, as a crossover line can add more than one. The bound is what
      // one FilterChain holds, and RoomSound designs the whole list into one chain.
      if (output.filters.size() > kRoomMaxFilters) {
        return Fault(where, "more than " + std::to_string(kRoomMaxFilters) + " filters");
      }
    } else {
      return Fault(where, "unknown key (delayMs, filters)");
    }
  }
  return {};
}

}  // namespace

Room StraightRoom() {
  Room room;
  // A default output is unheard, so without this the sum would be silence.
  for (RoomOutput& output : room.outputs) output.heard = true;
  return room;
}

Result<Room> ParseRoom(std::string_view text) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    // "[json.exception.parse_error.101] parse error at line 2, column 5: ...", or a
    // number beyond a double's range ("[json.exception.out_of_range.406] ...").
    const std::string what = error.what();
    // Drops the bracketed exception id: the message proper starts two characters after the "]". A
    // text without that mark is kept whole.
    const std::size_t start = what.find("] ");
    return Failure{0, PrintableText(start == std::string::npos ? what : what.substr(start + 2))};
  }
  if (!document.is_object())
    return Failure{0, "a room is an object of outputs, {\"Out 1\": {...}}"};
  Room room;
  // The JSON object hands out its keys sorted, so of several faults the one reported is the first
  // by output name, not by place in the text. An empty object passes and leaves the outputs
  // unheard.
  for (const auto& [name, value] : document.items()) {
    if (auto read = ReadOutput(name, value, room); !read) return read.failure();
  }
  return room;
}

Result<Room> LoadRoom(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return Failure{0, PrintableText(path) + ": " +
                          (error ? error.message() : std::string("not a regular file"))};
  }
  std::ifstream file(path, std::ios::binary);
  // One byte more than the limit: a file of 65537 bytes or more fills the buffer and is refused by
  // size below, without being read to its end.
  std::string text(kRoomFileMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets both fail and end of file, which is the normal case; a
  // failure without end of file is a read error.
  if (file.bad() || (!file && !file.eof())) {
    return Failure{0, PrintableText(path) + ": cannot be read"};
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kRoomFileMaxBytes) {
    return Failure{0, PrintableText(path) + ": larger than " +
                          std::to_string(kRoomFileMaxBytes / 1024) + " kB; not a room"};
  }
  auto room = ParseRoom(text);
  if (!room) return Failure{0, PrintableText(path) + ": " + room.failure().reason};
  return room;
}

RoomSound::RoomSound(const Room& room) {
  for (int o = 0; o < kOutputCount; ++o) {
    const RoomOutput& output = room.outputs[o];
    Speaker& speaker = speakers_[o];
    speaker.heard = output.heard;
    speaker.filters.Design(output.filters);
    // At 96 kHz a delay of 2.5 ms is 240 samples; a value between samples goes to the nearest one.
    const auto samples =
        static_cast<std::size_t>(std::lround(output.delayMs * kProcessorRate / 1000));
    speaker.delay = DelayLine(samples);
    speaker.delay.SetDelay(samples);
  }
}

void RoomSound::Process(const std::array<std::span<double>, kOutputCount>& outputs,
                        std::span<double> sum) {
  std::fill(sum.begin(), sum.end(), 0.0);
  for (int o = 0; o < kOutputCount; ++o) {
    Speaker& speaker = speakers_[o];
    // An unheard output is neither filtered nor added; with none heard, the sum stays at the zeros
    // filled in above.
    if (!speaker.heard) continue;
    speaker.filters.Process(outputs[o]);
    speaker.filters.FlushTiny();
    speaker.delay.Process(outputs[o]);
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += outputs[o][k];
  }
}

}  // namespace korvel::sim
