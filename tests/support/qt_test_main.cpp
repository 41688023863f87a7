// The main of the GUI test programs: one application for all tests, on the
// offscreen platform unless told otherwise (test discovery runs it too).
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef LW_TEST_APPLICATION_HEADER
#include LW_TEST_APPLICATION_HEADER
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
#ifdef LW_TEST_APPLICATION
  LW_TEST_APPLICATION app(argc, argv);
#else
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
