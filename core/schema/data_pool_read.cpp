// Reading records: along their chains, each body through the field layout of its template.
//
// A read gives null when the chain ends before a record of a known template, when the template id in
// the body differs from the one the record was taken for, when the first record of a template holds a
// field id the template lacks or no field at all, when a field's id differs from the layout's, when a
// field chain ends early, and when a value fails to read. Links and sizes that point outside the file
// or their record, and links that run the wrong way, throw (the file is damaged).
#include <algorithm>

#include "core/foundations/buff_file_stream.h"
#include "core/foundations/stream_transfers.h"
#include "core/schema/data_pool.h"
#include "core/schema/data_pool_private.h"
#include "core/schema/field_window_private.h"
#include "platform/bytes/byte_reader.h"

namespace {

// A field link must lead forwards to a field head inside the record.
uint32_t FollowField(uint32_t link, uint32_t from, uint32_t recordEnd) {
  if (link <= from || link >= recordEnd) data_pool::ThrowDamaged();
  return link;
}

}  // namespace

CDataRecord* CDataPool::ReadChainHead(uint32_t head) {
  if (head == 0 || head == kNoRecord || !IsRecordOffset(head)) return nullptr;
  return ReadRecordAt(head);
}

CDataRecord* CDataPool::ReadRecordAt(uint32_t offset) {
  if (!m_pStream || !m_pWorking) return nullptr;
  if (offset == 0) {
    if (!m_bPositionKnown) MoveTo(static_cast<uint32_t>(StreamTell(m_pStream.get())));
    offset = m_nPosition;
  }
  if (!IsRecordOffset(offset)) return nullptr;
  m_pWorking->ResetLinks();
  return ReadChain(offset, true);
}

CDataRecord* CDataPool::ReadNextRecord() {
  if (!m_pStream || !m_pWorking || m_pWorking->m_nNext == 0) return nullptr;
  const uint32_t next = m_pWorking->m_nNext;
  if (next <= m_pWorking->m_nPosition || next >= m_nFileBytes) data_pool::ThrowDamaged();
  return ReadChain(next, true);
}

CDataRecord* CDataPool::ReadPreviousRecord() {
  if (!m_pStream || !m_pWorking || m_pWorking->m_nPrevious == 0) return nullptr;
  const uint32_t previous = m_pWorking->m_nPrevious;
  if (previous >= m_pWorking->m_nPosition || previous < m_nFirstRecord) data_pool::ThrowDamaged();
  return ReadChain(previous, false);
}

CDataPool::RecordHead CDataPool::ReadHead(uint32_t offset) {
  const uint32_t version = m_Header.m_nVersion;
  bytes::ByteReader in = ReaderAt(offset, m_nFileBytes);
  RecordHead head;
  head.position = offset;
  head.previous = in.U32();
  head.next = in.U32();
  head.reserved = in.U32();
  head.size = in.U32();
  if (version >= CDataRecord::kFirstTemplateIdVersion) head.templateId = in.U16();
  if (head.size < CDataRecord::HeadBytes(version) || head.size > m_nFileBytes - offset) data_pool::ThrowDamaged();
  return head;
}

CDataRecord* CDataPool::ReadChain(uint32_t offset, bool forward) {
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

int CDataPool::ReadBody(CDataRecord& record, const RecordHead& head) {
  const uint32_t version = m_Header.m_nVersion;
  if (version >= CDataRecord::kFirstTemplateIdVersion && head.templateId != record.GetTemplateId()) return -1;
  const uint32_t fieldsStart = head.position + CDataRecord::HeadBytes(version);
  const uint32_t recordEnd = head.position + head.size;
  // The fields are read from the record's own bytes: nothing a field says can reach past them.
  m_Body.resize(recordEnd - fieldsStart);
  ReaderAt(fieldsStart, recordEnd).Raw(m_Body.data(), m_Body.size());
  m_nBodyStart = fieldsStart;
  std::vector<int>& index = record.m_Template.m_Index;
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
  record.ResetValues();
  const __CField* before = nullptr;
  for (int position : index) {
    __CField& slot = record.m_WorkingSet.m_Fields[static_cast<size_t>(position)];
    if (slot.GetFirstVersion() > version) continue;
    uint32_t at = fieldsStart;
    if (before) {
      if (before->m_nNext == 0) return -1;
      at = FollowField(before->m_nNext, before->m_nPosition, recordEnd);
    }
    if (int result = ReadField(slot, at, recordEnd); result != 0) {
      if (!before) index.clear();
      return result;
    }
    before = &slot;
  }
  return 0;
}

bytes::ByteReader CDataPool::BodyAt(uint32_t at, uint32_t recordEnd) const {
  return bytes::ByteReader(m_Body.data() + (at - m_nBodyStart), recordEnd - at);
}

int CDataPool::BuildIndex(CDataRecord& record, uint32_t recordEnd) {
  std::vector<int>& index = record.m_Template.m_Index;
  index.clear();
  // A record without a field has nothing to lay out: it cannot be read.
  if (recordEnd - m_nBodyStart < __CField::kHeadBytes) return -1;
  for (uint32_t at = m_nBodyStart;;) {
    bytes::ByteReader in = BodyAt(at, recordEnd);
    in.Skip(4);
    const uint32_t next = in.U32(), id = in.U32();
    in.Skip(8);
    const int slot = record.m_Template.FindField(id);
    if (slot < 0) return -1;
    index.push_back(slot);
    if (next == 0) return 0;
    at = FollowField(next, at, recordEnd);
  }
}

int CDataPool::ReadField(__CField& slot, uint32_t at, uint32_t recordEnd) {
  bytes::ByteReader in = BodyAt(at, recordEnd);
  const uint32_t previous = in.U32(), next = in.U32(), id = in.U32(), flags = in.U32(), size = in.U32();
  if (id != slot.GetId() || !slot.GetValue()) return -1;
  slot.m_nPrevious = previous;
  slot.m_nNext = next;
  slot.m_nPosition = at;
  slot.m_nFlags = flags;
  const uint32_t dataStart = at + __CField::kHeadBytes;
  if (size > recordEnd - dataStart) data_pool::ThrowDamaged();
  RecordWindow window(m_Body, m_nBodyStart, dataStart, recordEnd);
  return slot.GetValue()->Read(&window, size, m_Header.m_nVersion);
}
