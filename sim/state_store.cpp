#include "sim/state_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "sim/factory_presets.h"
#include "sim/state_file.h"

namespace korvel::sim {

namespace {

// The largest state file read: a good one is about 23 kB.
constexpr std::streamsize kMaxStateBytes = 1 << 20;

// The file and the system's reason for what just failed on it.
Failure Failed(const std::string& file) { return {errno, file + ": " + std::strerror(errno)}; }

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

Result<> SaveState(const std::string& path, const ProcessorEngine& engine) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failed(temporary);
  std::optional<Failure> failure;
  if (!WriteAll(fd, FormatState(engine)) || ::fsync(fd) != 0) failure = Failed(temporary);
  if (::close(fd) != 0 && !failure) failure = Failed(temporary);
  if (!failure && std::rename(temporary.c_str(), path.c_str()) != 0) failure = Failed(path);
  if (!failure) return {};
  ::unlink(temporary.c_str());
  return *failure;
}

Result<std::string> LoadState(const std::string& path, ProcessorEngine& engine) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno != ENOENT) return Failed(path);
    InstallFactoryPresets(engine);
    if (auto saved = SaveState(path, engine); !saved) return saved.failure();
    return "new state " + path + " with the factory presets";
  }
  std::string text(static_cast<std::size_t>(kMaxStateBytes) + 1, '\0');
  in.read(text.data(), kMaxStateBytes + 1);
  text.resize(static_cast<std::size_t>(in.gcount()));
  const Result<> restored = text.size() > static_cast<std::size_t>(kMaxStateBytes)
                                ? Result<>(Failure{0, "far too long"})
                                : RestoreState(text, engine);
  if (restored) return "state restored from " + path;
  const std::string kept = path + ".damaged";
  std::rename(path.c_str(), kept.c_str());
  InstallFactoryPresets(engine);
  std::string report = path + " is damaged (" + restored.failure().reason + "); kept as " + kept +
                       ", starting from the factory presets";
  if (auto saved = SaveState(path, engine); !saved) {
    return Failure{saved.failure().code, report + "; " + saved.failure().reason};
  }
  return report;
}

}  // namespace korvel::sim
