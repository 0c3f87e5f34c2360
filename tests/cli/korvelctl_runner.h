/*
 * Runs the korvelctl binary as a child process inside a scratch folder that lives for one test.
 * Run puts the program's path before the arguments and RunShell redirects all three streams to
 * files in that folder, then hands back the exit code with the texts read from them.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvel {

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class Korvelctl : public testing::Test {
 protected:
  // The process number keeps test programs that run at the same time out of each other's folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korvelctl-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  }

  Outcome Run(const std::string& args, const std::string& input = "") {
    return RunShell(std::string(KORVELCTL) + " " + args, input);
  }

  // Standard output goes to `out`, read back unless it is elsewhere.
  Outcome RunShell(const std::string& commandLine, const std::string& input = "",
                   const std::string& out = "") {
    // Every run rewrites stdin and err, and normally out, so a test's own files need other names.
    const std::string in = Write("stdin", input);
    const std::string command = commandLine + " <" + in + " >" +
                                (out.empty() ? (dir / "out").string() : out) + " 2>" +
                                (dir / "err").string();
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), out.empty() ? ReadFile(dir / "out") : "", ReadFile(dir / "err")};
  }
};

}  // namespace korvel
