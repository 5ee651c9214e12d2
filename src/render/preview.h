// The off-screen page bitmaps of the preview and of image export.
#pragma once

#include <QImage>

#include "layout/page_geometry.h"

namespace lexi {

// A white 32-bit bitmap of width x height pixels whose dots per meter carry
// its page scale, so that a saved image prints at the page's size. Sizes
// below 1 give a 1 x 1 bitmap.
QImage MakePageBitmap(int width, int height, int pixelsPerInchX, int pixelsPerInchY);

// The bitmap of a preview, sized and scaled as SetUpPageMetrics left it.
QImage MakePreviewBitmap(const PreviewSurface& preview);

// The screen's logical pixels per inch, rounded; 96 where there is no screen.
// Fonts on bitmaps are sized by it, and the PDF export uses it as its
// resolution.
int ScreenPixelsPerInch();

}  // namespace lexi
