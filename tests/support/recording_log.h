#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controller/link_log.h"

namespace korvel {

// Keeps every line the log writes; every category is on but those in `off`.
struct RecordingLogSink : LogSink {
  struct Line {
    LogCategory category;
    std::string text;
  };
  std::vector<Line> lines;
  std::set<LogCategory> off;

  bool Enabled(LogCategory category) const override { return !off.contains(category); }
  void Write(LogCategory category, std::string_view line) override {
    lines.push_back({category, std::string(line)});
  }

  // The lines of the category without their time column.
  std::vector<std::string> Bodies(LogCategory category = LogCategory::Link) const {
    std::vector<std::string> bodies;
    for (const Line& line : lines) {
      if (line.category == category) bodies.push_back(line.text.substr(11));
    }
    return bodies;
  }
};

}  // namespace korvel
