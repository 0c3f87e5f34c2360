/*
 * Drives the modal boxes of QtDialogs as a user would and checks both what they show and what the
 * caller gets back. ShowMessage and AskYesNo block until their box closes, so each test first
 * queues a zero-delay timer, which the box's own event loop then runs. The callback inspects the
 * box and closes it, and the values it stored are checked once the blocking call has returned.
 */
#include "ui/kit/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace korvel {
namespace {

// Runs the box the call opens through `answer`, as a user would.
void WhileOpen(const std::function<void(QMessageBox&)>& answer) {
  // Captured by value: WhileOpen has returned, and its parameter is gone, before the timer fires.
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
  // The three UTF-8 bytes must arrive as one QChar; decoding them as Latin-1 would give three.
  EXPECT_EQ(text, QStringLiteral("overtime") + QChar(0xFF0C) + QStringLiteral("try again."));
}

// An import report of fifty filters: a box that fits the screen, its text
// scrolling in it, its OK button on screen.
TEST(QtDialogsTest, AMessageTallerThanTheScreenScrollsInABoxThatFits) {
  QtDialogs dialogs;
  std::string text = "Imported 50 filters:";
  for (int n = 1; n <= 50; ++n)
    text += "\nFilter " + std::to_string(n) + ": PK Fc 1000 Hz Gain -3.0 dB Q 1.41";
  QString shown;
  QRect box, screen;
  bool okVisible = false;
  // WhileOpen accepts only a QMessageBox; this box is looked up as a QDialog with a text view and
  // a button box, so it needs its own timer.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    shown = view->toPlainText();
    EXPECT_TRUE(view->isReadOnly());
    box = dialog->frameGeometry();
    screen = dialog->screen()->availableGeometry();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // A button past the screen's edge still counts as visible to Qt, so its rectangle is also
    // tested in global coordinates.
    okVisible = ok->isVisible() && screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size()));
    ok->click();
  });
  dialogs.ShowMessage(text);
  EXPECT_EQ(shown.toStdString(), text);
  EXPECT_LE(box.height(), screen.height());
  EXPECT_TRUE(okVisible);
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

// Every question is centred on the window that asks, the second as the first.
TEST(QtDialogsTest, QuestionsAreCentredOnTheWindowThatAsks) {
  QtDialogs dialogs;
  QWidget left;
  QWidget right;
  left.setGeometry(20, 40, 500, 300);
  right.setGeometry(700, 400, 400, 500);
  left.show();
  right.show();
  // Returning to the right window at the end catches a box that stays where the previous one was.
  for (QWidget* asking : {&right, &left, &right}) {
    QApplication::setActiveWindow(asking);
    QPoint centre;
    WhileOpen([&](QMessageBox& box) {
      centre = box.frameGeometry().center();
      box.reject();
    });
    dialogs.AskYesNo("Controller", "Reset the EQ of this channel to its defaults?");
    // manhattanLength adds both offsets: 2 pixels across and 2 down pass, 3 and 2 fail.
    EXPECT_LE((centre - asking->frameGeometry().center()).manhattanLength(), 4)
        << centre.x() << "," << centre.y();
  }
}

}  // namespace
}  // namespace korvel
