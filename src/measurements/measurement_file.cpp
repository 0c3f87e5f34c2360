#include "measurements/measurement_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/text_lines.h"

namespace korvel {

namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// A UTF-16 text after its byte-order mark (what Windows programs save as
// "Unicode"), as 8-bit text: a character below 256 as its byte, any other
// as '?', which no data line holds. An odd last byte is no character.
std::string FromUtf16(std::string_view text, bool littleEndian) {
  std::string narrow;
  narrow.reserve(text.size() / 2);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const unsigned first = static_cast<unsigned char>(text[i]);
    const unsigned second = static_cast<unsigned char>(text[i + 1]);
    const unsigned unit = littleEndian ? first | second << 8 : first << 8 | second;
    narrow += unit < 0x100 ? static_cast<char>(unit) : '?';
  }
  return narrow;
}

constexpr std::string_view kOtherSeparators = " \t;";

// A number as written, with a decimal comma where `comma` says so.
std::optional<double> Number(std::string_view field, bool decimalComma) {
  std::array<char, 64> text{};
  if (field.starts_with('+')) field.remove_prefix(1);
  if (field.empty() || field.size() >= text.size()) return std::nullopt;
  for (std::size_t i = 0; i < field.size(); ++i) {
    text[i] = decimalComma && field[i] == ',' ? '.' : field[i];
  }
  double value = 0;
  const char* end = text.data() + field.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The first two columns of a data line: frequency and level. A line with
// blanks, tabs or semicolons between its columns reads a comma as the
// decimal point, unless the comma stands beside such a separator ("20.5, -3");
// a line with commas alone between them is separated by the commas.
std::optional<std::array<double, 2>> ReadPoint(std::string_view line) {
  const bool otherSeparators = line.find_first_of(kOtherSeparators) != std::string_view::npos;
  const std::string_view separators = otherSeparators ? kOtherSeparators : ",";
  std::array<double, 2> point{};
  std::size_t columns = 0;
  for (std::size_t start = 0; start < line.size();) {
    const std::size_t end = std::min(line.find_first_of(separators, start), line.size());
    std::string_view field = line.substr(start, end - start);
    start = end + 1;
    // A comma beside a blank is a separator too.
    if (otherSeparators) {
      while (field.starts_with(',')) field.remove_prefix(1);
      while (field.ends_with(',')) field.remove_suffix(1);
    }
    if (field.empty()) {
      if (otherSeparators) continue;  // runs of blanks
      return std::nullopt;            // ",," in comma-separated columns
    }
    const auto value = Number(field, otherSeparators);
    if (!value) return std::nullopt;
    if (columns < point.size()) point[columns] = *value;
    ++columns;
  }
  if (columns < 2) return std::nullopt;
  return point;
}

Result<Measurement> ParseEightBitText(std::string_view text) {
  Measurement measurement;
  TextLines lines(text);
  while (const auto next = lines.Next()) {
    const std::string_view line = TrimmedLine(*next);
    const int number = lines.number();
    if (line.empty() || line.starts_with('*')) continue;
    const auto point = ReadPoint(line);
    if (!point) {
      return LineFailure(number, "not a comment and not frequency and level:", line);
    }
    const auto [frequency, level] = *point;
    if (!(frequency > 0)) return LineFailure(number, "the frequency is not above 0 Hz");
    if (!measurement.frequencies.empty() && !(frequency > measurement.frequencies.back())) {
      return LineFailure(number, "the frequency does not rise above the line before's");
    }
    measurement.frequencies.push_back(frequency);
    measurement.levels.push_back(level);
  }
  if (measurement.frequencies.empty()) {
    return Failure{0, "no frequency and level lines; not a measurement"};
  }
  return measurement;
}

}  // namespace

Result<Measurement> ParseMeasurement(std::string_view text) {
  for (const bool littleEndian : {true, false}) {
    const std::string_view mark = littleEndian ? kUtf16LittleEndianMark : kUtf16BigEndianMark;
    if (text.starts_with(mark)) {
      return ParseEightBitText(FromUtf16(text.substr(mark.size()), littleEndian));
    }
  }
  return ParseEightBitText(text);
}

}  // namespace korvel
