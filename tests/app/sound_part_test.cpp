// The windowed program maps no sound library until it first needs a sound
// card: its card comes from the sound part, loaded then.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <string>

#include "app/program.h"
#include "support/mapped_libraries.h"
#include "ui/editor_window/editor_window.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

constexpr int kOut1 = 2;

// The sound libraries this process has mapped, one a line.
std::string SoundLibrariesMapped() {
  return LibrariesMapped(
      {"libkorvel_sound", "librtaudio", "libpulse", "libasound", "libjack", "libsndfile"});
}

TEST(SoundPart, TheProgramMapsNoSoundLibraryUntilTheMeasureBoxAsksForDevices) {
  ScriptedDialogs dialogs;
  Program program(dialogs, nullptr);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(SoundLibrariesMapped(), "");

  program.windows().editor().OpenMeasureBox(kOut1);
  const std::string mapped = SoundLibrariesMapped();
  EXPECT_NE(mapped.find("libkorvel_sound"), std::string::npos) << mapped;
  EXPECT_NE(mapped.find("librtaudio"), std::string::npos) << mapped;
  // The part's card answered: whatever it found, not that it is missing.
  for (QDialog* box : program.windows().editor().findChildren<QDialog*>()) {
    for (QLabel* label : box->findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains("could not be loaded")) << label->text().toStdString();
  }
}

}  // namespace
}  // namespace korvel
