#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace korvel::sim {

namespace {

Failure SystemError(const char* what) {
  return {errno, std::string(what) + ": " + std::strerror(errno)};
}

int OpenSlave(const std::string& path, int access = O_RDWR) {
  return ::open(path.c_str(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

Result<std::unique_ptr<PseudoTerminal>> PseudoTerminal::Open() {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return SystemError("posix_openpt");
  const char* name = nullptr;
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || !(name = ::ptsname(master))) {
    const Failure failure = SystemError("pseudo-terminal");
    ::close(master);
    return failure;
  }
  std::unique_ptr<PseudoTerminal> terminal(new PseudoTerminal(master, name));
  // The settings stay with the terminal while the master is open, for every
  // host that opens the slave later.
  const int slave = OpenSlave(terminal->slavePath_);
  termios raw{};
  if (slave < 0 || ::tcgetattr(slave, &raw) != 0) {
    const Failure failure = SystemError(terminal->slavePath_.c_str());
    if (slave >= 0) ::close(slave);
    return failure;
  }
  ::cfmakeraw(&raw);
  ::cfsetispeed(&raw, B9600);
  ::cfsetospeed(&raw, B9600);
  if (::tcsetattr(slave, TCSANOW, &raw) != 0) {
    const Failure failure = SystemError("tcsetattr");
    ::close(slave);
    return failure;
  }
  ::close(slave);
  ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
  terminal->WatchCloses();
  return terminal;
}

PseudoTerminal::~PseudoTerminal() {
  ::close(master_);
  if (closeWatch_ >= 0) ::close(closeWatch_);
}

// Hosts open a serial port for reading and writing, so only the closing of
// a writable descriptor is watched: the read-only opens of DiscardUnread
// are not mistaken for a host.
void PseudoTerminal::WatchCloses() {
#ifdef __linux__
  closeWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (closeWatch_ >= 0 &&
      ::inotify_add_watch(closeWatch_, slavePath_.c_str(), IN_CLOSE_WRITE) < 0) {
    ::close(closeWatch_);
    closeWatch_ = -1;
  }
#endif
}

bool PseudoTerminal::TakeHostClosed() const {
  if (closeWatch_ < 0) return false;
  bool closed = false;
  alignas(std::max_align_t) char events[4096];
  while (::read(closeWatch_, events, sizeof events) > 0) closed = true;
  return closed;
}

bool PseudoTerminal::HostPresent() const {
  pollfd fd{master_, POLLIN, 0};
  return ::poll(&fd, 1, 0) >= 0 && (fd.revents & POLLHUP) == 0;
}

void PseudoTerminal::DiscardUnread() const {
  const int slave = OpenSlave(slavePath_, O_RDONLY);
  if (slave < 0) return;
  ::tcflush(slave, TCIFLUSH);
  ::close(slave);
}

}  // namespace korvel::sim
