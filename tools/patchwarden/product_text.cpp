// "%PRODUCT%" replaced by the product's name.
#include "tools/patchwarden/product_text.h"

#include <string>

// Replaces each mark from left to right, resuming behind the inserted name, so a name that
// contains the mark cannot loop forever.
CString WithProductName(const CString& text, const CString& product) {
  static const std::wstring kMark = L"%PRODUCT%";
  std::wstring replaced = text.str();
  for (size_t at = 0; (at = replaced.find(kMark, at)) != std::wstring::npos; at += product.str().size()) {
    replaced.replace(at, kMark.size(), product.str());
  }
  return CString(replaced.c_str());
}
