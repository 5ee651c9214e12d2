// The clipboard copies: the page as a picture, the text form as Unicode.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "render/clipboard.h"
#include "render/preview.h"

namespace lexi {
namespace {

TEST(Clipboard, TextBecomesUnicodeWithThePlatformsLineBreaks) {
  // Each \r\n pair becomes \n, including the blank line, and the accented letter and euro sign
  // survive as Unicode.
  EXPECT_EQ(ClipboardText("Rocks\r\n 1. caf\u00E9 \u20AC\r\n\r\nend"),
            QString::fromUtf8("Rocks\n 1. café €\n\nend"));
  // Empty input gives a null QString.
  EXPECT_EQ(ClipboardText(""), QString());

  CopyTextToClipboard("Basalt\r\nGranite");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Basalt\nGranite"));
}

TEST(Clipboard, ThePagePictureIsPlacedAsItIs) {
  QImage page = MakePageBitmap(40, 30, 64, 64);
  page.setPixel(5, 5, qRgb(255, 0, 0));
  CopyImageToClipboard(page);
  const QImage copied = QGuiApplication::clipboard()->image();
  // The copy keeps the bitmap's size and pixels: one red dot on white, with no scaling.
  ASSERT_EQ(copied.size(), QSize(40, 30));
  EXPECT_EQ(copied.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(copied.pixel(6, 6), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace lexi
