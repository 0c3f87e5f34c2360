#include "parts/part_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string FileOf(const std::string& name) {
#if defined(_WIN32)
  return name + ".dll";
#elif defined(__APPLE__)
  return "lib" + name + ".dylib";
#else
  return "lib" + name + ".so";
#endif
}

// A file that the loader finds first, removed at the end.
class FileInFirstFolder {
 public:
  explicit FileInFirstFolder(const std::string& name) : path_(PartFolders().at(0) / FileOf(name)) {}
  ~FileInFirstFolder() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

using Answer = int (*)();

TEST(PartLibrary, FindsAPartsFunctionOnceForEveryThreadThatAsksAtOnce) {
  std::vector<void*> found(8);
  std::vector<std::thread> threads;
  for (void*& address : found)
    threads.emplace_back([&address] {
      auto function = PartFunction("korvel_test_part", "korvel_test_part_answer");
      address = function ? *function : nullptr;
    });
  for (std::thread& thread : threads) thread.join();
  ASSERT_NE(found[0], nullptr);
  EXPECT_EQ(std::set<void*>(found.begin(), found.end()).size(), 1u);
  EXPECT_EQ(reinterpret_cast<Answer>(found[0])(), 42);
}

TEST(PartLibrary, FailsInWordsThatNameWhatIsMissing) {
  struct Case {
    const char* part;
    const char* function;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"korvel_no_such_part", "anything", {FileOf("korvel_no_such_part"), "none of its folders"}},
      {"korvel_test_part",
       "korvel_test_part_none",
       {FileOf("korvel_test_part"), "korvel_test_part_none"}},
      // Only what the part exports can be found.
      {"korvel_test_part", "korvel_test_part_hidden", {"has no function korvel_test_part_hidden"}},
      {"../korvel_test_part", "korvel_test_part_answer", {"not the name of a part"}},
      {"", "korvel_test_part_answer", {"not the name of a part"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.function);
    auto function = PartFunction(c.part, c.function);
    ASSERT_FALSE(function.ok());
    for (const std::string& word : c.words)
      EXPECT_NE(function.failure().reason.find(word), std::string::npos)
          << function.failure().reason;
  }
}

TEST(PartLibrary, AFileThatIsNoPartFailsNamingIt) {
  FileInFirstFolder broken("korvel_test_part_broken");
  std::ofstream(broken.path()) << "not a library";
  auto function = PartFunction("korvel_test_part_broken", "korvel_test_part_answer");
  ASSERT_FALSE(function.ok());
  EXPECT_NE(function.failure().reason.find(broken.path().string() + " could not be loaded: "),
            std::string::npos)
      << function.failure().reason;
}

TEST(PartLibrary, APartThatFailedFailsAgainWithoutAnotherTry) {
  auto first = PartFunction("korvel_test_part_late", "korvel_test_part_answer");
  ASSERT_FALSE(first.ok());
  // The part is there now; the run keeps the first answer.
  FileInFirstFolder late("korvel_test_part_late");
  fs::path built;
  for (const fs::path& folder : PartFolders())
    if (fs::exists(folder / FileOf("korvel_test_part"))) {
      built = folder / FileOf("korvel_test_part");
      break;
    }
  ASSERT_FALSE(built.empty());
  fs::copy_file(built, late.path(), fs::copy_options::overwrite_existing);
  auto again = PartFunction("korvel_test_part_late", "korvel_test_part_answer");
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.failure().reason, first.failure().reason);
}

}  // namespace
}  // namespace korvel
