#include "app/preview_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace lexi {

PreviewPaintBox::PreviewPaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted each time: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(size_);
}

void PreviewPaintBox::SetPaintBoxSize(int width, int height) {
  // One pixel of frame on each side of the bitmap drawn at (1, 1).
  const QSize wanted(std::max(width, 1) + 2, std::max(height, 1) + 2);
  if (image_ && !image_->isNull()) {
    size_ = wanted.expandedTo(image_->size() + QSize(2, 2));
  } else {
    size_ = wanted;
  }
  if (size() != size_) resize(size_);
  update();
}

void PreviewPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, palette().color(QPalette::Mid));
  if (!image_ || image_->isNull() || (shown_ && !shown_())) return;
  const QRect page(QPoint(1, 1), image_->size());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(page.adjusted(-1, -1, 0, 0));
  // Only the exposed part of the bitmap is copied.
  const QRect part = page.intersected(dirty);
  if (!part.isEmpty()) painter.drawImage(part.topLeft(), *image_, part.translated(-1, -1));
}

PreviewWidget::PreviewWidget(const QString& scrollName, const QString& boxName, QWidget* parent)
    : QScrollArea(parent), box_(new PreviewPaintBox) {
  setObjectName(scrollName);
  box_->setObjectName(boxName);
  setWidget(box_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setBackgroundRole(QPalette::Mid);
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (event->oldSize().width() != event->size().width()) emit WidthChanged(event->size().width());
}

}  // namespace lexi
