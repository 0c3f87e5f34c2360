#include "files/qt_file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

#include "clock/virtual_clock.h"
#include "support/recording_log.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void Put(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

constexpr int kHeld = 0;
constexpr int kCannotSetUp = 3;

// Runs the check in a child process, as an ordinary user when the tests run
// as root (who may write anywhere), so that limits, mounts and identities
// set for it leave the tests alone. kHeld when the check held.
int InChild(const std::function<int()>& check, bool asOrdinaryUser = false) {
  const pid_t child = fork();
  if (child == 0) {
    if (asOrdinaryUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(kCannotSetUp);
    }
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class QtFileStoreTest : public testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("file-store-" + std::to_string(getpid()));
  QtFileStore store;
  // A group file's worth of text with its line ends.
  const std::string content = std::string(22558, '5') + "\r\n";

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }

  // The save fails with a reason, and the old file stays as it was with
  // nothing left beside it.
  int RefusedKeepingTheOld(const fs::path& target, const fs::path& old) {
    const Result<> written = store.Write(target.string(), content);
    const bool unchanged = Slurp(old) == "old";
    const auto files = std::distance(fs::directory_iterator(old.parent_path()), {});
    return !written && !written.failure().reason.empty() && unchanged && files == 1 ? kHeld : 1;
  }
};

TEST_F(QtFileStoreTest, WritesAndReadsBackByteForByte) {
  const fs::path file = dir / "CurData Name";
  Put(file, "old, longer than what replaces it");
  ASSERT_TRUE(store.Write(file.string(), content));
  EXPECT_EQ(Slurp(file), content);
  const auto read = store.Read(file.string(), content.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(**read, content);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "no temporary file left";

  // Written through a link, the link stays and its target takes the content.
  const fs::path link = dir / "link";
  fs::create_symlink(file, link);
  ASSERT_TRUE(store.Write(link.string(), "via link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(file), "via link");
}

TEST_F(QtFileStoreTest, ATargetThatCannotBeWrittenKeepsTheOldFile) {
  const fs::path old = dir / "preset";
  Put(old, "old");
  fs::permissions(old, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                           ~fs::perms::others_exec);  // only its folder refuses

  // Readable and searchable by all, writable by none.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(InChild([&] { return RefusedKeepingTheOld(old, old); }, true), kHeld)
      << "a folder without write permission";
  fs::permissions(dir, fs::perms::owner_all);

  // Open to all but sticky, as /tmp is: the temporary file is made and
  // written, and only the final rename over another user's file is refused.
  fs::permissions(dir, fs::perms::all | fs::perms::sticky_bit);
  const int refusedRename = InChild(
      [&] {
        struct stat owner {};
        if (stat(old.c_str(), &owner) != 0 || owner.st_uid == geteuid()) return kCannotSetUp;
        return RefusedKeepingTheOld(old, old);
      },
      true);
  fs::permissions(dir, fs::perms::owner_all);
  if (refusedRename == kCannotSetUp) {
    std::cout << "not root: the rename refused in a sticky folder is not tried\n";
  } else {
    EXPECT_EQ(refusedRename, kHeld) << "a folder that refuses the final rename";
  }

  EXPECT_EQ(InChild([&] {
              // A file that may not grow past 4 KiB.
              signal(SIGXFSZ, SIG_IGN);
              const rlimit limit{4096, RLIM_INFINITY};
              if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kCannotSetUp;
              return RefusedKeepingTheOld(old, old);
            }),
            kHeld)
      << "no room for the whole file";

  const int fullDisk = InChild([&] {
    // A disk of 16 KiB, mounted where only this child sees it, filled up
    // beside the old file; then a single preset is saved over it.
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    if (unshare(geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0) {
      return kCannotSetUp;
    }
    Put(disk / "preset", "old");
    std::ofstream filler(disk / "filler", std::ios::binary);
    while (filler << std::string(512, 'x') << std::flush) {
    }
    const Result<> written = store.Write((disk / "preset").string(), std::string(1130, '5'));
    const auto files = std::distance(fs::directory_iterator(disk), {});
    return !written && Slurp(disk / "preset") == "old" && files == 2 ? kHeld : 1;
  });
  if (fullDisk == kCannotSetUp) {
    std::cout << "no mount namespace here: the full tmpfs is not tried\n";
  } else {
    EXPECT_EQ(fullDisk, kHeld) << "a full disk";
  }
  fs::remove(dir / "disk");

  EXPECT_EQ(RefusedKeepingTheOld(old / "sub", old), kHeld) << "a path whose parent is a file";
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(store.Write((dir / "folder").string(), content)) << "a folder";
}

// A named pipe, a device or a socket is no preset file: reading one must not
// wait for a writer, and saving onto one must not pour the preset into it.
TEST_F(QtFileStoreTest, APipeADeviceOrASocketIsRefusedWithoutWaiting) {
  const fs::path pipe = dir / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path socketPath = dir / "socket";
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink(pipe, dir / "link to pipe");
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {pipe, "It is a named pipe, not a file"},
      {dir / "link to pipe", "It is a named pipe, not a file"},
      {"/dev/zero", "It is a device, not a file"},
      {socketPath, "It is a socket, not a file"},
      {dir, "It is a folder, not a file"},
  };
  for (const auto& c : cases) {
    // In a child that an alarm ends, should the open wait for a writer.
    EXPECT_EQ(InChild([&] {
                alarm(5);
                const auto read = store.Read(c.path.string(), content.size());
                return !read && read.failure().reason == c.reason ? kHeld : 1;
              }),
              kHeld)
        << "read " << c.path;
  }

  // A reader holds the pipe open, so a write into it would not block.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const auto& c : cases) {
    EXPECT_EQ(InChild([&] {
                alarm(5);
                const Result<> written = store.Write(c.path.string(), content);
                return !written && written.failure().reason == c.reason ? kHeld : 1;
              }),
              kHeld)
        << "write " << c.path;
  }
  char byte = 0;
  EXPECT_LE(read(reader, &byte, 1), 0) << "nothing reached the pipe";
  close(reader);
  close(listening);
  EXPECT_TRUE(fs::is_fifo(pipe) && fs::is_socket(socketPath)) << "each stays what it was";
  const Result<> full = store.Write("/dev/full", content);
  ASSERT_FALSE(full);
  EXPECT_EQ(full.failure().reason, "It is a device, not a file");
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device stays a device";
}

TEST_F(QtFileStoreTest, AFileLargerThanAllowedIsNotReadWhole) {
  const fs::path file = dir / "big";
  Put(file, content + "5");
  const auto big = store.Read(file.string(), content.size());
  ASSERT_TRUE(big);
  EXPECT_FALSE(big->has_value());

  const auto missing = store.Read((dir / "missing").string(), content.size());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.failure().reason, "No such file or directory");
}

TEST_F(QtFileStoreTest, EachReadAndWriteIsLoggedWithItsOutcome) {
  VirtualClock clock;
  RecordingLogSink sink;
  LinkLog log(clock);
  log.SetSink(&sink);
  QtFileStore logged(&log);
  const fs::path file = dir / "preset.txt";
  ASSERT_TRUE(logged.Write(file.string(), "0123456789"));
  ASSERT_TRUE(logged.Read(file.string(), 100));
  ASSERT_TRUE(logged.Read(file.string(), 4));
  ASSERT_FALSE(logged.Read((dir / "missing").string(), 100));
  const Result<> refused = logged.Write("/dev/full", "0123456789");
  ASSERT_FALSE(refused);
  const std::string path = file.string();
  EXPECT_EQ(sink.Bodies(LogCategory::Files),
            (std::vector<std::string>{
                "file wrote " + path + ": 10 bytes",
                "file read " + path + ": 10 bytes",
                "file read " + path + ": more than 4 bytes, refused",
                "file read " + (dir / "missing").string() + " failed: No such file or directory",
                "file write /dev/full failed: " + refused.failure().reason,
            }));
}

// The folders the program keeps its own files in: made with those above,
// listed (plain files only, none for a folder not there), and emptied.
TEST_F(QtFileStoreTest, MakesListsAndEmptiesAFolder) {
  const fs::path folder = dir / "data" / "korvel-controller" / "history";
  EXPECT_TRUE(store.List(folder.string())->empty());
  ASSERT_TRUE(store.MakeFolder(folder.string()));
  ASSERT_TRUE(store.MakeFolder(folder.string())) << "made already";
  Put(folder / "2026-12-25_14-02-11.txt", "a");
  Put(folder / ".hidden", "b");
  fs::create_directory(folder / "sub");
  std::vector<std::string> names = *store.List(folder.string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "2026-12-25_14-02-11.txt"}));
  ASSERT_TRUE(store.Remove((folder / ".hidden").string()));
  EXPECT_FALSE(store.Remove((folder / ".hidden").string())) << "gone already";
  Put(dir / "file", "x");
  EXPECT_FALSE(store.MakeFolder((dir / "file" / "below").string()));
}

// A folder that is there but cannot be listed is a failure, not "none".
TEST_F(QtFileStoreTest, AFolderThatCannotBeListedIsAFailureInWords) {
  Put(dir / "a file", "x");
  fs::create_directory_symlink(dir / "loop", dir / "loop");
  fs::create_directory(dir / "shut");
  fs::permissions(dir / "shut", fs::perms::none);
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {{"a file", "not a folder"},
               {"loop", "Too many levels of symbolic links"},
               {"shut", geteuid() == 0 ? "" : "Permission denied"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto listed = store.List((dir / c.name).string());
    if (c.expected.empty()) continue;  // root lists any folder
    ASSERT_FALSE(listed);
    EXPECT_NE(listed.failure().reason.find(c.expected), std::string::npos)
        << listed.failure().reason;
  }
  fs::permissions(dir / "shut", fs::perms::owner_all);
  EXPECT_TRUE(store.List((dir / "missing").string())->empty()) << "not there: none";
}

}  // namespace
}  // namespace korvel
