// The three stored layouts of a date field.
#include "core/schema/date_field.h"

#include "core/schema/field_bytes_private.h"

// Inline, as only this file's readers call it.
inline int CDateField::Decode(std::span<const uint8_t> bytes, uint32_t version) {
  // The size is tested before any member changes, so a span that is too short returns -1 with the
  // old value intact. Bytes beyond the layout are ignored.
  if (bytes.size() < StoredBytes(version)) return -1;
  const uint8_t* stored = bytes.data();
  size_t at = 0;
  // Version 260 takes the legacy word from offset 0 and the extra word from offset 4. Version 268
  // takes the dates from offsets 0 and 10 and the extra word from offset 20. The members of the
  // branch not taken keep what they held.
  if (version >= kFirstRangeVersion) {
    m_Date.earliest = field_bytes::GetDate(stored);
    m_Date.latest = field_bytes::GetDate(stored + field_bytes::kDateBytes);
    at = 2 * field_bytes::kDateBytes;
  } else {
    m_nDate = static_cast<int32_t>(field_bytes::Get32(stored));
    at = 4;
  }
  // Both branches leave at just past the part they read, so one line serves the 8-byte and the
  // 24-byte layout. Below kFirstExtraVersion m_nExtra stays as it was.
  if (version >= kFirstExtraVersion) m_nExtra = static_cast<int32_t>(field_bytes::Get32(stored + at));
  return 0;
}

int CDateField::Read(SeekableStream* stream, int64_t, uint32_t version) {
  try {
    // Sized for the largest layout, 2 * 10 + 4 = 24 bytes; StoredBytes picks how much of it a
    // version uses.
    uint8_t stored[2 * field_bytes::kDateBytes + 4];
    const size_t n = StoredBytes(version);
    field_bytes::Gather(stream, stored, n);  // the whole layout first: a short one changes nothing
    return Decode(std::span<const uint8_t>(stored, n), version);
  } catch (CReadWriteException* e) {
    // The exception is caught by pointer, so it has to be released here before the failure turns
    // into -1.
    e->Delete();
    return -1;
  }
}

int CDateField::ReadInPlace(std::span<const uint8_t> bytes, uint32_t, uint32_t version) {
  // The older layouts leave the range to the null value, which only a reset gives.
  return version >= kFirstRangeVersion ? Decode(bytes, version) : kThroughStream;
}

int CDateField::Write(Stream* stream, uint32_t version) {
  try {
    uint8_t bytes[2 * field_bytes::kDateBytes + 4];
    const size_t n = StoredBytes(version);
    // The span has exactly StoredBytes(version) bytes, so the size test in WriteInPlace passes and
    // its result needs no look. The qualified name calls this class's own version without virtual
    // dispatch.
    CDateField::WriteInPlace(std::span<uint8_t>(bytes, n), version);
    StreamWrite(bytes, 1, n, stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CDateField::WriteInPlace(std::span<uint8_t> bytes, uint32_t version) {
  // The match must be exact, where Decode accepts a longer span: a larger target would keep bytes
  // that nothing here sets.
  if (bytes.size() != StoredBytes(version)) return -1;
  uint8_t* stored = bytes.data();
  size_t at = 0;
  if (version >= kFirstRangeVersion) {
    field_bytes::PutDate(stored, m_Date.earliest);
    field_bytes::PutDate(stored + field_bytes::kDateBytes, m_Date.latest);
    at = 2 * field_bytes::kDateBytes;
  } else {
    field_bytes::Put(stored, static_cast<uint32_t>(m_nDate), 4);
    at = 4;
  }
  if (version >= kFirstExtraVersion) field_bytes::Put(stored + at, static_cast<uint32_t>(m_nExtra), 4);
  return 0;
}
