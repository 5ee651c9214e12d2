#include "render/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "render/render_fonts.h"

namespace lexi {

void CopyImageToClipboard(const QImage& image) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
}

QString ClipboardText(std::string_view cp1252Text) {
  QString text = Cp1252ToQString(cp1252Text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

void CopyTextToClipboard(std::string_view cp1252Text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(ClipboardText(cp1252Text));
  }
}

}  // namespace lexi
