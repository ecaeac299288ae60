// ColumnsCollection inside the grid's undo records: its stored list as a cereal body.
#include <cereal/archives/binary.hpp>
#include <set>

#include "app/grid/columns_collection.h"

template <class Archive>
void ColumnsCollection::save(Archive& archive, std::uint32_t) const {
  SaveColumnList(archive, m_columns);
}

template <class Archive>
void ColumnsCollection::load(Archive& archive, std::uint32_t) {
  ColumnMapList columns;
  LoadColumnList(archive, columns);
  // A collection never holds an empty entry nor an id twice (the same column twice included), so a
  // list that does is damage: lookups would dereference nothing, or show one column in two places.
  std::set<KcxTypes::EVENT_PROPERTY> ids;
  for (const ColumnPtr& column : columns) {
    if (!column) throw cereal::Exception("a stored column list holds an empty entry");
    if (!ids.insert(column->GetColumnID()).second) throw cereal::Exception("a stored column list repeats an id");
  }
  m_columns.swap(columns);
  RebuildVisibleColumns();
}

template void ColumnsCollection::save(cereal::BinaryOutputArchive&, std::uint32_t) const;
template void ColumnsCollection::load(cereal::BinaryInputArchive&, std::uint32_t);
