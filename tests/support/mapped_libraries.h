#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

namespace korvel {

// Which of the libraries (file names' beginnings, such as "libQt6Network")
// this process has mapped, one a line in the order given (Linux's maps).
inline std::string LibrariesMapped(std::initializer_list<const char*> libraries) {
  std::string mapped;
  for (const char* library : libraries) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
      if (line.find(std::string("/") + library) != std::string::npos) {
        mapped += std::string(library) + "\n";
        break;
      }
    }
  }
  return mapped;
}

}  // namespace korvel
