#include "sim/state_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "sim/factory_presets.h"
#include "sim/state_file.h"

namespace korvel::sim {

namespace {

namespace fs = std::filesystem;

// The largest state file read: a good one is about 23 kB.
constexpr std::size_t kMaxStateBytes = 1 << 20;
// As many links as the system follows before it calls it a loop.
constexpr int kMostLinks = 40;
// Names tried for a temporary or a damaged file before giving up.
constexpr int kMostNamesTried = 1000;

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

// "NAME", then "NAME.1", "NAME.2", ...
std::string Numbered(const std::string& name, int n) {
  std::string numbered = name;
  if (n > 0) numbered.append(".").append(std::to_string(n));
  return numbered;
}

// A new file beside `path`, never one that is there already (a link planted
// there would otherwise be followed and its target overwritten).
int CreateTemporary(const std::string& path, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = Numbered(path + ".tmp", attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST || attempt == kMostNamesTried) return fd;
  }
}

Failure NotARegularFile(const std::string& path) {
  return Failure{EINVAL, path + " is not a regular file; --state needs the path of a file"};
}

// At most kMaxStateBytes + 1 bytes of the file, so a longer one shows.
// Opened without waiting and only then looked at, so a named pipe put in
// its place after a check cannot hold the start.
Result<std::string> ReadStart(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return Failed(path);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return NotARegularFile(path);
  }
  std::string text(kMaxStateBytes + 1, '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const Failure failure = Failed(path);
      ::close(fd);
      return failure;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  return text;
}

// Moves a damaged state aside under the first free name of PATH.damaged,
// PATH.damaged.1, ...; a hard link claims the name, so none is overwritten.
Result<std::string> KeepDamaged(const std::string& path) {
  for (int n = 0; n < kMostNamesTried; ++n) {
    const std::string kept = Numbered(path + ".damaged", n);
    if (::link(path.c_str(), kept.c_str()) == 0) {
      ::unlink(path.c_str());
      return kept;
    }
    if (errno != EEXIST) return Failed("cannot keep it as " + kept);
  }
  return Failure{EEXIST, "too many damaged states kept beside it already"};
}

}  // namespace

Result<std::string> ResolveStatePath(const std::string& given) {
  fs::path path = given;
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(path, failure))) return path.lexically_normal().string();
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) return Failure{failure.value(), given + ": " + failure.message()};
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return Failure{ELOOP, given + ": a loop of symbolic links"};
}

Result<> SaveState(const std::string& path, const ProcessorEngine& engine) {
  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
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
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return NotARegularFile(path);
  }
  const Result<std::string> text = ReadStart(path);
  if (!text) {
    if (text.failure().code != ENOENT) return text.failure();
    InstallFactoryPresets(engine);
    if (auto saved = SaveState(path, engine); !saved) return saved.failure();
    return "new state " + path + " with the factory presets";
  }
  const Result<> restored = text->size() > kMaxStateBytes ? Result<>(Failure{0, "far too long"})
                                                          : RestoreState(*text, engine);
  if (restored) return "state restored from " + path;
  const std::string damage = path + " is damaged (" + restored.failure().reason + ")";
  const Result<std::string> kept = KeepDamaged(path);
  if (!kept)
    return Failure{kept.failure().code, damage + " and left as it is: " + kept.failure().reason};
  InstallFactoryPresets(engine);
  const std::string report = damage + "; kept as " + *kept + ", starting from the factory presets";
  if (auto saved = SaveState(path, engine); !saved) {
    return Failure{saved.failure().code, report + "; " + saved.failure().reason};
  }
  return report;
}

}  // namespace korvel::sim
