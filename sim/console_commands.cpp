/*
 * Turns one typed line into a change of the engine's faults, a burst of garbage or a report, and
 * hands the reply text back for the caller to print. The line is split into words, the first picks
 * a branch, and the branch checks its arguments before it touches the engine, so a refused line
 * leaves the faults as they were. Most commands write straight into the Faults object the engine
 * owns, where settings stay between calls. Commands that clear the delay must also have the engine
 * release the bytes it holds, which is why the current time is passed in.
 */
#include "sim/console_commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "model/printable_text.h"

namespace korvel::sim {

namespace {

// A name's position is its bit in Faults::unanswered, for `only` and `show` alike, so the order
// here must not change on its own.
constexpr std::array<std::string_view, kRequestKindCount> kKindNames = {
    "poll", "current", "recall", "names", "status", "stored", "store", "copy"};

// Limits, defaults and kinds are typed out by hand: a change to the constants below, the fallbacks
// or kKindNames needs the same change here.
constexpr std::string_view kHelp =
    "commands:\n"
    "  silent            hear and answer nothing (a pulled cable)\n"
    "  resume            hear and answer again\n"
    "  only KIND...      answer only these kinds: poll current recall names status\n"
    "                    stored store copy (the others are still carried out)\n"
    "  all               answer every kind again\n"
    "  garbage [N]       send N bytes that are no frame (default 16, at most 65536)\n"
    "  cut [N]           send only the first N bytes of the next reply (default 10)\n"
    "  delay MS          wait MS milliseconds more before every reply (0: none,\n"
    "                    at most 3600000)\n"
    "  longpoll          answer the poll with 20 data bytes\n"
    "  shortpoll         answer the poll with 8 data bytes\n"
    "  normal            clear every fault\n"
    "  show              the active preset, the names and the faults\n"
    "  quit              stop\n";

// Splits at any run of white space; a blank line gives no words at all.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// More garbage than the transmit queue holds could never go out; a longer
// delay than an hour is a typing mistake, and would overflow the clock.
constexpr long kMostGarbageBytes = ProcessorEngine::kOutputCapacity;
constexpr long kMostDelayMilliseconds = 3'600'000;

// A whole number from 0 to `most`, or the default when there is none.
std::optional<long> Count(const std::vector<std::string>& words, long fallback, long most) {
  // The fallback is returned without a range check, so a caller can pass a negative one to learn
  // that the number was missing.
  if (words.size() < 2) return fallback;
  if (words.size() > 2) return std::nullopt;
  long value = 0;
  const auto& text = words[1];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12x", where parsing stops at the x; a number too big for long comes
  // back as an error.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most) {
    return std::nullopt;
  }
  return value;
}

// A reply that says what a cleared delay let go.
std::string WithReleased(std::string reply, std::size_t heldBytes) {
  if (heldBytes == 0) return reply;
  return reply + "; " + std::to_string(heldBytes) + " held bytes go out now";
}

std::string Show(ProcessorEngine& engine) {
  std::ostringstream out;
  out << "active preset " << engine.activePreset() << "\n";
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    out << "  " << slot << ": " << PrintableLatin1(PresetNameText(engine.preset(slot).name))
        << "\n";
  }
  const Faults& f = engine.faults();
  out << "faults:" << (f.silent ? " silent" : "");
  for (std::size_t k = 0; k < kRequestKindCount; ++k) {
    if (f.unanswered[k]) out << " no-" << kKindNames[k];
  }
  // The delay counts microseconds: 800 ms is held as 800000 and divided back to 800.
  if (f.extraDelay.count() > 0) out << " delay " << f.extraDelay.count() / 1000 << " ms";
  // Tests whether a cut is set, not its size, so "cut 0" is shown too.
  if (f.cutNextReplyTo) out << " cut " << *f.cutNextReplyTo;
  if (f.longPoll) out << " longpoll";
  out << "\n";
  return out.str();
}

}  // namespace

CommandResult RunConsoleCommand(std::string_view line, ProcessorEngine& engine,
                                std::chrono::microseconds now) {
  const auto words = Words(line);
  if (words.empty()) return {};
  const std::string& command = words[0];
  Faults& faults = engine.faults();
  // Refuses extra words before `apply` runs, so "silent now" changes nothing.
  const auto noArguments = [&](auto apply, std::string reply) -> CommandResult {
    if (words.size() != 1) return {command + " takes no argument"};
    apply();
    return {std::move(reply)};
  };

  if (command == "quit") return {"bye", true};
  if (command == "help") return {std::string(kHelp)};
  if (command == "show") return {Show(engine)};
  if (command == "silent") return noArguments([&] { faults.silent = true; }, "silent");
  if (command == "resume") return noArguments([&] { faults.silent = false; }, "answering");
  if (command == "all") return noArguments([&] { faults.unanswered.reset(); }, "answering all");
  if (command == "longpoll") return noArguments([&] { faults.longPoll = true; }, "long poll");
  if (command == "shortpoll") return noArguments([&] { faults.longPoll = false; }, "short poll");
  if (command == "normal") {
    if (words.size() != 1) return {command + " takes no argument"};
    // Replaces the whole struct, so a new fault is cleared here as well if its default means off.
    faults = Faults{};
    return {WithReleased("no faults", engine.ReleaseHeld(now))};
  }
  if (command == "only") {
    if (words.size() == 1) {
      std::string said = "only takes one kind or more:";
      for (const auto kind : kKindNames) said.append(" ").append(kind);
      return {said};
    }
    // Collected apart from the faults, so an unknown kind late in the line leaves the earlier
    // choice in force.
    std::bitset<kRequestKindCount> answered;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto found = std::find(kKindNames.begin(), kKindNames.end(), words[i]);
      if (found == kKindNames.end()) return {"unknown kind: " + words[i] + " (try help)"};
      answered.set(static_cast<std::size_t>(found - kKindNames.begin()));
    }
    // "only poll status" sets bits 0 and 4 in `answered`; the complement marks the other kinds as
    // unanswered. Each `only` replaces the one before.
    faults.unanswered = ~answered;
    return {"answering only the kinds named"};
  }
  if (command == "garbage" || command == "cut" || command == "delay") {
    // A bare "delay" gets -1, which the check below refuses, so its number is mandatory.
    const long fallback = command == "garbage" ? 16 : command == "cut" ? 10 : -1;
    const long most = command == "garbage" ? kMostGarbageBytes
                      : command == "cut"   ? std::numeric_limits<long>::max()
                                           : kMostDelayMilliseconds;
    const auto count = Count(words, fallback, most);
    if (!count || *count < 0) {
      const bool unlimited = most == std::numeric_limits<long>::max();
      return {command + " takes a whole number from 0" +
              (unlimited ? "" : " to " + std::to_string(most))};
    }
    if (command == "garbage") {
      // Read before the attempt, so the refusal reports what was already queued.
      const std::size_t pending = engine.pendingBytes();
      if (engine.SendGarbage(static_cast<std::size_t>(*count), now)) return {"garbage sent"};
      return {"no garbage sent: the output holds " + std::to_string(pending) + " bytes already"};
    }
    if (command == "cut") {
      faults.cutNextReplyTo = static_cast<std::size_t>(*count);
      return {"the next reply is cut short"};
    }
    faults.extraDelay = std::chrono::milliseconds(*count);
    // A new delay replaces the old one; only 0 releases the held bytes at once.
    if (*count == 0) return {WithReleased("replies not delayed", engine.ReleaseHeld(now))};
    return {"replies delayed"};
  }
  return {"unknown command: " + command + " (try help)"};
}

}  // namespace korvel::sim
