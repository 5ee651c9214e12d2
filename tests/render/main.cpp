// Test entry: a QGuiApplication on the offscreen platform, so that fonts,
// painters and the clipboard work without a display.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "render/render_fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  lexi::InitRenderFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
