#pragma once

#include <string>

namespace korvel {

class FileStore;
class Measurer;
class SoundCard;

// What the measure and align boxes measure with, and where a measurement
// is kept.
struct MeasuringParts {
  Measurer& measurer;
  SoundCard& card;
  FileStore& files;
  std::string folder;  // the program's measurements
};

}  // namespace korvel
