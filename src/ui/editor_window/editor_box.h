#pragma once

#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "measurements/measurement.h"
#include "model/result.h"

class QDialog;
class QPushButton;

namespace korvel {

class FileStore;

// A tool box of the editor window (the fit, the measure, the align): its
// frame, fixed size, font and page colour, non-modal.
void SetUpEditorBox(QDialog& box, QSize size);

// To the editor window's right where the screen has room, else below it,
// else to its left: never over the graph it draws on.
void PlaceBesideEditor(QDialog& box, QSize size);

// The look holds its colours in every state: a button that waits for
// something greys while it does.
void GreyWhenDisabled(QPushButton& button);

// A reason the core gives, as a sentence of the box.
QString Sentence(std::string reason);

// Why a box does not start: one sound card, one measurement at a time.
QString AnotherRuns();

// A file's name alone, as a box shows it.
std::string ShownFileName(const std::string& path);

// A measurement's file (or a calibration's) read, up to maxBytes, and parsed;
// nothing, and why in words, when it does not read. `tooLarge` says so of
// the file's name, %1.
using MeasurementParser = std::function<Result<Measurement>(std::string_view text)>;
std::optional<Measurement> ReadMeasurementFile(FileStore& files, const std::string& path,
                                               std::size_t maxBytes, const QString& tooLarge,
                                               const MeasurementParser& parse, QString& failure);

}  // namespace korvel
