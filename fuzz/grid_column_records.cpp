// Reads the grid's column records from arbitrary archive bytes: a column collection, then a list of
// import mapped fields from the same archive, then uses and writes back what was read.
#include <cereal/archives/binary.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/grid/columns_collection.h"
#include "core/docio/import_column_record_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ColumnsCollection columns;
  std::vector<ImportColumnRecord> fields;
  try {
    cereal::BinaryInputArchive archive(in);
    archive(columns);
    LoadMappedFields(archive, fields);
  } catch (const cereal::Exception&) {
    // A damaged body fails cleanly and leaves what it was reading into as it was.
  }
  // The visible columns are stored ones, shown, numbered 0 to n-1, never empty entries.
  const ColumnMapList& visible = columns.VisibleColumns();
  for (std::uint32_t i = 0; i < visible.size(); ++i) {
    const ColumnsCollection::ColumnPtr column = columns.GetColumn(i);
    if (!column || !column->Visible() || column->GetColNum() != static_cast<int>(i)) __builtin_trap();
    if (!columns.GetColumnByID(column->GetColumnID())) __builtin_trap();
  }
  for (const ColumnsCollection::ColumnPtr& column : columns.StoredColumns()) {
    columns.SetColumnWidth(column->GetColumnID(), 100.0);
    columns.MoveColumn(column->GetColumnID(), 0);
  }
  ARRAY<ColumnMap> copies;
  columns.CopyToArray(copies);
  std::ostringstream out;
  cereal::BinaryOutputArchive archive(out);
  archive(columns);
  SaveMappedFields(archive, fields);
  return 0;
}
