// Where printed and exported pages go: a PDF document, a printer job or a
// series of image files. The print and export loops are written once against
// this interface; the Qt sinks live in src/render, test sinks record pages.
#pragma once

#include <string>

#include "layout/surface.h"
#include "output/export_names.h"

namespace lexi {

class PageSink {
 public:
  virtual ~PageSink() = default;

  // Starts the document or job. False (with LastError) when it cannot be
  // started; nothing has been written then.
  virtual bool Begin() = 0;

  // Starts the next page and returns the surface to draw it on, cleared to
  // white. A document sink puts a page break before every page but the
  // first; an image sink draws each page on a fresh image that EndPage saves
  // under pageName (a full path). nullptr (with LastError) on failure.
  virtual Surface* StartPage(const std::string& pageName) = 0;

  // Finishes the page (an image sink writes its file here).
  virtual bool EndPage() = 0;

  // Ends the document or job; also called after a failure or an abort, so
  // that a job is always ended. A file sink writes its files here, all or
  // none (temporary files renamed over the targets), so a failed export
  // never leaves a half-written document or a mixed set of pages.
  virtual bool End() = 0;

  // The pages are not to be kept: the loop failed part way. A file sink
  // then writes nothing at End() and every old file stays; a printer job
  // still ends with the pages already sent.
  virtual void Discard() {}
  // A surface that measures texts exactly as this sink's pages do and draws
  // nothing: the loops count the pages on it before they draw them, so
  // that every item finds its page. Valid from Begin() to End(); nullptr
  // before.
  virtual Surface* MeasureSurface() = 0;

  // Scale of the page surfaces.
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;

  // Pages started so far.
  virtual int PagesStarted() const = 0;

  virtual std::string LastError() const = 0;
};

// What an image export draws on: the preview bitmap's size and scale.
struct ImagePages {
  ExportFormat format = ExportFormat::Bmp;  // Bmp or Jpg
  int width = 0;                            // pixels
  int height = 0;
  int pixelsPerInchX = 0;                   // its page scale
  int pixelsPerInchY = 0;
  int screenPixelsPerInch = 96;             // fonts on a bitmap are sized by it
  int jpegQuality = 100;                    // JPegQuality
};

}  // namespace lexi
