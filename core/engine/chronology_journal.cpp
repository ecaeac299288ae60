// The chronology's undo record: the owning view's unique id, the time increments, its title and footer
// when they changed, and its columns.
#include <cstdint>
#include <vector>

#include "core/engine/chronology.h"
#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"

namespace {

// Saves a chronology to the undo journal and restores it. Title and footer cost one flag byte
// while they are clean; a dirty one puts its full nested record after the flag, and reading a
// clean flag leaves the present text alone. The column list closes the record, so its reader
// depends on everything before it having been consumed to the byte.
constexpr uint8_t kWritten = 0;  // the object's own record follows
constexpr uint8_t kClean = 1;

bool WriteIfDirty(cKCXobject& owner, CGAnnotation& text, JOURNAL_OPERATIONS op) {
  Journaling::Journal* journal = cKCXobject::journal();
  if (!text.IsDirty()) {
    journal->getOutputArchive()(kClean);
    return true;
  }
  journal->getOutputArchive()(kWritten);
  return nested_record::Write(owner, text, op);
}

bool ReadIfWritten(CGAnnotation& text, JOURNAL_OPERATIONS op) {
  uint8_t present = kClean;
  cKCXobject::journal()->getInputArchive()(present);
  if (present == kClean) return true;
  if (present != kWritten) return false;
  // startRead has to consume the nested header before jread can reach the body; the operation it
  // yields is not used further.
  JOURNAL_OPERATIONS own;
  uint16_t type = 0;
  return text.startRead(own, type) && text.jread(op);
}

}  // namespace

bool CChronology::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& head = journal()->getOutputArchive();
    head(JournalOwnerId(), uint8_t{m_bManualTimeIncrements}, static_cast<uint32_t>(m_nReqMinPrecision),
         static_cast<uint32_t>(m_nReqMaxPrecision));
    if (!WriteIfDirty(*this, m_Title, op) || !WriteIfDirty(*this, m_Footer, op)) return false;
    auto& out = journal()->getOutputArchive();
    out(static_cast<int32_t>(m_ColumnsToShow.size()));
    for (KcxTypes::EVENT_PROPERTY column : m_ColumnsToShow) out(static_cast<int32_t>(column));
    return true;
  });
  return written && endWrite();
}

bool CChronology::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    // The owner id is read to step past it and is not stored.
    int32_t owner = -1;
    uint8_t manual = 0;
    uint32_t coarsest = 0, finest = 0;
    journal()->getInputArchive()(owner, manual, coarsest, finest);
    // Assigned before the nested records are read, not held back until the end like the columns.
    m_bManualTimeIncrements = manual != 0;
    m_nReqMinPrecision = coarsest;
    m_nReqMaxPrecision = finest;
    if (!ReadIfWritten(m_Title, op) || !ReadIfWritten(m_Footer, op)) return false;
    int32_t count = 0;
    journal()->getInputArchive()(count);
    // Four bytes a column: a count the record cannot hold is damage, found before anything is made.
    if (count < 0 || static_cast<int64_t>(count) * 4 > recordLength_) return false;
    std::vector<KcxTypes::EVENT_PROPERTY> columns;
    // Three columns need 12 bytes in the record, so the check above has already bounded this
    // allocation by the record's length.
    columns.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      int32_t column = 0;
      journal()->getInputArchive()(column);
      columns.push_back(static_cast<KcxTypes::EVENT_PROPERTY>(column));
    }
    m_ColumnsToShow = std::move(columns);
    return true;
  });
  return read && endRead();
}
