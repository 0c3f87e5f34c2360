#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "sim/processor_engine.h"

namespace korvel::sim {

struct CommandResult {
  std::string reply;
  bool quit = false;
};

// One line typed at korvel-sim: a command word and its arguments, such as
// "silent", "only poll status", "cut 100", "delay 800" or "quit".
CommandResult RunConsoleCommand(std::string_view line, ProcessorEngine& engine,
                                std::chrono::microseconds now);

}  // namespace korvel::sim
