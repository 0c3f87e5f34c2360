#include "cli/kit/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

namespace korvel {

namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(std::string("cannot write standard output: ") +
                           (errno ? std::strerror(errno) : "write error"));
}

}  // namespace

void WriteStandardOutput(std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0) Fail();
}

void CloseStandardOutput() {
  errno = 0;
  // A standard output closed from the start is no failure of a command that wrote nothing.
  if (std::fclose(stdout) != 0 && errno != EBADF) Fail();
}

void PrintError(std::string_view message) { std::cerr << "korvelctl: " << message << "\n"; }

}  // namespace korvel
