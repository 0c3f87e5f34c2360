/*
 * Loads shared libraries through PartFunction, which takes a part's name and a function's name and
 * gives an address or a failure in words. The tests need korvel_test_part in one of the
 * PartFolders, and they write their broken and late parts into the first of these. A part that
 * failed to load stays failed for the rest of the run, so the tests that write files use part
 * names of their own.
 */
#include "parts/part_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

namespace fs = std::filesystem;

// The file name the platform gives a shared library; on Windows there is no "lib" in front.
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
  // Only works out the path. The test writes the file itself, so the first folder must exist and
  // be writable.
  explicit FileInFirstFolder(const std::string& name) : path_(PartFolders().at(0) / FileOf(name)) {}
  ~FileInFirstFolder() {
    // The error code keeps remove from throwing in a destructor, also when the file was never
    // written or cannot be deleted.
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

using Answer = int (*)();

TEST(PartLibrary, FindsAPartsFunctionOnceForEveryThreadThatAsksAtOnce) {
  // One slot for each thread, made before the threads start: the vector never grows, so the
  // references stay valid and no two threads write to the same slot.
  std::vector<void*> found(8);
  std::vector<std::thread> threads;
  for (void*& address : found)
    threads.emplace_back([&address] {
      auto function = PartFunction("korvel_test_part", "korvel_test_part_answer");
      address = function ? *function : nullptr;
    });
  for (std::thread& thread : threads) thread.join();
  // Comes before the comparison, because eight failures would also leave just one distinct value,
  // null.
  ASSERT_NE(found[0], nullptr);
  EXPECT_EQ(std::set<void*>(found.begin(), found.end()).size(), 1u);
  // The cast must match the function's real signature, which the address does not carry.
  EXPECT_EQ(reinterpret_cast<Answer>(found[0])(), 42);
}

TEST(PartLibrary, FailsInWordsThatNameWhatIsMissing) {
  // Every one of the words must appear in the failure's reason.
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

// The test part as built.
fs::path BuiltTestPart() {
  // Gives the first folder that holds the file, or an empty path, which the callers check before
  // they use it.
  for (const fs::path& folder : PartFolders())
    if (fs::exists(folder / FileOf("korvel_test_part"))) return folder / FileOf("korvel_test_part");
  return {};
}

TEST(PartLibrary, AFileThatIsNoPartOrOneCutShortFailsNamingIt) {
  const fs::path built = BuiltTestPart();
  ASSERT_FALSE(built.empty());
  std::ifstream in(built, std::ios::binary);
  // The extra parentheses around the first argument keep this from being read as the declaration
  // of a function.
  const std::string library((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A library whose first bytes are there and its code not (a copy that did not finish).
  const std::string contents[] = {"not a library", library.substr(0, library.size() / 3)};
  for (const std::string& content : contents) {
    // The size makes the names differ, as in korvel_test_part_broken13 for the first content.
    // Under a shared name the second round would only get the first one's kept failure.
    const std::string name = "korvel_test_part_broken" + std::to_string(content.size());
    FileInFirstFolder broken(name);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(broken.path(), std::ios::binary) << content;
    auto function = PartFunction(name, "korvel_test_part_answer");
    ASSERT_FALSE(function.ok());
    // Once.
    EXPECT_EQ(function.failure().reason.rfind(broken.path().string() + ": ", 0), 0u)
        << function.failure().reason;
    // The reason must begin with the path; searching from position 1 finds a second mention only.
    EXPECT_EQ(function.failure().reason.find(broken.path().string(), 1), std::string::npos)
        << function.failure().reason;
  }
}

TEST(PartLibrary, APartThatFailedFailsAgainWithoutAnotherTry) {
  // Must run before the file exists, since this failure is the one that is kept.
  auto first = PartFunction("korvel_test_part_late", "korvel_test_part_answer");
  ASSERT_FALSE(first.ok());
  // The part is there now; the run keeps the first answer.
  FileInFirstFolder late("korvel_test_part_late");
  const fs::path built = BuiltTestPart();
  ASSERT_FALSE(built.empty());
  // Overwrites a file that an interrupted run may have left behind. The copy is a working library,
  // so a new attempt at loading could give a different answer.
  fs::copy_file(built, late.path(), fs::copy_options::overwrite_existing);
  auto again = PartFunction("korvel_test_part_late", "korvel_test_part_answer");
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.failure().reason, first.failure().reason);
}

}  // namespace
}  // namespace korvel
