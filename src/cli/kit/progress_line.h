#pragma once

#include <cstdio>
#include <string>

namespace korvel {

// The progress of a long exchange on standard error: a bar redrawn in place
// on a terminal, a plain line per change otherwise (a log, a CI job).
class ProgressLine {
 public:
  // terminal: whether `out` is a terminal.
  ProgressLine(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}

  void Begin(std::string label);
  void Show(int percent);
  // Ends the bar's line; nothing more is shown until the next Begin.
  void End();

 private:
  std::FILE* out_;
  bool terminal_;
  bool shown_ = false;
  std::string label_;
  int percent_ = -1;
};

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

}  // namespace korvel
