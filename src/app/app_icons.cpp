/*
 * Paints the tool bar icons and the window icon with QPainter at run time, on transparent pixmaps.
 * ToolIcon sets up a 24-unit canvas and hands the painter to Draw, which picks a picture by name
 * and builds it from small shape helpers. The helpers share the colour constants and one
 * convention: the outline pen is ink at width 1.5, and a helper that changes the pen sets that one
 * again before it returns, so later shapes are outlined alike. AppIcon paints its own letter grid.
 */
#include "app/app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lexi {
namespace {

constexpr int kSize = 24;
const QColor kInk(40, 70, 120);
const QColor kPaper(250, 250, 245);
const QColor kAccent(190, 60, 40);

// A page whose top right corner is cut off 5 units each way: r = (5, 2.5, 14, 19) gives a top edge
// ending at x = 14 and a slant down to (19, 7.5). It is outlined with the caller's pen.
void Page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 5, r.top());
  path.lineTo(r.right(), r.top() + 5);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
}

// The first line lies 5 below r's top and the rest follow 3.5 apart; for the find icon (top 2.5)
// they fall at y = 7.5, 11 and 14.5.
void Lines(QPainter& p, QRectF r, int count) {
  for (int i = 0; i < count; ++i) {
    const double y = r.top() + 5 + i * 3.5;
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  }
}

void Glass(QPainter& p, QPointF centre) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 5, 5);
  // The handle starts 3.5 units along each axis from the centre, at the lens's rim.
  p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(3.5, 3.5), centre + QPointF(8, 8));
  p.setPen(QPen(kInk, 1.5));
}

// The colour is set through the pen, which is why the standard outline pen is set again after the
// text.
void Text(QPainter& p, QRectF r, const QString& text, int pixelSize, QColor color, bool bold = true) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, Qt::AlignCenter, text);
  p.setPen(QPen(kInk, 1.5));
}

void Arrow(QPainter& p, bool back) {
  QPainterPath path;
  // s mirrors the arrow about x = 12: redo (s = 1) curves from (5, 16) to (17, 12) with its head
  // at (13, 11), (21, 11), (17, 17); undo (s = -1) runs from (19, 16) to (7, 12).
  const double s = back ? -1 : 1;
  const double cx = 12;
  path.moveTo(cx - 7 * s, 16);
  path.cubicTo(cx - 7 * s, 6, cx + 5 * s, 6, cx + 5 * s, 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  QPolygonF head;
  head << QPointF(cx + 1 * s, 11) << QPointF(cx + 9 * s, 11) << QPointF(cx + 5 * s, 17);
  p.setBrush(kInk);
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
  p.setPen(QPen(kInk, 1.5));
}

void Printer(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(QRectF(7, 3, 10, 7));
  p.setBrush(QColor(200, 205, 215));
  p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
  p.setBrush(kPaper);
  p.drawRect(QRectF(7, 15, 10, 6));
}

void Draw(QPainter& p, const QString& name) {
  // An unknown name matches no branch and leaves the icon transparent. The pen is set first
  // because the helpers take it as the outline.
  p.setPen(QPen(kInk, 1.5));
  if (name == "new") {
    Page(p, QRectF(5, 2.5, 14, 19));
    Text(p, QRectF(9, 10, 14, 14), "+", 14, kAccent);
  } else if (name == "open") {
    p.setBrush(QColor(235, 200, 110));
    p.drawRect(QRectF(2.5, 7, 19, 13));
    p.drawRect(QRectF(2.5, 4.5, 8, 3));
    p.setBrush(QColor(250, 225, 150));
    QPolygonF flap;
    flap << QPointF(5, 11) << QPointF(23, 11) << QPointF(20, 20) << QPointF(2.5, 20);
    p.drawPolygon(flap);
  } else if (name == "save") {
    p.setBrush(QColor(80, 110, 170));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 3, 11, 7));
    p.drawRect(QRectF(7, 14, 10, 7));
  } else if (name == "printsetup") {
    Printer(p);
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(18, 18), 4.5, 4.5);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(18, 18), 1.8, 1.8);
  } else if (name == "print") {
    Printer(p);
  } else if (name == "copy") {
    Page(p, QRectF(3, 2.5, 12, 15));
    Page(p, QRectF(9, 7.5, 12, 15));
    Lines(p, QRectF(9, 8.5, 12, 15), 3);
  } else if (name == "cut") {
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
    p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(9, 15), QPointF(17, 2.5));
    p.drawLine(QPointF(15, 15), QPointF(7, 2.5));
  } else if (name == "paste") {
    p.setBrush(QColor(200, 160, 100));
    p.drawRoundedRect(QRectF(3, 4, 15, 18), 2, 2);
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(7, 2, 7, 4));
    Page(p, QRectF(10, 9, 11, 13));
  } else if (name == "undo") {
    Arrow(p, true);
  } else if (name == "redo") {
    Arrow(p, false);
  } else if (name == "find") {
    Page(p, QRectF(3, 2.5, 13, 17));
    Lines(p, QRectF(3, 2.5, 13, 17), 3);
    Glass(p, QPointF(13, 13));
  } else if (name == "replace") {
    Text(p, QRectF(0, 0, 14, 13), "A", 12, kInk);
    Text(p, QRectF(10, 11, 14, 13), "B", 12, kAccent);
    p.drawLine(QPointF(5, 17), QPointF(9, 20));
    p.drawLine(QPointF(15, 3), QPointF(19, 7));
  } else if (name == "spell") {
    Text(p, QRectF(0, 0, 24, 13), "ABC", 9, kInk);
    p.setPen(QPen(QColor(40, 140, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF tick;
    tick << QPointF(6, 16) << QPointF(10, 20) << QPointF(19, 12);
    p.drawPolyline(tick);
  } else if (name == "delete") {
    p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
  } else if (name == "manipulate") {
    Text(p, QRectF(0, 1, 13, 11), "A", 10, kInk);
    Text(p, QRectF(0, 12, 13, 11), "Z", 10, kInk);
    p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 4), QPointF(17, 20));
    p.drawLine(QPointF(17, 20), QPointF(14, 16));
    p.drawLine(QPointF(17, 20), QPointF(20, 16));
  } else if (name == "chars") {
    Text(p, QRectF(0, 0, 24, 24), QString::fromUtf8("\xC3\xA9"), 18, kInk);
  } else if (name == "merge") {
    Page(p, QRectF(2.5, 2.5, 11, 14));
    Page(p, QRectF(10.5, 7.5, 11, 14));
    Text(p, QRectF(10.5, 8.5, 11, 14), "+", 13, kAccent);
  } else if (name == "help") {
    p.setBrush(QColor(60, 110, 190));
    // With no pen the disc has no outline; Text sets its own pen for the mark.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    Text(p, QRectF(2.5, 2.5, 19, 19), "?", 15, Qt::white);
  }
}

}  // namespace

QIcon ToolIcon(const QString& name) {
  // 48 pixels at device pixel ratio 2: Draw works in 24 logical units and the icon keeps its
  // detail on high-density screens.
  QPixmap pixmap(kSize * 2, kSize * 2);
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter, name);
  painter.end();
  return QIcon(pixmap);
}

QIcon AppIcon() {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(44, 90, 160));
  p.drawRoundedRect(QRectF(4, 4, 56, 56), 8, 8);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(12, 12, 40, 40));
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  const char* letters = "LEXWORDS!";
  // Character i of letters goes to column i % 3 and row i / 3 of the white square, each cell 13.3
  // wide; i = 4 lands in the centre cell at (25.3, 25.3) and is the only one drawn in red.
  for (int i = 0; i < 9; ++i) {
    p.setPen(i == 4 ? QColor(192, 57, 43) : QColor(44, 90, 160));
    p.drawText(QRectF(12 + (i % 3) * 13.3, 12 + (i / 3) * 13.3, 13.3, 13.3), Qt::AlignCenter,
               QString(QChar(letters[i])));
  }
  p.end();
  return QIcon(pixmap);
}

}  // namespace lexi
