#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "model/hex.h"
#include "sim/processor_engine.h"

namespace korvel::sim {

using std::chrono::microseconds;

inline Bytes HexBytes(std::string_view text) { return *BytesFromHexText(text); }

inline std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A fast engine that records its log, with helpers that speak hex.
class EngineTest : public ::testing::Test {
 protected:
  ProcessorEngine engine{
      {.fast = true, .log = [this](const std::string& line) { log.push_back(line); }}};
  std::vector<std::string> log;
  microseconds now{1'000'000};

  // Sends the bytes and returns, as hex, everything the engine answers.
  std::string Exchange(const Bytes& request) {
    engine.Receive(request, now);
    return HexText(engine.TakeDue(now));
  }
  std::string Exchange(std::string_view requestHex) { return Exchange(HexBytes(requestHex)); }

  bool Logged(std::string_view prefix) const {
    for (const auto& line : log) {
      if (line.starts_with(prefix)) return true;
    }
    return false;
  }
};

}  // namespace korvel::sim
