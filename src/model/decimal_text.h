#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Locale-independent decimal text ('.' as separator, whatever the user's locale).

// A finite decimal number filling the whole text (optional sign, exponent
// allowed); nullopt for anything else. A number beyond a double's range
// gives the largest double of its sign, one too small for it gives zero, so
// a clamp that follows treats it as the huge or tiny number it is.
std::optional<double> ParseDecimal(std::string_view text);

// Whether the text is a decimal number larger in magnitude than any double
// (1e999), which ParseDecimal reads as the largest double.
bool BeyondDoubleRange(std::string_view text);

// "0.0": one decimal (1000 -> "1000.0", -3.4 -> "-3.4").
std::string FormatOneDecimal(double value);

// "0.0 dB": channel gains (no plus sign).
std::string FormatGainDb(double db);

// Delay steps of 0.021 ms as "0.000 ms" (8191 -> "172.011 ms").
inline constexpr double kDelayStepMs = 0.021;
std::string FormatDelayMs(int steps);
// The steps in ms to the microsecond, the step's own precision: 0.105, not
// the 0.10500000000000001 of a plain product.
double DelayMs(int steps);

// Shortest text that reads back as the same double (1000 -> "1000",
// 0 -> "0", -3.4 -> "-3.4"); shown while a graph point is dragged.
std::string ShortestDecimal(double value);

}  // namespace korvel
