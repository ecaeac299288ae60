// Reading records: along their chains, each body through the field layout of its template.
//
// A read gives null when the chain ends before a record of a known template, when the template id in
// the body differs from the one the record was taken for, when the first record of a template holds a
// field id the template lacks or no field at all, when a field's id differs from the layout's, when a
// field chain ends early, and when a value fails to read. Links and sizes that point outside the file
// or their record, and links that run the wrong way, throw (the file is damaged).
#include <algorithm>
#include <type_traits>

#include "core/foundations/buff_file_stream.h"
#include "core/foundations/stream_transfers.h"
#include "core/schema/data_pool.h"
#include "core/schema/data_pool_private.h"
#include "core/schema/field_bytes_private.h"
#include "core/schema/field_window_private.h"
#include "core/schema/number_field.h"
#include "platform/bytes/byte_reader.h"
#include "platform/win/types.h"

namespace {

// A field link must lead forwards to a field head inside the record.
uint32_t FollowField(uint32_t link, uint32_t from, uint32_t recordEnd) {
  if (link <= from || link >= recordEnd) data_pool::ThrowDamaged();
  return link;
}

}  // namespace

// Inline, as only this file's readers call it.
inline CDataRecord* CDataPool::ReadChain(uint32_t offset, bool forward) {
  // Each step moves strictly one way inside the file, so the walk ends.
  for (;;) {
    const RecordHead head = ReadHead(offset);
    const int found = RecordIndexOf(head.templateId);
    CDataRecord& record = found >= 0 ? *m_Records[static_cast<size_t>(found)] : *m_pWorking;
    record.m_nPrevious = head.previous;
    record.m_nNext = head.next;
    record.m_nPosition = head.position;
    record.m_nReserved = head.reserved;
    if (found >= 0) {
      m_pWorking = &record;
      return ReadBody(record, head) == 0 ? &record : nullptr;
    }
    const uint32_t link = forward ? head.next : head.previous;
    if (link == 0) return nullptr;
    if (forward ? link <= offset || link >= m_nFileBytes : link >= offset || link < m_nFirstRecord) {
      data_pool::ThrowDamaged();
    }
    offset = link;
  }
}

// A damaged file is read no further: the exception leaves the pool closed, its read-ahead stopped.
template <class Read>
CDataRecord* CDataPool::ClosedOnThrow(Read&& read) {
  try {
    return read();
  } catch (CReadWriteException*) {
    Abandon();
    throw;
  }
}

CDataRecord* CDataPool::ReadChainHead(uint32_t head) {
  if (head == 0 || head == kNoRecord || !IsRecordOffset(head)) return nullptr;
  return ReadRecordAt(head);
}

CDataRecord* CDataPool::ReadRecordAt(uint32_t offset) {
  if (!m_pStream || !m_pWorking) return nullptr;
  return ClosedOnThrow([&]() -> CDataRecord* {
    if (offset == 0) {
      if (!m_bPositionKnown) MoveTo(static_cast<uint32_t>(StreamTell(m_pStream.get())));
      offset = m_nPosition;
    }
    if (!IsRecordOffset(offset)) return nullptr;
    m_pWorking->ResetLinks();
    return ReadChain(offset, true);
  });
}

CDataRecord* CDataPool::ReadNextRecord() {
  if (!m_pStream || !m_pWorking || m_pWorking->m_nNext == 0) return nullptr;
  return ClosedOnThrow([&] {
    const uint32_t next = m_pWorking->m_nNext;
    if (next <= m_pWorking->m_nPosition || next >= m_nFileBytes) data_pool::ThrowDamaged();
    return ReadChain(next, true);
  });
}

CDataRecord* CDataPool::ReadPreviousRecord() {
  if (!m_pStream || !m_pWorking || m_pWorking->m_nPrevious == 0) return nullptr;
  return ClosedOnThrow([&] {
    const uint32_t previous = m_pWorking->m_nPrevious;
    if (previous >= m_pWorking->m_nPosition || previous < m_nFirstRecord) data_pool::ThrowDamaged();
    return ReadChain(previous, false);
  });
}

bool CDataPool::LoadBody(const CDataRecord& record, const RecordHead& head) {
  const uint32_t version = m_Header.m_nVersion;
  if (version >= CDataRecord::kFirstTemplateIdVersion && head.templateId != record.GetTemplateId()) return false;
  const uint32_t fieldsStart = head.position + CDataRecord::HeadBytes(version);
  const uint32_t recordEnd = head.position + head.size;
  // The fields are read from the record's own bytes: nothing a field says can reach past them.
  m_pBody = Borrow(fieldsStart, recordEnd);
  if (!m_pBody) {
    m_Body.resize(recordEnd - fieldsStart);
    ReaderAt(fieldsStart, recordEnd).Raw(m_Body.data(), m_Body.size());
    m_pBody = reinterpret_cast<const uint8_t*>(m_Body.data());
  }
  m_nBodyStart = fieldsStart;
  return true;
}

int CDataPool::ReadBody(CDataRecord& record, const RecordHead& head) {
  if (!LoadBody(record, head)) return -1;
  const uint32_t fieldsStart = m_nBodyStart;
  const uint32_t recordEnd = head.position + head.size;
  std::vector<IndexedField>& index = record.m_Template.m_Index;
  if (index.empty()) {
    try {
      if (int result = BuildIndex(record, recordEnd); result != 0) {
        index.clear();
        return result;
      }
    } catch (CReadWriteException*) {
      index.clear();
      throw;
    }
  }
  // Each value read replaces its own; the others go back to their null value.
  for (int position : record.m_Template.m_Unindexed) ResetSlot(record, position);
  return ReadFields(record, fieldsStart, recordEnd);
}

namespace {

// The slot's value, made from the prototype's when the slot holds none; null when that has none either.
CFieldData* ValueOf(__CField& slot, const __CField& prototype) {
  if (!slot.GetValue()) [[unlikely]] slot.ResetValue(prototype);
  return slot.GetValue();
}

// The value classes the field loop decodes in place without a virtual call: the numbers records are
// mostly made of. Any other class reads through its own ReadInPlace.
enum Decoder : uint8_t { kVirtual, kLong, kUlong, kInt64, kShort, kUshort, kByte, kBool, kFloat, kDouble };

template <typename T>
bool Is(const std::type_info& type) {
  return type == typeid(T);
}

uint8_t DecoderOf(const CFieldData* value) {
  if (!value) return kVirtual;
  const std::type_info& type = typeid(*value);
  if (Is<CNumberField<LONG>>(type)) return kLong;
  if (Is<CNumberField<ULONG>>(type)) return kUlong;
  if (Is<CNumberField<long>>(type)) return kInt64;
  if (Is<CNumberField<short>>(type)) return kShort;
  if (Is<CNumberField<uint16_t>>(type)) return kUshort;
  if (Is<CNumberField<uint8_t>>(type)) return kByte;
  if (Is<CNumberField<bool>>(type)) return kBool;
  if (Is<CNumberField<float>>(type)) return kFloat;
  if (Is<CNumberField<double>>(type)) return kDouble;
  return kVirtual;
}

// The class's own in-place read, called directly so that it is inlined; data holds its width.
template <typename T>
void ReadAs(CFieldData& value, const uint8_t* data) {
  static_cast<CNumberField<T>&>(value).CNumberField<T>::ReadInPlace(std::span(data, sizeof(T)), sizeof(T), 0);
}

// Where the loop over numbers stands: the next field of the index and the offset of its head in the
// record's fields.
struct NumberCursor {
  const IndexedField* field;
  uint32_t offset;
};

// The widest number: a head at most this far before the last head leaves room for any number's data.
constexpr uint32_t kWidestNumber = 8;

// An offset no head fits at: where a link that does not lead forwards takes the field loops.
constexpr uint32_t kNowhere = UINT32_MAX;

// Takes the head of the field at offset in the record's fields into its slot, and answers the offset the
// head links to, kNowhere for a link that does not lead forwards.
inline uint32_t TakeHead(__CField& slot, const uint8_t* head, uint32_t offset, uint32_t fieldsStart) {
  const uint32_t next = field_bytes::Get32(head + 4);
  slot.m_nPrevious = field_bytes::Get32(head);
  slot.m_nNext = next;
  slot.m_nPosition = fieldsStart + offset;
  slot.m_nFlags = field_bytes::Get32(head + 12);
  const uint32_t link = next - fieldsStart;  // a link before the body wraps past every head
  return link > offset ? link : kNowhere;
}

// Reads, from the cursor to end, the fields whose values are still of type, the class CNumberField<T>
// that the index noted for the cursor's field, while each head is sound and leaves room for the widest
// number before lastHead. A value of that very class decodes here as its own ReadInPlace would, so
// the fields need not be told apart by the index any further. Stops, the cursor on it, at the first
// field that does not pass.
template <typename T>
inline void ReadNumbersOf(const std::type_info* type, NumberCursor& cursor, const IndexedField* end, __CField* slots,
                          const uint8_t* bytes, uint32_t lastHead, uint32_t fieldsStart) {
  const IndexedField* field = cursor.field;
  uint32_t offset = cursor.offset;
  const uint32_t lastNumberHead = lastHead - kWidestNumber;
  for (; field != end && offset <= lastNumberHead; ++field) {
    __CField& slot = slots[field->position];
    CFieldData* value = slot.GetValue();
    const uint8_t* head = bytes + offset;
    if (!value || &typeid(*value) != type || field_bytes::Get32(head + 8) != slot.GetId() ||
        field_bytes::Get32(head + 16) > lastHead - offset) {
      break;
    }
    offset = TakeHead(slot, head, offset, fieldsStart);
    ReadAs<T>(*value, head + __CField::kHeadBytes);
  }
  cursor = {field, offset};
}

// Reads the run of numbers of the index from the cursor to end, each stretch of one class in a loop of
// its own; stops, the cursor on it, at the first field a stretch does not take, for the general loop to
// read or reject. Nothing here calls out, so the loops keep their state in registers; it is kept out
// of line so that the general loop's calls do not make it spill that state.
[[gnu::noinline]] void ReadNumbers(NumberCursor& cursor, const IndexedField* end, __CField* slots,
                                   const uint8_t* bytes, uint32_t lastHead, uint32_t fieldsStart) {
  if (lastHead < kWidestNumber) return;  // the general loop checks each width against the record
  for (const IndexedField* from = nullptr; cursor.field != from && cursor.field != end;) {
    from = cursor.field;
    const auto read = [&]<typename T>(std::type_identity<T>) {
      ReadNumbersOf<T>(from->type, cursor, end, slots, bytes, lastHead, fieldsStart);
    };
    switch (from->decoder) {
      case kLong: read(std::type_identity<LONG>{}); break;
      case kUlong: read(std::type_identity<ULONG>{}); break;
      case kInt64: read(std::type_identity<long>{}); break;
      case kShort: read(std::type_identity<short>{}); break;
      case kUshort: read(std::type_identity<uint16_t>{}); break;
      case kByte: read(std::type_identity<uint8_t>{}); break;
      case kBool: read(std::type_identity<bool>{}); break;
      case kFloat: read(std::type_identity<float>{}); break;
      case kDouble: read(std::type_identity<double>{}); break;
      default: __builtin_unreachable();  // a run holds numbers only
    }
  }
}

// The same for a run of values of other classes, each through its own ReadInPlace; a value that does
// not read 0 stops the run too, to be read again by the general loop, which that leaves as it was.
[[gnu::noinline]] void ReadOthers(NumberCursor& cursor, const IndexedField* end, __CField* slots, const uint8_t* bytes,
                                  uint32_t lastHead, uint32_t fieldsStart, uint32_t version) {
  const IndexedField* field = cursor.field;
  uint32_t offset = cursor.offset;
  try {
    for (; field != end && offset <= lastHead; ++field) {
      __CField& slot = slots[field->position];
      CFieldData* value = slot.GetValue();
      const uint8_t* head = bytes + offset;
      const uint32_t room = lastHead - offset;  // after the head
      const uint32_t size = field_bytes::Get32(head + 16);
      if (!value || field_bytes::Get32(head + 8) != slot.GetId() || size > room) break;
      const uint32_t following = TakeHead(slot, head, offset, fieldsStart);
      if (value->ReadInPlace(std::span(head + __CField::kHeadBytes, room), size, version) != 0) break;
      offset = following;
    }
  } catch (CReadWriteException*) {
    cursor = {field, offset};  // the caller resets the values from the one that threw on
    throw;
  }
  cursor = {field, offset};
}

}  // namespace

// Defined before its callers, and inline, so that the field loops carry it without a call.
inline int CDataPool::DecodeField(__CField& slot, const __CField& prototype, std::span<const uint8_t> field,
                                  uint32_t at, uint32_t version) {
  CFieldData* value = ValueOf(slot, prototype);
  if (!value) [[unlikely]] return -1;
  const uint8_t* head = field.data();
  slot.m_nPrevious = field_bytes::Get32(head);
  slot.m_nNext = field_bytes::Get32(head + 4);
  slot.m_nPosition = at;
  slot.m_nFlags = field_bytes::Get32(head + 12);
  const uint32_t size = field_bytes::Get32(head + 16);
  // The value sees its data and the rest of its record, nothing beyond.
  const std::span<const uint8_t> data = field.subspan(__CField::kHeadBytes);
  const int result = value->ReadInPlace(data, size, version);
  if (result != CFieldData::kThroughStream) [[likely]] return result;
  const uint32_t dataStart = at + __CField::kHeadBytes;
  return ReadThroughStream(slot, prototype, dataStart, size, dataStart + static_cast<uint32_t>(data.size()));
}

inline int CDataPool::ReadField(__CField& slot, const __CField& prototype, std::span<const uint8_t> field, uint32_t at,
                                uint32_t version, uint32_t& next) {
  if (field.size() < __CField::kHeadBytes) [[unlikely]] bytes::ThrowEnded();
  const uint8_t* head = field.data();
  if (field_bytes::Get32(head + 8) != slot.GetId()) [[unlikely]] return -1;
  if (!ValueOf(slot, prototype)) return -1;
  next = field_bytes::Get32(head + 4);
  if (field_bytes::Get32(head + 16) > field.size() - __CField::kHeadBytes) [[unlikely]] {
    slot.m_nPrevious = field_bytes::Get32(head);
    slot.m_nNext = next;
    slot.m_nPosition = at;
    slot.m_nFlags = field_bytes::Get32(head + 12);
    data_pool::ThrowDamaged();
  }
  return DecodeField(slot, prototype, field, at, version);
}

int CDataPool::ReadThroughStream(__CField& slot, const __CField& prototype, uint32_t dataStart, uint32_t size,
                                 uint32_t recordEnd) {
  slot.ResetValue(prototype);
  RecordWindow window(m_pBody, m_nBodyStart, dataStart, recordEnd);
  return slot.GetValue()->Read(&window, size, m_Header.m_nVersion);
}

int CDataPool::ReadFields(CDataRecord& record, uint32_t fieldsStart, uint32_t recordEnd) {
  const uint32_t version = m_Header.m_nVersion;
  std::vector<IndexedField>& index = record.m_Template.m_Index;
  // Nothing below changes the lists or the body before it returns.
  const IndexedField* fields = index.data();
  const size_t count = index.size();
  __CField* slots = record.m_WorkingSet.m_Fields.data();
  const __CField* prototypes = record.m_Template.m_Fields.data();
  const std::span<const uint8_t> body(m_pBody, recordEnd - fieldsStart);
  // The first field starts right after the record's head, each later one where the one before links
  // to.
  uint32_t at = 0, next = fieldsStart;
  size_t i = 0;
  int result = 0;
  try {
    // Sound heads are read with the few checks they need; the first head that fails one of them is
    // read again below, field by field with every check, and fails or throws there. This loop counts
    // in offsets from the body's start and keeps at hand only what every field needs, so that it
    // stays in registers across the values' calls: a link is checked to lead forwards as it is taken,
    // and one that does not becomes an offset no head fits at.
    const uint8_t* const bytes = body.data();
    const bool roomForHead = body.size() >= __CField::kHeadBytes;
    const uint32_t lastHead = roomForHead ? static_cast<uint32_t>(body.size()) - __CField::kHeadBytes : 0;
    uint32_t offset = roomForHead ? 0 : kNowhere;
    while (i < count) {
      // The run of like fields from here; the field it stopped at, if any, is read here with every check.
      NumberCursor cursor{fields + i, offset};
      const IndexedField* runEnd = fields + fields[i].runEnd;
      if (fields[i].decoder != kVirtual) {
        ReadNumbers(cursor, runEnd, slots, bytes, lastHead, fieldsStart);
      } else {
        try {
          ReadOthers(cursor, runEnd, slots, bytes, lastHead, fieldsStart, version);
        } catch (CReadWriteException*) {
          i = static_cast<size_t>(cursor.field - fields);
          throw;
        }
      }
      i = static_cast<size_t>(cursor.field - fields);
      offset = cursor.offset;
      if (cursor.field == runEnd) continue;
      const size_t position = static_cast<size_t>(fields[i].position);
      __CField& slot = slots[position];
      if (offset > lastHead) [[unlikely]] break;
      const uint8_t* head = bytes + offset;
      const uint32_t room = lastHead - offset;  // after the head
      CFieldData* value = slot.GetValue();
      const uint32_t size = field_bytes::Get32(head + 16);
      if (field_bytes::Get32(head + 8) != slot.GetId() || !value || size > room) [[unlikely]] break;
      const uint32_t following = TakeHead(slot, head, offset, fieldsStart);
      result = value->ReadInPlace(std::span(head + __CField::kHeadBytes, room), size, version);
      if (result != 0) [[unlikely]] {
        if (result == CFieldData::kThroughStream) {
          const uint32_t dataStart = fieldsStart + offset + __CField::kHeadBytes;
          result = ReadThroughStream(slot, prototypes[position], dataStart, size, recordEnd);
        }
        if (result != 0) {
          at = fieldsStart + offset;
          break;
        }
      }
      offset = following;
      ++i;
    }
    // The loop below starts from the links of the last field read, as the slot keeps them.
    if (result == 0 && i > 0 && i < count) {
      const __CField& last = slots[static_cast<size_t>(fields[i - 1].position)];
      at = last.m_nPosition;
      next = last.m_nNext;
    }
    for (; result == 0 && i < count; ++i) {
      const size_t position = static_cast<size_t>(fields[i].position);
      __CField& slot = slots[position];
      if (next == 0) {
        result = -1;  // the field chain ended early
        break;
      }
      at = FollowField(next, at, recordEnd);
      result = ReadField(slot, prototypes[position], body.subspan(at - fieldsStart), at, version, next);
      if (result != 0) break;
    }
  } catch (CReadWriteException*) {
    ResetFrom(record, i);
    throw;
  }
  if (result != 0) {
    ResetFrom(record, i);
    if (at == fieldsStart) index.clear();  // the record's first field failed
  }
  return result;
}

int CDataPool::ReadKnownFields(CDataRecord& record, const RecordHead& head) {
  if (!LoadBody(record, head)) return -1;
  const uint32_t recordEnd = head.position + head.size;
  // As for any record, one without a field cannot be read.
  if (recordEnd - m_nBodyStart < __CField::kHeadBytes) return -1;
  // No index is built: the fields are matched by their ids, one by one, and what the file lacks stays null.
  record.m_Template.m_Index.clear();
  record.ResetValues();
  __CField* slots = record.m_WorkingSet.m_Fields.data();
  const __CField* prototypes = record.m_Template.m_Fields.data();
  const std::span<const uint8_t> body(m_pBody, recordEnd - m_nBodyStart);
  for (uint32_t at = m_nBodyStart;;) {
    const std::span<const uint8_t> field = body.subspan(at - m_nBodyStart);
    if (field.size() < __CField::kHeadBytes) bytes::ThrowEnded();
    uint32_t next = field_bytes::Get32(field.data() + 4);
    if (const int slot = record.m_Template.FindField(field_bytes::Get32(field.data() + 8)); slot >= 0) {
      const size_t position = static_cast<size_t>(slot);
      const int result = ReadField(slots[position], prototypes[position], field, at, m_Header.m_nVersion, next);
      if (result != 0) return result;
    }
    if (next == 0) return 0;
    at = FollowField(next, at, recordEnd);
  }
}

void CDataPool::ResetSlot(CDataRecord& record, int position) {
  const size_t at = static_cast<size_t>(position);
  record.m_WorkingSet.m_Fields[at].ResetValue(record.m_Template.m_Fields[at]);
}

void CDataPool::ResetFrom(CDataRecord& record, size_t first) {
  const std::vector<IndexedField>& index = record.m_Template.m_Index;
  for (size_t i = first; i < index.size(); ++i) ResetSlot(record, index[i].position);
}

int CDataPool::BuildIndex(CDataRecord& record, uint32_t recordEnd) {
  std::vector<IndexedField>& index = record.m_Template.m_Index;
  index.clear();
  // A record without a field has nothing to lay out: it cannot be read.
  if (recordEnd - m_nBodyStart < __CField::kHeadBytes) return -1;
  const size_t fields = record.m_Template.m_Fields.size();
  std::vector<bool> indexed(fields);
  std::vector<int>& unindexed = record.m_Template.m_Unindexed;
  for (uint32_t at = m_nBodyStart;;) {
    bytes::ByteReader in = BodyAt(at, recordEnd);
    in.Skip(4);
    const uint32_t next = in.U32(), id = in.U32();
    in.Skip(8);
    const int slot = record.m_Template.FindField(id);
    if (slot < 0) return -1;
    // A slot the file's version does not carry stays null, and the field is matched against the next
    // slot of the index instead.
    const __CField& field = record.m_WorkingSet.m_Fields[static_cast<size_t>(slot)];
    if (field.GetFirstVersion() <= m_Header.m_nVersion) {
      const CFieldData* value = field.GetValue();
      index.push_back({slot, DecoderOf(value), 0, value ? &typeid(*value) : nullptr});
      indexed[static_cast<size_t>(slot)] = true;
    }
    if (next == 0) break;
    at = FollowField(next, at, recordEnd);
  }
  // Each field's run of fields the reader decodes alike (numbers, or values of other classes), counted
  // from the back.
  for (size_t i = index.size(), end = i; i-- > 0;) {
    if (i + 1 < index.size() && (index[i].decoder == kVirtual) != (index[i + 1].decoder == kVirtual)) end = i + 1;
    index[i].runEnd = static_cast<uint32_t>(end);
  }
  unindexed.clear();
  for (size_t i = 0; i < fields; ++i) {
    if (!indexed[i]) unindexed.push_back(static_cast<int>(i));
  }
  return 0;
}
