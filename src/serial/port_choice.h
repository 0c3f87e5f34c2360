#pragma once

#include <string>

#include "model/result.h"

namespace korvel {

// Makes NAME the one port the program lists, as --port asks: a connect
// then opens it and nothing else. A tcp:// name must be well formed. The
// port list is a ':'-separated
// variable, so a path with a ':' in it (/dev/serial/by-path/...) is listed
// by what it links to; the failure says so when it links nowhere.
Result<void> ListOnlyPort(const std::string& name);

}  // namespace korvel
