// The two kinds of document file: the type ids they carry and which files each kind reads.
#include <string_view>

#include "core/schema/kcx_data_file.h"

namespace {

constexpr std::wstring_view kTypeIdA = L"06350501850F4926987292C87C53AD7F";  // kind 1 writes it
constexpr std::wstring_view kTypeIdB = L"B7D0BD924A584248A775ACA712FC4084";  // kind 2 writes it
constexpr uint32_t kLastVersionOfKindOneWithB = 294;
constexpr uint32_t kLastVersionOfKindOneWithAny = 358;

// The ids are 32 ASCII characters, so they fill the stored bytes without a terminator.
bool TypeIdHolds(std::span<const char, 32> typeId, std::wstring_view id) {
  for (size_t i = 0; i < typeId.size(); ++i) {
    if (typeId[i] != static_cast<char>(id[i])) return false;
  }
  return true;
}

}  // namespace

const wchar_t* CKCXDataFile::TypeIdOf(uint32_t kind) {
  if (kind == 1) return kTypeIdA.data();
  if (kind == 2) return kTypeIdB.data();
  return nullptr;
}

bool CKCXDataFile::IsRecognisedAs(uint32_t kind, uint32_t version, std::span<const char, 32> typeId) {
  // A newer file is still a document of its kind: opening it is refused, reading its header is not.
  if (version < kOldestVersion) return false;
  const bool a = TypeIdHolds(typeId, kTypeIdA);
  const bool b = TypeIdHolds(typeId, kTypeIdB);
  if (kind == 2) return a || b;
  if (kind != 1) return false;
  if (version > kLastVersionOfKindOneWithAny) return a;
  if (version <= kLastVersionOfKindOneWithB) return b;
  return true;
}
