// GUID text forms and the look-up of a ProgID's class.
#include "platform/com/guid.h"

#include <cstdio>
#include <cwchar>
#include <string_view>

#include "platform/com/registry_text.h"

namespace {

// Converts class identifiers between their binary fields and the braced text, and finds a ProgID's
// identifier by reading its text from the registry. Parsing checks the whole text against a
// picture before it stores anything, so a refused text leaves the caller's identifier untouched.
// HexDigit serves both that check and ReadHex, with -1 marking a character that is no digit.
int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The value of count hex digits at text; false when one is not a hex digit.
bool ReadHex(std::wstring_view text, size_t at, size_t count, uint32_t& value) {
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const int digit = HexDigit(text[at + i]);
    if (digit < 0) return false;
    // Each digit shifts the earlier ones up four bits: 1F gives 1, then 16 + 15 = 31. Eight digits
    // fill the value.
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return true;
}

}  // namespace

std::wstring StringFromCLSID(const com::ClassId& id) {
  // 38 characters and the terminator.
  wchar_t text[39];
  const auto& b = id.data4;
  std::swprintf(text, 39, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.data1, id.data2, id.data3, b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  return text;
}

HRESULT CLSIDFromString(const wchar_t* text, com::ClassId& id) {
  static constexpr std::wstring_view kPicture = L"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  const std::wstring_view given = text ? std::wstring_view(text) : std::wstring_view();
  // Equal lengths make every index used below valid.
  if (given.size() != kPicture.size()) return CO_E_CLASSSTRING;
  for (size_t i = 0; i < kPicture.size(); ++i)
    if (kPicture[i] != L'X' ? given[i] != kPicture[i] : HexDigit(given[i]) < 0) return CO_E_CLASSSTRING;
  uint32_t part = 0;
  // The results of ReadHex can be ignored, as the loop above has accepted every digit.
  ReadHex(given, 1, 8, id.data1);
  ReadHex(given, 10, 4, part);
  id.data2 = static_cast<uint16_t>(part);
  ReadHex(given, 15, 4, part);
  id.data3 = static_cast<uint16_t>(part);
  // Where each byte's two digits start; the step from 22 to 25 passes over the dash at 24.
  static constexpr size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    ReadHex(given, kByteAt[i], 2, part);
    id.data4[i] = static_cast<uint8_t>(part);
  }
  return S_OK;
}

HRESULT CLSIDFromProgID(const wchar_t* progId, com::ClassId& id) {
  if (!progId || !*progId) return CO_E_CLASSSTRING;
  const std::optional<std::wstring> text = com::ReadKeyText(std::wstring(progId) + L"\\CLSID");
  if (!text) return CO_E_CLASSSTRING;
  return CLSIDFromString(text->c_str(), id);
}
