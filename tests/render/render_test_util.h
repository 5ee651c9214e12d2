// Pixel scans, files and external PDF tools for the render tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

namespace lexi::testing {

// The bounding box of the pixels that match, or empty (top < 0).
struct InkBox {
  int top = -1, bottom = -1, left = -1, right = -1;
  int count = 0;
  bool Empty() const { return count == 0; }
};

inline InkBox FindInk(const QImage& image, const std::function<bool(QRgb)>& match) {
  InkBox box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!match(line[x])) continue;
      if (box.count++ == 0) {
        box.top = box.bottom = y;
        box.left = box.right = x;
      }
      box.bottom = y;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
    }
  }
  return box;
}

inline bool IsDark(QRgb c) { return qGray(c) < 128; }
inline bool IsNotWhite(QRgb c) { return (c & 0xFFFFFF) != 0xFFFFFF; }
inline bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

// Output of a command-line tool (pdfinfo, pdffonts), or nothing when the
// tool is not installed (the caller skips).
inline bool RunTool(const QString& tool, const QStringList& args, std::string& output) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(20000)) return false;
  output = process.readAllStandardOutput().toStdString();
  return true;
}

inline QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Names of the files in a folder (hidden ones too: temporary files are).
inline QStringList FilesIn(const std::filesystem::path& folder) {
  return QDir(Q(folder)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace lexi::testing
