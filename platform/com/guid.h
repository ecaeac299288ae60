// Class, interface, category and library identifiers (GUIDs), their text form and the class a ProgID names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/com/com_error.h"

namespace com {

// A class identifier (a GUID); interfaces, categories and type libraries are named by the same kind.
struct ClassId {
  uint32_t data1;
  uint16_t data2, data3;
  std::array<uint8_t, 8> data4;

  bool operator==(const ClassId&) const = default;
  auto operator<=>(const ClassId&) const = default;
};
using Guid = ClassId;

}  // namespace com

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hex, as the registry keys are named.
std::wstring StringFromCLSID(const com::ClassId& id);
// The identifier of that text form (hex digits of either case); CO_E_CLASSSTRING for any other text.
HRESULT CLSIDFromString(const wchar_t* text, com::ClassId& id);
// The class HKEY_CLASSES_ROOT\<progId>\CLSID names: CO_E_CLASSSTRING when the ProgID is not registered
// or names no class identifier.
HRESULT CLSIDFromProgID(const wchar_t* progId, com::ClassId& id);
