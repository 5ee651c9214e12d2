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
    size_ = wanted.expandedTo(image_->deviceIndependentSize().toSize() + QSize(2, 2));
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
  // The bitmap may hold more pixels than it covers (a high-density screen):
  // its device-independent size is the page on screen.
  const QRect page(QPoint(1, 1), image_->deviceIndependentSize().toSize());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(page.adjusted(-1, -1, 0, 0));
  // Only the exposed part of the bitmap is copied.
  const QRect part = page.intersected(dirty);
  if (part.isEmpty()) return;
  const qreal ratio = image_->devicePixelRatio();
  const QRectF source(QPointF(part.topLeft() - QPoint(1, 1)) * ratio, QSizeF(part.size()) * ratio);
  painter.drawImage(QRectF(part), *image_, source);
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
  if (event->oldSize() != event->size())
    emit SizeChanged(event->size().width(), event->size().height());
}

}  // namespace lexi
