// ColumnsCollection inside the grid's undo records: its stored list as a cereal body.
#include <algorithm>
#include <cereal/archives/binary.hpp>

#include "app/grid/columns_collection.h"

template <class Archive>
void ColumnsCollection::save(Archive& archive, std::uint32_t) const {
  SaveColumnList(archive, m_columns);
}

template <class Archive>
void ColumnsCollection::load(Archive& archive, std::uint32_t) {
  ColumnMapList columns;
  LoadColumnList(archive, columns);
  // Every lookup dereferences the stored columns, so a list with an empty entry is damage.
  if (std::find(columns.begin(), columns.end(), nullptr) != columns.end()) {
    throw cereal::Exception("a stored column list holds an empty entry");
  }
  m_columns.swap(columns);
  RebuildVisibleColumns();
}

template void ColumnsCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void ColumnsCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
