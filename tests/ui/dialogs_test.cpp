#include "ui/kit/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace korvel {
namespace {

// Runs the box the call opens through `answer`, as a user would.
void WhileOpen(const std::function<void(QMessageBox&)>& answer) {
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(*box);
  });
}

TEST(QtDialogsTest, MessageShowsTheTextExactlyWithOk) {
  QtDialogs dialogs;
  QString text;
  WhileOpen([&](QMessageBox& box) {
    text = box.text();
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    box.button(QMessageBox::Ok)->click();
  });
  dialogs.ShowMessage("overtime\xEF\xBC\x8Ctry again.");  // the full-width comma U+FF0C
  EXPECT_EQ(text, QStringLiteral("overtime") + QChar(0xFF0C) + QStringLiteral("try again."));
}

TEST(QtDialogsTest, QuestionIsAWarningWithNoTheDefault) {
  QtDialogs dialogs;
  for (const bool clickYes : {false, true}) {
    WhileOpen([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Controller");
      EXPECT_EQ(box.text(), "Do you want to copy it?");
      EXPECT_EQ(box.icon(), QMessageBox::Warning);
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
      box.button(clickYes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.AskYesNo("Controller", "Do you want to copy it?"), clickYes);
  }
  WhileOpen([](QMessageBox& box) { box.reject(); });  // Escape or the close button
  EXPECT_FALSE(dialogs.AskYesNo("Controller", "Do you want to copy it?"));
}

}  // namespace
}  // namespace korvel
