// Document files for the document library's tests, written field by field with the record engine, and
// the byte helpers that patch them.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/schema/kcx_data_file.h"
#include "tests/support/scratch_folder.h"

namespace docio_test {

inline constexpr char kTypeIdA[] = "06350501850F4926987292C87C53AD7F";
inline constexpr char kTypeIdB[] = "B7D0BD924A584248A775ACA712FC4084";
inline constexpr char kNeither[] = "0123456789ABCDEF0123456789ABCDEF";
inline constexpr size_t kVersionOffset = 32;

inline void PutU32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A pool of the full schema open for writing the named file at the version, with the type id.
inline void StartWriting(CKCXDataFile& file, const testing_support::ScratchFolder& folder, const std::string& name,
                         const char* typeId, uint32_t version) {
  const std::wstring wideId(typeId, typeId + 32);
  ASSERT_EQ(file.GetPool()->Open(folder.Wide(name).c_str(), wideId.c_str(), version, CDataPool::kModeWrite), 0);
}

// A document file holding only its header: the type id and the version. A version the schema writes no
// header record for is written as 768 or 258 and its number patched in: a reader stops at a version
// above 768, and reads a version-257 header record as a version-258 one.
inline void WriteHeaderFile(const testing_support::ScratchFolder& folder, const std::string& name, const char* typeId,
                            uint32_t version) {
  const uint32_t written = version > 768 ? 768 : version < 258 ? 258 : version;
  {
    CKCXDataFile file(2);
    StartWriting(file, folder, name, typeId, written);
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
  if (written == version) return;
  std::string bytes = folder.Get(name);
  PutU32(bytes, kVersionOffset, version);
  folder.Put(name, bytes);
}

// Sets a field of a working record through its slot, as every writer does.
template <typename V>
void Set(CDataRecord& record, uint32_t id, V value) {
  record.GetField(id)->SetValue(value);
}

}  // namespace docio_test
