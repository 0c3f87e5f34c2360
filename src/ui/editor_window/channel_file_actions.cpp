/*
 * Reads filter and measurement files for a channel and hands their text to the editing session. A
 * chosen file passes through Choose and ReadText, a dropped one through ReadText alone, and both
 * end in ImportText or ShowMeasurementText, which tell the user the outcome. LoadMeasurementFile
 * is the silent way in and returns its failure instead.
 */
#include "ui/editor_window/channel_file_actions.h"

#include <QFileInfo>
#include <algorithm>

#include "editing/channel_files.h"
#include "editing/editing_session.h"
#include "filter_files/filter_file.h"
#include "measurements/measurement_file.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "preset_exchanges/file_store.h"
#include "ui/kit/dialogs.h"

namespace korvel {

namespace {

constexpr FileDialog kFilterDialog{{}, "Filter files"};
constexpr FileDialog kMeasurementDialog{{}, "Measurement files"};

// How a message names a file: its name alone.
std::string FileName(const std::string& path) {
  return PrintableText(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
}

}  // namespace

ChannelFileActions::ChannelFileActions(EditingSession& session, Dialogs& dialogs)
    : session_(session), dialogs_(dialogs) {}

// Read has two ways to give no text: a Failure when reading went wrong, and an empty value when
// the file exceeds maxBytes. Both become one Failure with a text fit to show. The shift gives
// whole MiB, so 2097152 bytes read as "2 MiB", and kind brings its own article ("a filter file").
// Callers check files_ first.
Result<std::string> ChannelFileActions::ReadText(const std::string& path, std::size_t maxBytes,
                                                 std::string_view kind) {
  const auto read = files_->Read(path, maxBytes);
  if (!read) return Failure{0, "The file could not be read: " + read.failure().reason};
  if (!read->has_value()) {
    return Failure{0, FileName(path) + " is larger than " + std::to_string(maxBytes >> 20) +
                          " MiB; not " + std::string(kind) + "."};
  }
  return std::move(**read);
}

std::optional<ChannelFileActions::ChosenFile> ChannelFileActions::Choose(const FileDialog& dialog,
                                                                         std::size_t maxBytes,
                                                                         std::string_view kind) {
  // An empty result covers no store, a cancelled dialog and a failed read; the last has already
  // been reported, so callers just stop.
  if (files_ == nullptr) return std::nullopt;
  const auto path = dialogs_.AskOpenFileName(dialog);
  if (!path) return std::nullopt;
  auto text = ReadText(*path, maxBytes, kind);
  if (!text) {
    dialogs_.ShowMessage(text.failure().reason);
    return std::nullopt;
  }
  return ChosenFile{*path, std::move(*text)};
}

void ChannelFileActions::ChooseFilters(int channel) {
  if (const auto file = Choose(kFilterDialog, kFilterFileMaxBytes, "a filter file")) {
    ImportText(channel, file->path, file->text);
  }
}

void ChannelFileActions::ChooseMeasurement(int channel) {
  if (const auto file = Choose(kMeasurementDialog, kMeasurementFileMaxBytes, "a measurement")) {
    ShowMeasurementText(channel, file->path, file->text);
  }
}

// Reads no file, so it needs no attached store.
void ChannelFileActions::ClearMeasurement(int channel) { session_.ClearMeasurement(channel); }

void ChannelFileActions::TakeDroppedFile(int channel, const std::string& path) {
  if (files_ == nullptr) return;
  const auto text =
      ReadText(path, std::max(kFilterFileMaxBytes, kMeasurementFileMaxBytes), "a channel's file");
  if (!text) return dialogs_.ShowMessage(text.failure().reason);
  if (LooksLikeFilterFile(*text)) return ImportText(channel, path, *text);
  ShowMeasurementText(channel, path, *text);
}

Result<> ChannelFileActions::LoadMeasurementFile(int channel, const std::string& path) {
  // Unlike the other ways in, a missing store is reported here, as the caller waits for a result.
  if (files_ == nullptr) return Failure{0, "no files"};
  const auto text = ReadText(path, kMeasurementFileMaxBytes, "a measurement");
  if (!text) return text.failure();
  return LoadMeasurementText(session_, channel, *text, path);
}

// The failure message promises that nothing was changed, so ImportFilterText must leave the
// settings alone when it fails. The channel indexes ChannelNames and must be a valid one.
void ChannelFileActions::ImportText(int channel, const std::string& path, const std::string& text) {
  const auto report = ImportFilterText(session_, channel, text);
  if (!report) {
    return dialogs_.ShowMessage(FileName(path) + ": " + report.failure().reason +
                                "\nNothing was changed.");
  }
  std::string message =
      "The filters of " + FileName(path) + " in " + std::string(ChannelNames[channel]) + ":\n";
  // The heading already ends in a line break, so a blank line separates it from the report.
  for (const std::string& line : *report) message += "\n" + line;
  dialogs_.ShowMessage(message);
}

// Success shows no message; only a failure opens a box.
void ChannelFileActions::ShowMeasurementText(int channel, const std::string& path,
                                             const std::string& text) {
  const auto loaded = LoadMeasurementText(session_, channel, text, path);
  if (!loaded) {
    dialogs_.ShowMessage(FileName(path) + ": " + loaded.failure().reason +
                         "\nThe measurement was not loaded.");
  }
}

}  // namespace korvel
