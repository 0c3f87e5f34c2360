/*
 * Gets preset content from a file or standard input and decodes it into settings. ReadInput
 * returns the raw bytes within a size limit, and SettingsFromPresetFile joins and classifies the
 * text before decoding its records. SettingsFromSinglePresetFile builds on that and accepts
 * exactly one record. Problems come back as a Failure, with the system's error code where there is
 * one.
 */
#include "cli/kit/preset_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/regular_file.h"
#include "model/printable_text.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

std::string InputName(const std::string& path) {
  return path == "-" ? "standard input" : PrintableText(path);
}

namespace {

Failure TooLarge(const std::string& name, std::size_t maxBytes) {
  // Shifting by 20 divides by 1048576 and rounds down: 4194304 bytes are shown as 4 MiB.
  return Failure{EFBIG, name + " is larger than " + std::to_string(maxBytes >> 20) +
                            " MiB, more than any file of its kind"};
}

Result<std::string> ReadStandardInput(std::size_t maxBytes) {
  // One byte more than the limit tells an input at the limit from a longer one.
  std::string content(maxBytes + 1, '\0');
  // Cleared first so that an old error is not reported as this read's reason; if it is still 0
  // after a failure, the text falls back to "read error".
  errno = 0;
  content.resize(std::fread(content.data(), 1, content.size(), stdin));
  if (std::ferror(stdin)) {
    const int reason = errno;
    return Failure{reason, std::string("cannot read standard input: ") +
                               (reason ? std::strerror(reason) : "read error")};
  }
  if (content.size() > maxBytes) return TooLarge(InputName("-"), maxBytes);
  return content;
}

}  // namespace

Result<std::string> ReadInput(const std::string& path, std::size_t maxBytes) {
  if (path == "-") return ReadStandardInput(maxBytes);
  const std::string name = InputName(path);
  // There are three outcomes: a failure, a success holding no value, which means the file exceeds
  // maxBytes, and the content. Hence the two dereferences at the return.
  auto read = ReadRegularFile(path, maxBytes);
  if (!read && read.failure().code == kNotARegularFile) {
    return Failure{read.failure().code, name + " is " + read.failure().reason + ", not a file"};
  }
  if (!read)
    return Failure{read.failure().code, "cannot read " + name + ": " + read.failure().reason};
  if (!read->has_value()) return TooLarge(name, maxBytes);
  return std::move(**read);
}

Result<std::vector<DspSettings>> SettingsFromPresetFile(const std::string& content) {
  const std::string text = JoinPresetLines(content);
  const PresetFileKind kind = ClassifyPresetText(text);
  if (kind == PresetFileKind::Invalid) return Failure{0, "File damaged."};
  const int records = kind == PresetFileKind::Group ? kGroupRecords : 1;
  std::vector<DspSettings> settings(records);
  // A single preset takes the same path as a group, as record 0 of 1. Invalid text has already
  // returned, so it is never decoded.
  for (int k = 0; k < records; ++k) DecodeAndLimitSettingsImage(GroupRecord(text, k), settings[k]);
  return settings;
}

Result<DspSettings> SettingsFromSinglePresetFile(const std::string& content) {
  auto records = SettingsFromPresetFile(content);
  if (!records) return records.failure();
  if (records->size() != 1) {
    return Failure{0, "a group file holds 20 presets; give a single-preset file"};
  }
  return records->front();
}

}  // namespace korvel
