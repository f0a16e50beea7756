// The window's tests run on the real widgets under Qt's offscreen platform: one QApplication for
// the whole program, made before GoogleTest runs the tests.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // ctest may name a screen of its own for the platform (a large one, for a run at twice the
  // pixel ratio).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Q_INIT_RESOURCE(zomeda);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
