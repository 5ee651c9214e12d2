// The encodings of the program's own text files: the .wlc word list, the
// settings file and the text export are written in Windows-1252, as they
// always were, whenever every character fits; otherwise in UTF-8 with a byte
// order mark. Reading tells the two apart by the same rule.
#pragma once

#include <string>
#include <string_view>

namespace lexi {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct FileText {
  std::string text;   // UTF-8 in normal form C
  int replaced = 0;   // ill-formed UTF-8 sequences, each now U+FFFD
  bool utf8 = false;  // the file was read as UTF-8
};

// The bytes of a file as text: a UTF-8 byte order mark means UTF-8 (the mark
// is dropped); otherwise valid UTF-8 holding a multi-byte sequence (files
// from editors and spreadsheets) is UTF-8, unless windows1252Only (the older
// formats); anything else is Windows-1252, which every byte decodes.
FileText DecodeFileText(std::string_view bytes, bool windows1252Only = false);

// The bytes to write for a text: Windows-1252 when every character fits and
// the bytes cannot be taken for UTF-8 by DecodeFileText (CAFÉ’S and Ã© can),
// otherwise UTF-8 with a byte order mark. Either way the file reads back as
// the same text.
std::string EncodeFileText(std::string_view utf8);

}  // namespace lexi
