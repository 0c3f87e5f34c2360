#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "preset_exchanges/group_preset_file.h"
#include "preset_exchanges/single_preset_file.h"
#include "ui/kit/dialogs.h"

namespace korvel {
namespace {

// Runs the file dialog the call opens through `answer`, as a user would.
void WhileOpen(const std::function<void(QFileDialog&)>& answer) {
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

}  // namespace
}  // namespace korvel
