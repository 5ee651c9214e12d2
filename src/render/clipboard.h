// The clipboard copies of the activity page: the preview page as a picture
// and the text form as plain text.
#pragma once

#include <QImage>

#include <string_view>

namespace lexi {

// Places the image (the page on screen) on the clipboard.
void CopyImageToClipboard(const QImage& image);

// Places a UTF-8 text on the clipboard. Its CR LF line
// breaks become the platform's own (the clipboard holds "\n" lines; Qt turns
// them back into CR LF on Windows).
void CopyTextToClipboard(std::string_view text);

// The clipboard form of a UTF-8 text with CR LF lines.
QString ClipboardText(std::string_view text);

}  // namespace lexi
