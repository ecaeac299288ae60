// Lists of shared columns inside archive bodies, in cereal's own shared-pointer form.
#pragma once

#include <memory>
#include <vector>

#include "core/events/column_map.h"

namespace cereal {
class BinaryOutputArchive;
class BinaryInputArchive;
}  // namespace cereal

using ColumnMapList = std::vector<std::shared_ptr<ColumnMap>>;

// A u64 count, then per entry a u32 id: with the top bit set it is a column new to this archive and its
// record follows (the column's class version before the archive's first column only); without it, a
// column already written to the same archive (0: none). Several pointers to one column keep sharing
// it through the round trip, also across lists written to one archive.
void SaveColumnList(cereal::BinaryOutputArchive& archive, const ColumnMapList& columns);
// Replaces columns with what was read; a short or damaged body throws cereal::Exception and leaves
// columns untouched. Memory grows only with the entries actually read, never with the count.
void LoadColumnList(cereal::BinaryInputArchive& archive, ColumnMapList& columns);
