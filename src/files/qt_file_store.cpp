#include "files/qt_file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>

#include "files/regular_file.h"

namespace korvel {

namespace {

Failure FailureOf(const QFileDevice& file) {
  return Failure{static_cast<int>(file.error()), file.errorString().toStdString()};
}

Result<> WriteAll(QFileDevice& file, std::string_view content) {
  // A short write sets no error; the next one says why it stopped.
  while (!content.empty()) {
    const qint64 written = file.write(content.data(), static_cast<qint64>(content.size()));
    if (written <= 0) return FailureOf(file);
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// "It is a named pipe, not a file", after "The file could not be read: ".
Failure NotAFile(const std::string& kind) {
  return Failure{kNotARegularFile, "It is " + kind + ", not a file"};
}

std::string ReadNote(const std::string& path, const Result<std::optional<std::string>>& read,
                     std::size_t maxBytes) {
  if (!read) return "read " + path + " failed: " + read.failure().reason;
  if (!*read) return "read " + path + ": more than " + std::to_string(maxBytes) + " bytes, refused";
  return "read " + path + ": " + std::to_string((*read)->size()) + " bytes";
}

}  // namespace

Result<std::optional<std::string>> QtFileStore::Read(const std::string& path,
                                                     std::size_t maxBytes) {
  auto read = ReadFile(path, maxBytes);
  if (log_ != nullptr) log_->Note(LogCategory::Files, ReadNote(path, read, maxBytes));
  return read;
}

Result<> QtFileStore::Write(const std::string& path, std::string_view content) {
  auto written = WriteFile(path, content);
  if (log_ != nullptr) {
    log_->Note(LogCategory::Files,
               written ? "wrote " + path + ": " + std::to_string(content.size()) + " bytes"
                       : "write " + path + " failed: " + written.failure().reason);
  }
  return written;
}

Result<std::optional<std::string>> QtFileStore::ReadFile(const std::string& path,
                                                         std::size_t maxBytes) {
  auto read = ReadRegularFile(path, maxBytes);
  if (!read && read.failure().code == kNotARegularFile) return NotAFile(read.failure().reason);
  return read;
}

Result<> QtFileStore::WriteFile(const std::string& path, std::string_view content) {
  // Renaming over a pipe or a device would put a file in its place, and
  // writing into it is no save: refused before anything is written.
  if (auto kind = NotARegularFile(path)) return NotAFile(*kind);
  const QString name = QString::fromStdString(path);
  // Unbuffered: the save file takes note of a failed write, but not of a
  // failed flush of buffered bytes at the commit, after which it would put a
  // cut-short file in place of the good one (a full disk does that).
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FailureOf(file);
  if (auto written = WriteAll(file, content); !written) {
    file.cancelWriting();
    return written;
  }
  if (!file.commit()) return FailureOf(file);
  return {};
}

Result<std::vector<std::string>> QtFileStore::List(const std::string& folder) {
  const QString path = QString::fromStdString(folder);
  std::vector<std::string> names;
  std::error_code error;
  const auto status = std::filesystem::status(QFileInfo(path).filesystemFilePath(), error);
  // Nothing there is nothing kept yet; a file, a link that leads nowhere or
  // round in a loop, or a folder that cannot be read is a failure.
  if (status.type() == std::filesystem::file_type::not_found && !QFileInfo(path).isSymLink()) {
    return names;
  }
  if (error) return Failure{error.value(), error.message()};
  if (!std::filesystem::is_directory(status)) return Failure{ENOTDIR, "It is not a folder"};
  const QDir dir(path);
  if (!dir.isReadable()) return Failure{EACCES, "Permission denied"};
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
    names.push_back(name.toStdString());
  }
  return names;
}

Result<> QtFileStore::MakeFolder(const std::string& folder) {
  const QString path = QString::fromStdString(folder);
  if (QFileInfo(path).isDir()) return {};
  if (!QDir().mkpath(path)) return Failure{0, "The folder cannot be made"};
  return {};
}

Result<> QtFileStore::Remove(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.remove()) return FailureOf(file);
  return {};
}

}  // namespace korvel
