// ImportColumnRecord inside archive bodies, in the form of the import's mapped field.
#pragma once

#include <vector>

#include "core/docio/import_column_record.h"

namespace cereal {
class BinaryOutputArchive;
class BinaryInputArchive;
}  // namespace cereal

// The mapped field: i32 target property (the column), i32 target type, then its source field: i32
// number, i32 field type, the field name, the type name (texts as u64 UTF-16 unit counts and units).
// The mapped field's class version (u32 0) precedes the archive's first mapped field, and the source
// field's the archive's first source field. A short or damaged body throws cereal::Exception and leaves
// the target untouched.
void SaveMappedField(cereal::BinaryOutputArchive& archive, const ImportColumnRecord& record);
void LoadMappedField(cereal::BinaryInputArchive& archive, ImportColumnRecord& record);

// A u64 count, then each mapped field as above. Memory grows only with the fields actually read.
void SaveMappedFields(cereal::BinaryOutputArchive& archive, const std::vector<ImportColumnRecord>& records);
void LoadMappedFields(cereal::BinaryInputArchive& archive, std::vector<ImportColumnRecord>& records);
