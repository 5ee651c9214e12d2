// A page preview: a paint box that copies a page bitmap at (1, 1), inside a
// scroll area. Painting never draws a page; the session draws on the bitmap
// and the paint box only copies it, so scrolling and exposing are cheap.
#pragma once

#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <functional>

namespace lexi {

class PreviewPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewPaintBox(QWidget* parent = nullptr);

  // The bitmap to copy; it must outlive the box (the view that owns it).
  void SetImage(const QImage* image) { image_ = image; }
  // Whether there is a page to show; without one the box stays blank.
  void SetShown(std::function<bool()> shown) { shown_ = std::move(shown); }
  // The paint box size the page metrics asked for.
  void SetPaintBoxSize(int width, int height);

  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* image_ = nullptr;
  std::function<bool()> shown_;
  QSize size_{1, 1};
};

class PreviewWidget : public QScrollArea {
  Q_OBJECT
 public:
  // scrollName and boxName: the object names of the scroll area and the
  // paint box (PActScrollBox/PActPaintBox, WLScrollBox/WLPaintBox).
  PreviewWidget(const QString& scrollName, const QString& boxName, QWidget* parent = nullptr);

  PreviewPaintBox* PaintBox() const { return box_; }

 signals:
  // The panel holding the preview changed width: the page metrics follow.
  void WidthChanged(int width);
  // ... or its width or height (the whole page follows both).
  void SizeChanged(int width, int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  PreviewPaintBox* box_;
};

}  // namespace lexi
