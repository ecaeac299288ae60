// Lists of shared columns inside archive bodies, in cereal's own shared-pointer form.
#include "core/events/column_map_list.h"

#include <cereal/archives/binary.hpp>
#include <cereal/types/memory.hpp>
#include <cstdint>

void SaveColumnList(cereal::BinaryOutputArchive& archive, const ColumnMapList& columns) {
  archive(static_cast<std::uint64_t>(columns.size()));
  for (const std::shared_ptr<ColumnMap>& column : columns) archive(column);
}

void LoadColumnList(cereal::BinaryInputArchive& archive, ColumnMapList& columns) {
  std::uint64_t count = 0;
  archive(count);
  ColumnMapList read;
  // No reserve: every entry takes at least its 4-byte id, so a body that runs out ends the loop.
  for (std::uint64_t i = 0; i < count; ++i) {
    std::shared_ptr<ColumnMap> column;
    archive(column);
    read.push_back(std::move(column));
  }
  columns.swap(read);
}
