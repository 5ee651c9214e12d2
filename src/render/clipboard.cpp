/*
 * Places a page picture or the UTF-8 text form on the clipboard, doing nothing when Qt returns no
 * clipboard.
 */
#include "render/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "render/render_fonts.h"

namespace lexi {

void CopyImageToClipboard(const QImage& image) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
}

QString ClipboardText(std::string_view text) {
  QString out = Utf8ToQString(text);
  // Only CR LF pairs are folded: "a\r\nb" becomes "a\nb", while a lone CR stays as it is.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

void CopyTextToClipboard(std::string_view text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(ClipboardText(text));
  }
}

}  // namespace lexi
