// The body of the event grid's undo record: its fixed fields, the document's columns and row heights of
// that moment, and the rows of the events that were dirty.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/grid/columns_collection.h"
#include "core/docio/import_column_record.h"
#include "core/events/column_type_conformance.h"

namespace cereal {
class BinaryOutputArchive;
class BinaryInputArchive;
}  // namespace cereal

// Fields 1 to 6, each an i32 (little-endian).
struct GridRecordHead {
  int32_t code = 0;  // 0 column widths, 1 column order and set, 2 sort, 3 events or a title, 4 row heights
  int32_t sortColumnId = 0;
  int32_t sortColumnPosition = 0;
  int32_t commitCol = -1;
  int32_t commitRow = -1;
  int32_t columnCount = 0;  // of the stored columns
};

// Grid row (-1 for a recurring instance), then event index.
using GridRecordEntries = std::vector<std::pair<int32_t, int32_t>>;

// What a record restores, read into copies so that a damaged body leaves the live state as it was.
struct GridRecord {
  GridRecord(const ColumnTypeConformance& conformance, const ColumnsCollection& columns)
      : conformance(conformance), columns(columns) {}
  GridRecordHead head;
  ColumnTypeConformance conformance;
  ColumnsCollection columns;
  std::map<int32_t, int32_t> rowHeights;
  std::vector<ImportColumnRecord> mappedColumns;
  GridRecordEntries entries;
};

// The body: the head, then through the archive the conformance, the stored column list, the row-height
// map and the mapped import columns, then an i32 entry count and each entry as two i32.
void SaveGridRecord(cereal::BinaryOutputArchive& archive, const GridRecordHead& head,
                    const ColumnTypeConformance& conformance, const ColumnsCollection& columns,
                    const std::map<int32_t, int32_t>& rowHeights, const std::vector<ImportColumnRecord>& mappedColumns,
                    const GridRecordEntries& entries);
// A short or damaged body throws cereal::Exception; what was read so far stays in the record only. The
// entries grow only with those actually read.
void LoadGridRecord(cereal::BinaryInputArchive& archive, GridRecord& record);
