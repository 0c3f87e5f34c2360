#pragma once

#include <string>

#include "hid/hid_device.h"

namespace korvel {

// The lines of the USB diagnostic list.

// "W 00  " (the report id), then "a5 " for each further byte written.
std::string WrittenReportLine(const HidOutputReport& report, std::size_t written);
// "WRITE ERROR: <message> (<code in hex>)"
std::string WriteErrorLine(const HidError& error);
// "READ ERROR: <message> (<code in hex>)"
std::string ReadErrorLine(const HidError& error);
// "OPEN ERROR: <message> (<code in hex>)"
std::string OpenErrorLine(const HidError& error);

}  // namespace korvel
