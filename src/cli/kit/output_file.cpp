#include "cli/kit/output_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "cli/kit/standard_output.h"
#include "model/printable_text.h"

namespace korvel {

namespace fs = std::filesystem;

namespace {

// Standard input as a path, where the system has one.
constexpr const char* kStandardInputPath = "/dev/stdin";

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw std::runtime_error("cannot write " + PrintableText(path) + ": " + reason);
}

[[noreturn]] void Fail(const std::string& path, const QFileDevice& file) {
  Fail(path, file.errorString().toStdString());
}

// QFileDevice buffers writes and QSaveFile::commit() does not check the
// flush, so the device is unbuffered and every write checked here. Qt words
// a failed write "Unknown error"; the system's reason is still in errno.
void WriteWhole(QFileDevice& file, const std::string& path, const QByteArray& bytes) {
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(path, file);
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    if (errno) Fail(path, std::strerror(errno));
    Fail(path, file);
  }
}

}  // namespace

void RefuseInputAsOutput(const std::string& output, const std::vector<std::string>& inputs) {
  if (output == kStandardOutputName) return;
  for (const std::string& input : inputs) {
    std::error_code error;
    const std::string path = input == "-" ? kStandardInputPath : input;
    if (fs::equivalent(path, output, error)) {
      throw std::runtime_error(PrintableText(output) + " is the input; give another output file");
    }
  }
}

void SaveOutputFile(const std::string& path, const QByteArray& bytes) {
  if (path == kStandardOutputName) {
    WriteStandardOutput(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return;
  }
  const QString name = QString::fromStdString(path);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) Fail(path, std::strerror(EISDIR));
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    QFile device(name);
    WriteWhole(device, path, bytes);
    device.close();
    if (device.error() != QFileDevice::NoError) Fail(path, device);
    return;
  }
  QSaveFile file(name);
  WriteWhole(file, path, bytes);
  if (!file.commit()) Fail(path, file);
}

}  // namespace korvel
