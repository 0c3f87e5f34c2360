/*
 * Checks command words: ParseJsonAndFile collects one path and an optional flag, leaving words
 * that look like options to RefuseOption.
 */
#include "cli/command.h"

#include "model/printable_text.h"

namespace korvel {

void RefuseOption(const std::string& command, const std::string& argument) {
  // A lone "-" has size 1 and passes as an operand.
  if (argument.size() > 1 && argument[0] == '-') {
    throw UsageError(command + ": unknown option '" + PrintableText(argument) + "'");
  }
}

JsonAndFile ParseJsonAndFile(const std::string& command, const Arguments& args) {
  JsonAndFile parsed;
  for (const std::string& argument : args) {
    // A second --json falls through and is refused as unknown.
    if (argument == "--json" && !parsed.json) {
      parsed.json = true;
      continue;
    }
    RefuseOption(command, argument);
    if (!parsed.path.empty()) throw UsageError(command + ": one FILE only");
    parsed.path = argument;
  }
  if (parsed.path.empty()) throw UsageError(command + ": FILE missing");
  return parsed;
}

}  // namespace korvel
