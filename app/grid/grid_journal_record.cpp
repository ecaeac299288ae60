// The event grid's undo record body in both directions.
#include "app/grid/grid_journal_record.h"

#include <array>

#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>

#include "core/docio/import_column_record_archive.h"

namespace {

// Writes and reads one untagged sequence of values, so the save and load functions must name the
// same fields in the same order. The head fields and the entry list go through the two word
// helpers, which fix the byte order by shifting: 258 is stored as 02 01 00 00. The middle part is
// left to the archive and the mapped-column functions. Nothing marks where a part begins, so one
// value too many or too few shifts everything after it.
void SaveWord(cereal::BinaryOutputArchive& archive, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const std::array<uint8_t, 4> bytes{static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                     static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
  archive(cereal::binary_data(bytes.data(), bytes.size()));
}

int32_t LoadWord(cereal::BinaryInputArchive& archive) {
  std::array<uint8_t, 4> bytes{};
  archive(cereal::binary_data(bytes.data(), bytes.size()));
  // Each byte is widened to uint32_t before its shift; promoted to int instead, a top byte of 0x80
  // or more would be shifted into the sign bit.
  return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                              uint32_t{bytes[3]} << 24);
}

}  // namespace

void SaveGridRecord(cereal::BinaryOutputArchive& archive, const GridRecordHead& head,
                    const ColumnTypeConformance& conformance, const ColumnsCollection& columns,
                    const std::map<int32_t, int32_t>& rowHeights, const std::vector<ImportColumnRecord>& mappedColumns,
                    const GridRecordEntries& entries) {
  for (int32_t field : {head.code, head.sortColumnId, head.sortColumnPosition, head.commitCol, head.commitRow,
                        head.columnCount})
    SaveWord(archive, field);
  archive(conformance, columns, rowHeights);
  SaveMappedFields(archive, mappedColumns);
  SaveWord(archive, static_cast<int32_t>(entries.size()));
  for (const auto& [row, index] : entries) {
    SaveWord(archive, row);
    SaveWord(archive, index);
  }
}

void LoadGridRecord(cereal::BinaryInputArchive& archive, GridRecord& record) {
  GridRecordHead& head = record.head;
  for (int32_t* field : {&head.code, &head.sortColumnId, &head.sortColumnPosition, &head.commitCol, &head.commitRow,
                         &head.columnCount})
    *field = LoadWord(archive);
  archive(record.conformance, record.columns, record.rowHeights);
  LoadMappedFields(archive, record.mappedColumns);
  const int32_t count = LoadWord(archive);
  // A record that is loaded twice must not keep its earlier entries. A zero or negative count
  // skips the loop and leaves the list empty.
  record.entries.clear();
  for (int32_t i = 0; i < count; ++i) {  // a short body throws before a false count runs out
    const int32_t row = LoadWord(archive);
    const int32_t index = LoadWord(archive);
    record.entries.emplace_back(row, index);
  }
}
