/*
 * Formats USB history lines as text: report bytes as two-digit hex, and errors through one shared
 * helper whose callers differ only in the leading words they pass.
 */
#include "hid/usb_diagnostic_lines.h"

#include <algorithm>
#include <cstdio>

namespace korvel {

namespace {

std::string LowerHexByte(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%.2x", byte);
  return text;
}

std::string ErrorLine(const char* what, const HidError& error) {
  char code[16];
  std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(error.code));
  return std::string(what) + ": " + error.reason + " (" + code + ")";
}

}  // namespace

std::string WrittenReportLine(const HidOutputReport& report, std::size_t written) {
  std::string line = "W " + LowerHexByte(report[0]) + "  ";
  // A count above the report's size is cut to it, so the loop can't read past the end; 3 written
  // gives the id and two bytes.
  const std::size_t end = std::min(written, report.size());
  for (std::size_t i = 1; i < end; ++i) line += LowerHexByte(report[i]) + " ";
  return line;
}

std::string WriteErrorLine(const HidError& error) { return ErrorLine("WRITE ERROR", error); }

std::string ReadErrorLine(const HidError& error) { return ErrorLine("READ ERROR", error); }

std::string OpenErrorLine(const HidError& error) { return ErrorLine("OPEN ERROR", error); }

}  // namespace korvel
