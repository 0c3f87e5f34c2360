#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Where preset files are read and written.
class FileStore {
 public:
  struct ReadResult {
    enum class Status { Read, TooLarge, Failed };
    Status status;
    std::string content;  // when read
    std::string reason;   // when it failed, in words
  };

  virtual ~FileStore() = default;

  // The whole file, unless it holds more than maxBytes: then it is not read.
  virtual ReadResult Read(const std::string& path, std::size_t maxBytes) = 0;

  // Replaces the file with the content whole, or leaves it as it was; the
  // reason in words when it failed.
  virtual std::optional<std::string> Write(const std::string& path, std::string_view content) = 0;
};

}  // namespace korvel
