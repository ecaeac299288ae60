// What the record file engine's read, write and open paths share.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/win/read_write_exception.h"
#include "core/foundations/buff_file_stream.h"
#include "core/foundations/stream_transfers.h"
#include "core/schema/data_pool.h"
#include "core/schema/field_bytes_private.h"

// A record's head as stored (see CDataRecord), with the offset it was read at.
struct CDataPool::RecordHead {
  uint32_t position = 0;
  uint32_t previous = 0;
  uint32_t next = 0;
  uint32_t reserved = 0;
  uint32_t size = 0;
  int templateId = 1;  // files before version 259 hold template 1 only
};

namespace data_pool {

// A link or a size that points outside what holds it, or a link that runs the wrong way.
[[noreturn]] inline void ThrowDamaged() { throw new CReadWriteException(EINVAL); }

}  // namespace data_pool

// Inline here, since a record read calls them several times each: a call between the library's own
// functions goes through its procedure table.

inline int CDataPool::RecordIndexOf(int templateId) const {
  for (size_t i = 0; i < m_Records.size(); ++i) {
    if (m_Records[i]->GetTemplateId() == templateId) return static_cast<int>(i);
  }
  return -1;
}

inline void CDataPool::MoveTo(uint32_t offset) {
  if (!m_bPositionKnown || m_nPosition != offset) StreamSeek(m_pStream.get(), static_cast<int32_t>(offset), SEEK_SET);
  m_nPosition = offset;
  m_bPositionKnown = true;
}

inline const uint8_t* CDataPool::Borrow(uint32_t offset, uint32_t end) {
  if (end > m_nFileBytes) return nullptr;
  MoveTo(offset);
  const uint8_t* bytes = m_pStream->Borrow(end - offset);
  if (bytes) m_nPosition = end;
  return bytes;
}

inline CDataPool::RecordHead CDataPool::ReadHead(uint32_t offset) {
  const uint32_t version = m_Header.m_nVersion;
  // The whole head from the buffer, or in one read from the file; its fields come from memory.
  const uint32_t headBytes = CDataRecord::HeadBytes(version);
  uint8_t copy[CDataRecord::HeadBytes(CDataRecord::kFirstTemplateIdVersion)];  // the longer head
  const uint8_t* stored = Borrow(offset, offset + headBytes);
  if (!stored) {
    ReaderAt(offset, m_nFileBytes).Raw(copy, headBytes);
    stored = copy;
  }
  RecordHead head;
  head.position = offset;
  head.previous = field_bytes::Get32(stored);
  head.next = field_bytes::Get32(stored + 4);
  head.reserved = field_bytes::Get32(stored + 8);
  head.size = field_bytes::Get32(stored + 12);
  if (version >= CDataRecord::kFirstTemplateIdVersion) head.templateId = stored[16] | stored[17] << 8;
  if (head.size < CDataRecord::HeadBytes(version) || head.size > m_nFileBytes - offset) data_pool::ThrowDamaged();
  return head;
}
