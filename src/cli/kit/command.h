#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/name_key.h"
#include "model/result.h"

namespace korvel {

// The words after a command's name.
using Arguments = std::vector<std::string>;

// Thrown by a command whose arguments do not fit it: the reason, when there
// is one, and the usage are printed.
struct UsageError : std::runtime_error {
  explicit UsageError(const std::string& reason = "") : std::runtime_error(reason) {}
};

// The channel a person names (FindChannel); throws UsageError listing the channels for any other
// name.
int ChannelNamed(const std::string& name);

// The word after which every word is an operand ("store 3 -- -6dB").
inline constexpr std::string_view kEndOfOptions = "--";

// A command's words sorted out: the options that take a value ("-o OUT"),
// the flags ("--json") and the operands in order ("-" alone is one).
struct CommandLine {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  Arguments operands;

  std::optional<std::string> Value(const std::string& option) const;
  bool Flag(const std::string& flag) const { return flags.contains(flag); }
};

// Every word after kEndOfOptions is an operand. Throws UsageError
// "COMMAND: ..." for an unknown option, an option without its value (or
// with an empty one) or given twice, and operands fewer or more than `operands` (named in the
// message, as "FILE"); a last operand named "FILE..." is one or more.
CommandLine ParseCommandLine(const std::string& command, const Arguments& args,
                             const std::vector<std::string>& operands,
                             const std::vector<std::string>& valueOptions,
                             const std::vector<std::string>& flagOptions = {});

// The outer edge: the commands turn a failure into the one-line error that
// korvelctl prints before it exits with 1.
template <class T>
T ValueOrThrow(Result<T> result) {
  if (!result) throw std::runtime_error(result.failure().reason);
  return std::move(*result);
}

}  // namespace korvel
