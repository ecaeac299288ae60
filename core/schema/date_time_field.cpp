// The stored layout of a date-time field.
#include "core/schema/date_time_field.h"

#include "core/schema/field_bytes_private.h"

namespace {

// Two dates of 10 bytes and two times of 9 make 38. The local buffers take their length from this,
// and through them so do Gather and WriteBytes, so it has to agree with the offsets used in
// ReadInPlace and WriteInPlace.
constexpr size_t kStoredBytes = CDateTimeField::kBytes;

}  // namespace

int CDateTimeField::Read(SeekableStream* stream, int64_t, uint32_t version) {
  try {
    uint8_t stored[kStoredBytes];
    // All 38 bytes are collected before the value is touched, so a stream that ends early throws
    // while the old range is still whole.
    field_bytes::Gather(stream, stored);
    return CDateTimeField::ReadInPlace(stored, kStoredBytes, version);
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CDateTimeField::ReadInPlace(std::span<const uint8_t> bytes, uint32_t, uint32_t) {
  // A longer span is accepted and its tail ignored. Since this is the one way to fail, and it
  // comes first, the range is never left half read.
  if (bytes.size() < kStoredBytes) return -1;
  const uint8_t* stored = bytes.data();
  m_Value.earliest = field_bytes::GetDate(stored);
  m_Value.latest = field_bytes::GetDate(stored + field_bytes::kDateBytes);
  // The times start at offset 20 and 29, after the two dates. They go through TakeTime rather than
  // an assignment, so a value that is read into a second time writes back the bytes it read last,
  // with nothing left from the first.
  field_bytes::TakeTime(m_Value.earliestTime, field_bytes::GetTime(stored + 2 * field_bytes::kDateBytes));
  field_bytes::TakeTime(m_Value.latestTime,
                        field_bytes::GetTime(stored + 2 * field_bytes::kDateBytes + field_bytes::kTimeBytes));
  return 0;
}

int CDateTimeField::Write(Stream* stream, uint32_t version) {
  try {
    uint8_t bytes[kStoredBytes];
    // The array converts to a span of exactly kStoredBytes, which is the size WriteInPlace
    // demands, so its result can be passed over.
    CDateTimeField::WriteInPlace(bytes, version);
    field_bytes::WriteBytes(bytes, stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CDateTimeField::WriteInPlace(std::span<uint8_t> bytes, uint32_t) {
  if (bytes.size() != kStoredBytes) return -1;
  uint8_t* stored = bytes.data();
  field_bytes::PutDate(stored, m_Value.earliest);
  field_bytes::PutDate(stored + field_bytes::kDateBytes, m_Value.latest);
  field_bytes::PutTime(stored + 2 * field_bytes::kDateBytes, m_Value.earliestTime);
  field_bytes::PutTime(stored + 2 * field_bytes::kDateBytes + field_bytes::kTimeBytes, m_Value.latestTime);
  return 0;
}

bool CDateTimeField::CopyFrom(const CFieldData& other) {
  // This test has to come first: the static_cast below relies on other being a CDateTimeField. On
  // false the function returns before it touches the times.
  if (!AssignIfSame(*this, other)) return false;
  // BIGTIME's assignment keeps the target's own reserved bits, where a copy has every bit of the other.
  const CFuzzyDateTime& from = static_cast<const CDateTimeField&>(other).m_Value;
  // Runs after the assignment, which has already brought over the dates; these two calls then
  // replace both time words whole.
  field_bytes::TakeTime(m_Value.earliestTime, from.earliestTime);
  field_bytes::TakeTime(m_Value.latestTime, from.latestTime);
  return true;
}
