#include "sim/state_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "sim/factory_presets.h"
#include "sim/state_file.h"

namespace korvel::sim {

namespace {

// The largest state file read: a good one is about 23 kB.
constexpr std::streamsize kMaxStateBytes = 1 << 20;

std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool SaveState(const std::string& path, const ProcessorEngine& engine, std::string& error) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = temporary + ": " + Reason();
    return false;
  }
  bool ok = WriteAll(fd, FormatState(engine)) && ::fsync(fd) == 0;
  if (!ok) error = temporary + ": " + Reason();
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = temporary + ": " + Reason();
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = path + ": " + Reason();
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool LoadState(const std::string& path, ProcessorEngine& engine, std::string& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno != ENOENT) {
      report = path + ": " + Reason();
      return false;
    }
    InstallFactoryPresets(engine);
    report = "new state " + path + " with the factory presets";
    std::string error;
    if (!SaveState(path, engine, error)) {
      report = error;
      return false;
    }
    return true;
  }
  std::string text(static_cast<std::size_t>(kMaxStateBytes) + 1, '\0');
  in.read(text.data(), kMaxStateBytes + 1);
  text.resize(static_cast<std::size_t>(in.gcount()));
  const auto damage = text.size() > static_cast<std::size_t>(kMaxStateBytes)
                          ? std::optional<std::string>("far too long")
                          : RestoreState(text, engine);
  if (!damage) {
    report = "state restored from " + path;
    return true;
  }
  const std::string kept = path + ".damaged";
  std::rename(path.c_str(), kept.c_str());
  InstallFactoryPresets(engine);
  report = path + " is damaged (" + *damage + "); kept as " + kept +
           ", starting from the factory presets";
  std::string error;
  if (!SaveState(path, engine, error)) {
    report += "; " + error;
    return false;
  }
  return true;
}

}  // namespace korvel::sim
