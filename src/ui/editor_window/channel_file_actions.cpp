/*
 * Reads a file for one channel and passes its text to the filter import or the measurement loader.
 * Chosen files come through Choose and dropped ones through TakeDroppedFile; both read with
 * ReadText and end in ImportText or ShowMeasurementText, which report in message boxes.
 * LoadMeasurementFile takes the same reading path but returns its failure instead of showing it.
 * Reading needs AttachFiles to have been called first.
 */
#include "ui/editor_window/channel_file_actions.h"

#include <QFileInfo>
#include <algorithm>

#include "editing/channel_files.h"
#include "editing/editing_session.h"
#include "filter_files/filter_file.h"
#include "measurements/measurement_file.h"
#include "model/file_store.h"
#include "model/printable_text.h"
#include "model/value_lists.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr FileDialog kFilterDialog{{}, QT_TRANSLATE_NOOP("Korvel", "Filter files")};
constexpr FileDialog kMeasurementDialog{{}, QT_TRANSLATE_NOOP("Korvel", "Measurement files")};

// How a message names a file: its name alone.
QString FileName(const std::string& path) {
  return QString::fromStdString(
      PrintableText(QFileInfo(QString::fromStdString(path)).fileName().toStdString()));
}

// The reasons come from the core, in English.
QString Reason(const std::string& reason) { return QString::fromStdString(reason); }

std::string Message(const QString& text) { return text.toStdString(); }

}  // namespace

ChannelFileActions::ChannelFileActions(EditingSession& session, Dialogs& dialogs)
    : session_(session), dialogs_(dialogs) {}

// Uses files_ without a test, so each caller checks it beforehand. The kind arrives as marked
// English text and is translated only where the message is built.
Result<std::string> ChannelFileActions::ReadText(const std::string& path, std::size_t maxBytes,
                                                 std::string_view kind) {
  const auto read = files_->Read(path, maxBytes);
  if (!read) {
    return Failure{
        0,
        Message(Korvel::tr("The file could not be read: %1").arg(Reason(read.failure().reason)))};
  }
  // The read itself worked, but an empty optional means the file is over maxBytes.
  if (!read->has_value()) {
    // The shift by 20 turns bytes into whole MiB, rounding down: 3500000 gives 3.
    return Failure{0, Message(Korvel::tr("%1 is larger than %2 MiB; not %3.")
                                  .arg(FileName(path))
                                  .arg(maxBytes >> 20)
                                  .arg(Tr(kind)))};
  }
  // The first star opens the Result and the second the optional; both were checked above.
  return std::move(**read);
}

std::optional<ChannelFileActions::ChosenFile> ChannelFileActions::Choose(const FileDialog& dialog,
                                                                         std::size_t maxBytes,
                                                                         std::string_view kind) {
  // Tested before the dialog opens, so the user is not asked for a file that could not be read.
  if (files_ == nullptr) return std::nullopt;
  const auto path = dialogs_.AskOpenFileName(dialog);
  // Cancelling is silent. The caller gets the same nullopt as after a failed read, but that one
  // has already been shown.
  if (!path) return std::nullopt;
  auto text = ReadText(*path, maxBytes, kind);
  if (!text) {
    dialogs_.ShowMessage(text.failure().reason);
    return std::nullopt;
  }
  return ChosenFile{*path, std::move(*text)};
}

void ChannelFileActions::ChooseFilters(int channel) {
  if (const auto file = Choose(kFilterDialog, kFilterFileMaxBytes,
                               QT_TRANSLATE_NOOP("Korvel", "a filter file"))) {
    ImportText(channel, file->path, file->text);
  }
}

void ChannelFileActions::ChooseMeasurement(int channel) {
  if (const auto file = Choose(kMeasurementDialog, kMeasurementFileMaxBytes,
                               QT_TRANSLATE_NOOP("Korvel", "a measurement"))) {
    ShowMeasurementText(channel, file->path, file->text);
  }
}

// Works on the session alone, so it needs no attached files.
void ChannelFileActions::ClearMeasurement(int channel) { session_.ClearMeasurement(channel); }

void ChannelFileActions::TakeDroppedFile(int channel, const std::string& path) {
  if (files_ == nullptr) return;
  // What was dropped is known only from its text, so the larger of the two limits applies to the
  // read.
  const auto text = ReadText(path, std::max(kFilterFileMaxBytes, kMeasurementFileMaxBytes),
                             QT_TRANSLATE_NOOP("Korvel", "a channel's file"));
  if (!text) return dialogs_.ShowMessage(text.failure().reason);
  // Text not recognised as a filter file goes to the measurement loader, whose failure is then the
  // one shown.
  if (LooksLikeFilterFile(*text)) return ImportText(channel, path, *text);
  ShowMeasurementText(channel, path, *text);
}

Result<> ChannelFileActions::LoadMeasurementFile(int channel, const std::string& path) {
  if (files_ == nullptr) return Failure{0, "no files"};
  const auto text =
      ReadText(path, kMeasurementFileMaxBytes, QT_TRANSLATE_NOOP("Korvel", "a measurement"));
  // The failure is handed back as it is; no message box opens on this path.
  if (!text) return text.failure();
  return LoadMeasurementText(session_, channel, *text, path);
}

void ChannelFileActions::ImportText(int channel, const std::string& path, const std::string& text) {
  // On success the report holds lines to show the user, so an import speaks up either way.
  const auto report = ImportFilterText(session_, channel, text);
  if (!report) {
    return dialogs_.ShowMessage(Message(Korvel::tr("%1: %2\nNothing was changed.")
                                            .arg(FileName(path), Reason(report.failure().reason))));
  }
  QString message =
      Korvel::tr("The filters of %1 in %2:\n").arg(FileName(path), ChannelName(channel));
  // The heading ends in a line break and each line begins with one, which leaves a blank line
  // between the heading and the list. An empty report shows the heading alone.
  for (const std::string& line : *report) message += QLatin1Char('\n') + LocalNumber(line);
  dialogs_.ShowMessage(Message(message));
}

void ChannelFileActions::ShowMeasurementText(int channel, const std::string& path,
                                             const std::string& text) {
  const auto loaded = LoadMeasurementText(session_, channel, text, path);
  // Only a failure is shown; a measurement that loads does so without a message.
  if (!loaded) {
    dialogs_.ShowMessage(Message(Korvel::tr("%1: %2\nThe measurement was not loaded.")
                                     .arg(FileName(path), Reason(loaded.failure().reason))));
  }
}

}  // namespace korvel
