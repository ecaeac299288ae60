// Reads the event grid's undo record body from arbitrary bytes into copies of fresh state, checks what
// a read that succeeded holds, and writes it back.
#include <cereal/archives/binary.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/grid/grid_journal_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  GridRecord record(*RequestConformance(), ColumnsCollection());
  bool read = true;
  try {
    cereal::BinaryInputArchive archive(in);
    LoadGridRecord(archive, record);
  } catch (const cereal::Exception&) {
    // A damaged body fails cleanly; the live state it was copied from is untouched.
    read = false;
  }
  if (!read) return 0;
  // The visible columns are stored ones, shown and numbered 0 to n-1.
  const ColumnMapList& visible = record.columns.VisibleColumns();
  for (std::uint32_t i = 0; i < visible.size(); ++i) {
    const ColumnsCollection::ColumnPtr column = record.columns.GetColumn(i);
    if (!column || !column->Visible() || column->GetColNum() != static_cast<int>(i)) __builtin_trap();
  }
  std::ostringstream out;
  cereal::BinaryOutputArchive archive(out);
  SaveGridRecord(archive, record.head, record.conformance, record.columns, record.rowHeights, record.mappedColumns,
                 record.entries);
  return 0;
}
