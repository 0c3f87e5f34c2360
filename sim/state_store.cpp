#include "sim/state_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// A new file beside `path`, never one that is there already (a link planted
// there would otherwise be followed and its target overwritten).
int CreateTemporary(const std::string& path, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = path + ".tmp" + (attempt ? "." + std::to_string(attempt) : "");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST || attempt == kMostNamesTried) return fd;
  }
}

// At most kMaxStateBytes + 1 bytes of the file, so a longer one shows.
bool ReadStart(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  text.assign(kMaxStateBytes + 1, '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int reason = errno;
      ::close(fd);
      errno = reason;
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  return true;
}

// Moves a damaged state aside under the first free name of PATH.damaged,
// PATH.damaged.1, ...; a hard link claims the name, so none is overwritten.
std::optional<std::string> KeepDamaged(const std::string& path, std::string& error) {
  for (int n = 0; n < kMostNamesTried; ++n) {
    const std::string kept = path + ".damaged" + (n ? "." + std::to_string(n) : "");
    if (::link(path.c_str(), kept.c_str()) == 0) {
      ::unlink(path.c_str());
      return kept;
    }
    if (errno != EEXIST) {
      error = "cannot keep it as " + kept + ": " + Reason();
      return std::nullopt;
    }
  }
  error = "too many damaged states kept beside it already";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveStatePath(const std::string& given, std::string& error) {
  fs::path path = given;
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(path, failure))) return path.lexically_normal().string();
    const fs::path target = fs::read_symlink(path, failure);
    if (failure) {
      error = given + ": " + failure.message();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  error = given + ": a loop of symbolic links";
  return std::nullopt;
}

bool SaveState(const std::string& path, const ProcessorEngine& engine, std::string& error) {
  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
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
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    report = path + " is not a regular file; --state needs the path of a file";
    return false;
  }
  std::string text;
  if (!ReadStart(path, text)) {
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
  const auto damage = text.size() > kMaxStateBytes ? std::optional<std::string>("far too long")
                                                   : RestoreState(text, engine);
  if (!damage) {
    report = "state restored from " + path;
    return true;
  }
  std::string error;
  const auto kept = KeepDamaged(path, error);
  if (!kept) {
    report = path + " is damaged (" + *damage + ") and left as it is: " + error;
    return false;
  }
  InstallFactoryPresets(engine);
  report = path + " is damaged (" + *damage + "); kept as " + *kept +
           ", starting from the factory presets";
  if (!SaveState(path, engine, error)) {
    report += "; " + error;
    return false;
  }
  return true;
}

}  // namespace korvel::sim
