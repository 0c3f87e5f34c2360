#pragma once

#include <csignal>

namespace korvel {

// Past a file size limit (ulimit -f) the system sends SIGXFSZ, which ends a
// program unasked. Ignored, the write fails with EFBIG instead and is
// reported as a full disk is, with the old file kept. Called first in main.
inline void FailWritesPastTheFileSizeLimit() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace korvel
