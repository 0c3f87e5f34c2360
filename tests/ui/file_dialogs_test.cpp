/*
 * Opens real file dialogs and answers them from inside their own event loop. An answer is queued
 * first, then the blocking Ask call opens the dialog, the answer inspects it and accepts or
 * rejects it, and the call returns the path or nothing. The second test adds a folder store, keyed
 * by the dialog's label, which is read when a dialog opens and written when a file is chosen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

#include "preset_exchanges/group_preset_file.h"
#include "preset_exchanges/single_preset_file.h"
#include "ui/kit/dialogs.h"

namespace korvel {
namespace {

// Runs the file dialog the call opens through `answer`, as a user would.
void WhileOpen(const std::function<void(QFileDialog&)>& answer) {
  // This has to be queued before the Ask call, which blocks until the dialog closes; the zero
  // timer fires once that dialog's loop runs. The answer is captured by copy because WhileOpen has
  // returned by then, and it must close the dialog or the Ask call would not return.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

TEST(QtFileDialogsTest, ShowTheirLabelAloneAndProposeTheirName) {
  QtDialogs dialogs;
  QTemporaryDir dir;
  QWidget window;
  window.setStyleSheet("QWidget { border: none; }");  // as the main window styles itself
  window.show();
  QApplication::setActiveWindow(&window);

  WhileOpen([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"All Group Data (*)"});
    EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), "DataName");
    EXPECT_EQ(dialog.parentWidget(), nullptr) << "the window's style sheet does not reach it";
    EXPECT_EQ(dialog.windowHandle()->transientParent(), window.windowHandle());
    dialog.setDirectory(dir.path());
    dialog.selectFile("group file");
    // QFileDialog declares accept as protected, so the slot is invoked by name.
    QMetaObject::invokeMethod(&dialog, "accept");  // as the Save button does
  });
  EXPECT_EQ(dialogs.AskSaveFileName(kGroupSaveDialog), dir.filePath("group file").toStdString());

  WhileOpen([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Cur_data (*)"});
    dialog.reject();
  });
  EXPECT_EQ(dialogs.AskOpenFileName(kSingleOpenDialog), std::nullopt) << "cancelled";
}

// Each kind of dialog opens in the folder last chosen in it.
TEST(QtFileDialogsTest, OpenWhereTheirKindLastChoseAFile) {
  struct Folders : DialogFolders {
    // std::less<> lets find take the string_view directly, without building a string.
    std::map<std::string, std::string, std::less<>> byLabel;
    std::string Folder(std::string_view label) override {
      const auto found = byLabel.find(label);
      // An empty string means that no folder is known for the label.
      return found == byLabel.end() ? std::string() : found->second;
    }
    void Remember(std::string_view label, const std::string& folder) override {
      byLabel[std::string(label)] = folder;
    }
  } folders;
  QtDialogs dialogs;
  dialogs.UseFolders(folders);
  QTemporaryDir dir;
  const QString presets = dir.filePath("presets");
  ASSERT_TRUE(QDir().mkpath(presets));
  folders.byLabel["Cur_data"] = presets.toStdString();
  // This folder is not created, so the stored path leads nowhere.
  folders.byLabel["All Group Data"] = dir.filePath("removed since").toStdString();

  QString opened;
  WhileOpen([&](QFileDialog& dialog) {
    opened = dialog.directory().absolutePath();
    dialog.reject();
  });
  dialogs.AskOpenFileName(kGroupOpenDialog);
  EXPECT_NE(opened, dir.filePath("removed since")) << "a folder gone leaves the toolkit's choice";

  WhileOpen([&](QFileDialog& dialog) {
    opened = dialog.directory().absolutePath();
    dialog.setDirectory(dir.path());
    dialog.selectFile("preset");
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  EXPECT_EQ(dialogs.AskSaveFileName(kSingleSaveDialog), dir.filePath("preset").toStdString());
  // What is stored is the folder holding the chosen file, not the file's own path.
  EXPECT_EQ(folders.byLabel["Current Data"], dir.path().toStdString());

  WhileOpen([&](QFileDialog& dialog) {
    opened = dialog.directory().absolutePath();
    dialog.reject();
  });
  dialogs.AskOpenFileName(kSingleOpenDialog);
  // Saving under "Current Data" went to another folder, yet this dialog still starts in presets:
  // the two labels are remembered apart.
  EXPECT_EQ(opened, presets);
  EXPECT_EQ(folders.byLabel["Cur_data"], presets.toStdString()) << "cancelled: kept";
}

}  // namespace
}  // namespace korvel
