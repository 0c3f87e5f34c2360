#pragma once

#include <memory>
#include <string>

#include "model/result.h"

namespace korvel::sim {

// The processor's end of a pseudo-terminal: the host opens the slave path as
// its serial port. The line is raw, so every byte passes unchanged.
class PseudoTerminal {
 public:
  // The failure says why no terminal can be had.
  static Result<std::unique_ptr<PseudoTerminal>> Open();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  int masterFd() const { return master_; }

  // Whether a host has the slave open now.
  bool HostPresent() const;
  // Drops bytes written to the host that it never read, so the next host
  // that opens the port does not get stale replies.
  void DiscardUnread() const;

  // Readable once a host has closed the port, even if one opened it again
  // at once, which the hang-up alone cannot show; -1 where the system
  // offers no such watch.
  int closeWatchFd() const { return closeWatch_; }
  // Whether a host closed the port since the last call.
  bool TakeHostClosed() const;

 private:
  PseudoTerminal(int master, std::string slavePath)
      : master_(master), slavePath_(std::move(slavePath)) {}
  void WatchCloses();

  int master_;
  std::string slavePath_;
  int closeWatch_ = -1;
};

}  // namespace korvel::sim
