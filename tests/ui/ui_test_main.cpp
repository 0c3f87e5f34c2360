// The widget tests' main: one QApplication for the whole run, ended before
// the program's static objects (QTest's input devices die with it).

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
