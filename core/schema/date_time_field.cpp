// The stored layout of a date-time field.
#include "core/schema/date_time_field.h"

#include "core/schema/field_bytes_private.h"

int CDateTimeField::Read(SeekableStream* stream, int64_t size, uint32_t version) {
  return field_bytes::ReadThrough(*this, stream, size, version);
}

int CDateTimeField::ReadInPlace(bytes::ByteReader& in, int64_t, uint32_t) {
  try {
    // One bounded read for the whole value; its parts come from there.
    uint8_t stored[kBytes];
    in.Raw(stored, sizeof stored);
    m_Value.earliest = field_bytes::GetDate(stored);
    m_Value.latest = field_bytes::GetDate(stored + field_bytes::kDateBytes);
    field_bytes::TakeTime(m_Value.earliestTime, field_bytes::GetTime(stored + 2 * field_bytes::kDateBytes));
    field_bytes::TakeTime(m_Value.latestTime,
                          field_bytes::GetTime(stored + 2 * field_bytes::kDateBytes + field_bytes::kTimeBytes));
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CDateTimeField::Write(Stream* stream, uint32_t) {
  try {
    uint8_t bytes[kBytes];
    field_bytes::PutDate(bytes, m_Value.earliest);
    field_bytes::PutDate(bytes + field_bytes::kDateBytes, m_Value.latest);
    field_bytes::PutTime(bytes + 2 * field_bytes::kDateBytes, m_Value.earliestTime);
    field_bytes::PutTime(bytes + 2 * field_bytes::kDateBytes + field_bytes::kTimeBytes, m_Value.latestTime);
    field_bytes::WriteBytes(bytes, stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}
