#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace korvel {

// A file of tests/samples/, the kinds of files users bring, whole.
inline std::string SampleText(const std::string& name) {
  std::ifstream file(std::string(KORVEL_SAMPLES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace korvel
