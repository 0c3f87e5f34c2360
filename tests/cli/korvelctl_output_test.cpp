// What korvelctl writes: every failure is reported, and a file it replaces is
// either the new one whole or the old one untouched.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/korvelctl_runner.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

class KorvelctlOutput : public Korvelctl {
 protected:
  std::string Preset() { return Write("p.txt", FormatPresetFile({EncodeSettingsImage({})})); }
};

TEST_F(KorvelctlOutput, AFullStandardOutputIsAFailure) {
  // encode reads JSON, so its input is made by show first.
  const std::string json = Write("s.json", Run("show --json " + Preset()).out);
  for (const std::string& args :
       std::vector<std::string>{"default", "show " + Preset(), "show --json " + Preset(),
                                "response " + Preset(), "encode " + json}) {
    // /dev/full fails each write with ENOSPC, so the error has to be noticed even when the output
    // is short.
    const Outcome r = RunShell(std::string(KORVELCTL) + " " + args, "", "/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args;
    EXPECT_EQ(r.err, "korvelctl: cannot write standard output: No space left on device\n") << args;
  }
}

// A write that fails halfway, without root: a file size limit (korvelctl
// ignores SIGXFSZ, so the write fails with EFBIG), or a tiny file system
// where root may mount one.
TEST_F(KorvelctlOutput, AFailedPlotLeavesTheOldFileAsItWas) {
  const std::string preset = Preset();
  const std::string plot = std::string(KORVELCTL) + " plot " + preset + " -o ";
  const std::string old = Write("g.png", "old\n");
  // bash counts ulimit -f in units of 1024 bytes: a file may grow to 2048 bytes, and the picture
  // has to be larger for this to fail.
  const Outcome limited = RunShell("bash -c \"ulimit -f 2; " + plot + old + "\"");
  EXPECT_EQ(limited.exitCode, 1);
  EXPECT_EQ(limited.err, "korvelctl: cannot write " + old + ": File too large\n");
  EXPECT_EQ(ReadFile(old), "old\n");
  // The limit applies to files and not to pipes, so standard output is redirected to a file.
  const Outcome report =
      RunShell("bash -c \"ulimit -f 1; " + std::string(KORVELCTL) + " show --json " + preset +
               " >" + (dir / "report").string() + "\"");
  EXPECT_EQ(report.exitCode, 1);
  EXPECT_EQ(report.err, "korvelctl: cannot write standard output: File too large\n");

  const fs::path tiny = dir / "tiny";
  fs::create_directory(tiny);
  // 8k is two pages of 4 KiB, one of them taken by the old file. Where mounting is refused the
  // test ends here as skipped, after the checks above have run.
  if (::mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=8k") != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
  }
  std::ofstream(tiny / "g.png") << "old\n";
  const Outcome full = RunShell(plot + (tiny / "g.png").string());
  // EXPECT and not ASSERT from here on: an early return would leave the file system mounted.
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err,
            "korvelctl: cannot write " + (tiny / "g.png").string() + ": No space left on device\n");
  EXPECT_EQ(ReadFile(tiny / "g.png"), "old\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(tiny), fs::directory_iterator{}), 1)
      << "no temporary file left behind";
  ::umount(tiny.c_str());
}

TEST_F(KorvelctlOutput, AnOutputThatCannotBeMadeSaysWhy) {
  const std::string preset = Preset();
  // A preset file in the place of a folder makes the system answer ENOTDIR.
  const Outcome r = Run("plot " + preset + " -o " + preset + "/g.png");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "korvelctl: cannot write " + preset + "/g.png: Not a directory\n");
}

TEST_F(KorvelctlOutput, TheInputIsNeverTheOutput) {
  const std::string preset = Preset();
  const std::string before = ReadFile(preset);
  fs::create_symlink(preset, dir / "link.txt");
  // A hard link has no target to resolve: the file's identity, its device and inode, shows that
  // both names are one file.
  fs::create_hard_link(preset, dir / "hard.txt");
  struct Case {
    std::string args;
    std::string input;
  } cases[] = {
      {"plot " + preset + " -o " + preset, ""},
      {"plot " + preset + " -o " + (dir / "link.txt").string(), ""},
      {"plot " + (dir / "link.txt").string() + " -o " + (dir / "hard.txt").string(), ""},
      {"plot " + preset + " -o " + (dir / "." / "p.txt").string(), ""},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args;
    EXPECT_NE(r.err.find("is the input"), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(ReadFile(preset), before) << c.args;
  }
  // With "-" the command line names no input path; the shell opens the preset as standard input,
  // so the clash shows only through the open file.
  const Outcome piped =
      RunShell("bash -c '" + std::string(KORVELCTL) + " plot - -o " + preset + " <" + preset + "'");
  EXPECT_EQ(piped.exitCode, 1) << piped.err;
  EXPECT_EQ(ReadFile(preset), before);
}

TEST_F(KorvelctlOutput, PlotPrintsNoneOfTheToolkitsMessages) {
  // Qt warns on standard error when XDG_RUNTIME_DIR is unset, so unsetting it provokes a message
  // that the command has to hold back.
  const Outcome r = RunShell("env -u XDG_RUNTIME_DIR " + std::string(KORVELCTL) + " plot " +
                             Preset() + " -o " + (dir / "g.png").string());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace korvel
