#include "text/file_text.h"

#include "text/unicode_text.h"

namespace lexi {

FileText DecodeFileText(std::string_view bytes, bool windows1252Only) {
  FileText out;
  // Plain ASCII is the same in every reading; long lists mostly are.
  if (IsAscii(bytes)) {
    out.text.assign(bytes);
    return out;
  }
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom || (!windows1252Only && LooksLikeUtf8(bytes))) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
    NfcText nfc = ToNfc(bytes);
    out.text = std::move(nfc.text);
    out.replaced = nfc.replaced;
    out.utf8 = true;
    return out;
  }
  // Every character of Windows-1252 is its own normal form C.
  out.text = DecodeCp1252(bytes);
  return out;
}

std::string EncodeFileText(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  // A text in another script stops at its first character: no encoding done
  // only to be thrown away.
  if (FitsCp1252(utf8)) {
    Cp1252Encoding encoded = EncodeCp1252(utf8);
    if (encoded.fits() && !LooksLikeUtf8(encoded.bytes) &&
        encoded.bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) != 0) {
      return std::move(encoded.bytes);
    }
  }
  std::string out;
  out.reserve(kUtf8Bom.size() + utf8.size());
  out += kUtf8Bom;
  out += utf8;
  return out;
}

}  // namespace lexi
