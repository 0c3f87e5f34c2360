/*
 * Tells regular files from folders, pipes, sockets and devices, and reads a regular file up to a
 * size limit. The same two functions are built on Qt for Windows and on POSIX calls elsewhere. The
 * POSIX read opens first and judges the open descriptor, so the check and the bytes concern the
 * same file. In both builds an empty optional means the file is too large, while a Failure means
 * it could not be read.
 */
#include "files/regular_file.h"

#ifdef _WIN32
#include <QFile>
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace korvel {

#ifdef _WIN32

// Windows has no named pipes or devices among the paths a file dialog gives.
std::optional<std::string> NotARegularFile(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists() || info.isFile()) return std::nullopt;
  return info.isDir() ? "a folder" : "a device";
}

Result<std::optional<std::string>> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  if (auto kind = NotARegularFile(path)) return Failure{kNotARegularFile, *kind};
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return Failure{file.error(), file.errorString().toStdString()};
  const QByteArray data = file.read(static_cast<qint64>(maxBytes) + 1);
  // An empty array can come from an empty file or from a failed read, so the error state decides.
  if (file.error() != QFileDevice::NoError)
    return Failure{file.error(), file.errorString().toStdString()};
  if (static_cast<std::size_t>(data.size()) > maxBytes) return std::optional<std::string>();
  return std::optional<std::string>(std::in_place, data.constData(), data.size());
}

#else

namespace {

std::optional<std::string> KindOf(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

Failure SystemFailure(int code) { return Failure{code, std::strerror(code)}; }

// Owns one descriptor and closes it on every way out of the reader. Copying is deleted because two
// owners would close it twice. A negative value, from a failed open, is held but not closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> NotARegularFile(const std::string& path) {
  struct stat status {};
  // Any failed stat gives nothing, not just a missing path.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return KindOf(status.st_mode);
}

Result<std::optional<std::string>> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // O_NOCTTY keeps a terminal named by the path from becoming the controlling one, and O_CLOEXEC
  // keeps the descriptor out of programs started meanwhile.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    // Saved first, because the stat in NotARegularFile may overwrite errno.
    const int reason = errno;
    // A socket cannot be opened at all; say what it is rather than ENXIO.
    if (auto kind = NotARegularFile(path)) return Failure{kNotARegularFile, *kind};
    return SystemFailure(reason);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return SystemFailure(errno);
  if (auto kind = KindOf(status.st_mode)) return Failure{kNotARegularFile, *kind};
  // One byte more than allowed tells a file that is too large without
  // reading it whole.
  std::string content(maxBytes + 1, '\0');
  std::size_t filled = 0;
  // A read may return fewer bytes than asked, so the loop runs until the end of the file or a full
  // buffer. With maxBytes 4 and a 6-byte file it stops at 5 bytes, and 5 > 4 gives the empty
  // optional.
  while (filled < content.size()) {
    const ssize_t got = ::read(file.get(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemFailure(errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > maxBytes) return std::optional<std::string>();
  content.resize(filled);
  return std::optional<std::string>(std::move(content));
}

#endif

}  // namespace korvel
