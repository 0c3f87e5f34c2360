/*
 * Sorts a command's words into valued options, flags and operands, and resolves channel names. The
 * parser makes one pass over the words, and the order of its tests decides what a word counts as.
 * Whatever does not fit ends in a UsageError, so a returned CommandLine has its operands complete.
 */
#include "cli/kit/command.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "model/dsp_settings.h"
#include "model/printable_text.h"
#include "model/value_lists.h"

namespace korvel {

int ChannelNamed(const std::string& name) {
  if (const auto channel = FindChannel(name)) return *channel;
  std::string known;
  for (int c = 0; c < kChannelCount; ++c) known += (c ? ", " : "") + std::string(ChannelNames[c]);
  throw UsageError("unknown channel '" + PrintableText(name) + "'; channels are " + known);
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
  const auto found = values.find(option);
  // Nullopt means the option was not given; the parser refuses empty values, so none is stored.
  if (found == values.end()) return std::nullopt;
  return found->second;
}

CommandLine ParseCommandLine(const std::string& command, const Arguments& args,
                             const std::vector<std::string>& operands,
                             const std::vector<std::string>& valueOptions,
                             const std::vector<std::string>& flagOptions) {
  const auto among = [](const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
  };
  const auto refuse = [&](const std::string& why) { throw UsageError(command + ": " + why); };
  // A last operand named "NAME..." takes every further one too.
  const bool repeated = !operands.empty() && operands.back().ends_with("...");
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const std::string shown = std::string("'").append(PrintableText(word)).append("'");
    // A lone "-" is too short to be an option and falls through to the operands. So does a second
    // "--", because options have ended by then.
    const bool option = !optionsEnded && word.size() > 1 && word[0] == '-';
    if (option && word == kEndOfOptions) {
      optionsEnded = true;
    } else if (option && among(valueOptions, word)) {
      // An empty value ("--port ''") is as missing as none.
      if (i + 1 == args.size() || args[i + 1].empty()) refuse(shown + " needs a value");
      // The next word is taken as the value even if it starts with '-', so "-o -" works. Advancing
      // `i` keeps it from being read again as a word of its own.
      if (!line.values.emplace(word, args[++i]).second) refuse(shown + " given twice");
    } else if (option && among(flagOptions, word)) {
      if (!line.flags.insert(word).second) refuse(shown + " given twice");
    } else if (option) {
      refuse("unknown option " + shown);
    } else if (line.operands.size() == operands.size() && !repeated) {
      refuse("unexpected " + shown);
    } else {
      line.operands.push_back(word);
    }
  }
  // The count of operands so far is the index of the first missing one: with two expected and one
  // given, operands[1] is named. A repeated operand counts as one here, so it needs at least one
  // word.
  if (line.operands.size() < operands.size()) refuse(operands[line.operands.size()] + " missing");
  return line;
}

}  // namespace korvel
