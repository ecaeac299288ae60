// Writing records: each at the end of the file, its fields linked in ascending id, chained to the
// record written before it for the same template.
#include <algorithm>
#include <cerrno>

#include "core/foundations/buff_file_stream.h"
#include "core/schema/data_pool.h"
#include "core/schema/data_pool_private.h"
#include "core/schema/field_bytes_private.h"
#include "core/schema/field_window_private.h"

namespace {

constexpr uint32_t kNextLinkOffset = 4;

}  // namespace

int CDataPool::WriteFirstRecord(CDataRecord& record, uint32_t* offset) { return WriteChained(record, true, offset); }

int CDataPool::WriteNextRecord(CDataRecord& record) { return WriteChained(record, false, nullptr); }

int CDataPool::WriteChained(CDataRecord& given, bool first, uint32_t* offset) {
  if (!m_pStream || m_nMode != kModeWrite) return -1;
  // Whatever fails, the file would lack the record: the save no longer reaches its target.
  struct Outcome {
    bool& failed;
    bool done = false;
    ~Outcome() { failed = failed || !done; }
  } outcome{m_bWriteFailed};
  const int found = RecordIndexOf(given.GetTemplateId());
  if (found < 0) return -1;
  CDataRecord& record = *m_Records[static_cast<size_t>(found)];
  if (given.m_WorkingSet.m_Fields.size() != record.m_WorkingSet.m_Fields.size()) return -1;
  if (&record != &given) {
    // Each slot as a fresh copy: a slot's copy assignment would keep the values the pool's record holds.
    // The values take the given ones in place, so a chain of records allocates nothing here.
    std::vector<__CField>& slots = record.m_WorkingSet.m_Fields;
    for (size_t i = 0; i < slots.size(); ++i) slots[i].CopyFrom(given.m_WorkingSet.m_Fields[i]);
    record.m_WorkingSet.m_Index = given.m_WorkingSet.m_Index;
  }
  m_pWorking = &record;
  uint32_t& last = m_LastWritten[static_cast<size_t>(found)];
  const uint32_t previous = first ? 0 : last;
  const uint32_t position = m_nPosition;
  try {
    if (int result = WriteRecord(record, previous); result != 0) return result;
    last = position;
  } catch (CReadWriteException*) {
    m_bPositionKnown = false;
    throw;
  }
  outcome.done = true;
  if (offset) *offset = position;
  return 0;
}

int64_t CDataPool::SizeOf(CDataRecord& record) {
  m_Sizes.clear();
  int64_t total = CDataRecord::HeadBytes(m_nVersion);
  bool anyField = false;
  for (__CField& slot : record.m_WorkingSet.m_Fields) {
    if (!slot.Carries(m_nVersion)) {
      m_Sizes.push_back(-1);
      continue;
    }
    const int64_t size = slot.GetValue() ? slot.GetValue()->Size(m_nVersion) : -1;
    if (size < 0) return -1;
    m_Sizes.push_back(size);
    total += __CField::kHeadBytes + size;
    anyField = true;
  }
  return anyField ? total : -1;  // a record without a field could not be read back
}

int CDataPool::WriteRecord(CDataRecord& record, uint32_t previous) {
  const int64_t total = SizeOf(record);
  if (total < 0) return -1;
  const uint32_t position = m_nPosition;
  if (total > int64_t{kMaxFileBytes} - position) throw new CReadWriteException(EFBIG);
  // The record before it in the chain learns this offset first, while it is still in the stream's
  // buffer: patching it after this record would find it behind the buffer every time.
  if (previous != 0) {
    uint8_t link[4];
    field_bytes::Put(link, position, 4);
    MoveTo(previous + kNextLinkOffset);
    Emit(link, sizeof link);
    MoveTo(position);
  }
  std::vector<__CField>& fields = record.m_WorkingSet.m_Fields;
  const uint32_t headBytes = CDataRecord::HeadBytes(m_nVersion);
  // The record is composed in memory and given to the stream in one piece; room for all of it but the
  // large values is made first.
  size_t lastInRange = 0, composed = headBytes;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (m_Sizes[i] < 0) continue;
    lastInRange = i;
    composed += __CField::kHeadBytes + (m_Sizes[i] <= kComposedValueBytes ? static_cast<size_t>(m_Sizes[i]) : 0);
  }
  if (m_Out.size() < composed) m_Out.resize(composed);
  uint8_t* const out = m_Out.data();
  std::fill_n(out, headBytes, uint8_t{0});
  field_bytes::Put(out, previous, 4);
  field_bytes::Put(out + 12, static_cast<uint32_t>(total), 4);
  if (headBytes > 16) field_bytes::Put(out + 16, static_cast<uint16_t>(record.GetTemplateId()), 2);
  m_nComposed = headBytes;
  record.m_nPrevious = previous;
  record.m_nNext = 0;
  record.m_nPosition = position;
  record.m_nReserved = 0;

  uint32_t at = position + headBytes, before = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (m_Sizes[i] < 0) continue;
    __CField& slot = fields[i];
    const uint32_t size = static_cast<uint32_t>(m_Sizes[i]);
    const uint32_t dataStart = at + __CField::kHeadBytes, dataEnd = dataStart + size;
    // The sizes are known before anything is written, so each next link is written once, not patched.
    const uint32_t next = i == lastInRange ? 0 : dataEnd;
    uint8_t* const fieldHead = out + m_nComposed;
    field_bytes::Put(fieldHead, before, 4);
    field_bytes::Put(fieldHead + 4, next, 4);
    field_bytes::Put(fieldHead + 8, slot.GetId(), 4);
    field_bytes::Put(fieldHead + 12, 0, 4);
    field_bytes::Put(fieldHead + 16, size, 4);
    m_nComposed += __CField::kHeadBytes;
    slot.m_nPrevious = before;
    slot.m_nNext = next;
    slot.m_nPosition = at;
    if (WriteValue(*slot.GetValue(), dataStart, size) != 0) {
      m_bPositionKnown = false;
      return -1;
    }
    before = at;
    at = dataEnd;
  }
  Emit(out, m_nComposed);
  return 0;
}

int CDataPool::WriteValue(CFieldData& value, uint32_t dataStart, uint32_t size) {
  if (size <= kComposedValueBytes) {
    const int result = value.WriteInPlace(std::span(m_Out.data() + m_nComposed, size), m_nVersion);
    if (result != CFieldData::kThroughStream) {
      m_nComposed += size;
      return result;
    }
  }
  // What was composed before the value goes first, so that the value's window starts at its data; the
  // room the value leaves unused in the composed bytes is taken by the fields after it.
  Emit(m_Out.data(), m_nComposed);
  m_nComposed = 0;
  FieldWindow window(m_pStream.get(), dataStart, dataStart + size);
  const int result = value.Write(&window, m_nVersion);
  m_nPosition = window.Position();
  // A value that writes other than its Size would shift every link after it.
  return result == 0 && m_nPosition == dataStart + size ? 0 : -1;
}
