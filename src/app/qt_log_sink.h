#pragma once

#include "controller/link_log.h"

namespace korvel {

// The link log through Qt's logging categories korvel.link, korvel.usb and
// korvel.files, as debug messages: off unless a rule turns them on
// (QT_LOGGING_RULES="korvel.*.debug=true", or PrintLogOnStandardError).
class QtLogSink : public LogSink {
 public:
  bool Enabled(LogCategory category) const override;
  void Write(LogCategory category, std::string_view line) override;
  // Whether any of the three prints at all.
  bool AnyEnabled() const;
};

// --verbose: turns the three categories on and prints their lines on
// standard error, one a line and nothing before them. QT_LOGGING_RULES
// still has the last word on what is on; other messages print as before.
void PrintLogOnStandardError();

}  // namespace korvel
