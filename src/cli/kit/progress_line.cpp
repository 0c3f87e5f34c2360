/*
 * Reports a percentage on a C stream, redrawing one line in place on a terminal and printing a new
 * line for each changed value elsewhere.
 */
#include "cli/kit/progress_line.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace korvel {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

void ProgressLine::Begin(std::string label) {
  End();
  label_ = std::move(label);
  shown_ = true;
  // No clamped percentage equals -1, so the Show(0) below is not dropped as a repeat.
  percent_ = -1;
  Show(0);
}

void ProgressLine::Show(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (!shown_ || percent == percent_) return;
  percent_ = percent;
  if (!terminal_) {
    std::fprintf(out_, "%s: %d %%\n", label_.c_str(), percent);
  } else {
    // Integer division rounds down: 50 fills 15 of the 30 cells, 99 fills 29.
    const int filled = percent * kBarWidth / 100;
    const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
    std::fprintf(out_, "\r%s [%s] %3d %%", label_.c_str(), bar.c_str(), percent);
  }
  std::fflush(out_);
}

void ProgressLine::End() {
  if (!shown_) return;
  shown_ = false;
  if (terminal_) {
    std::fputc('\n', out_);
    std::fflush(out_);
  }
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}

}  // namespace korvel
