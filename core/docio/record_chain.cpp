// Following one chain of records from its head, and writing one.
#include "core/docio/record_chain.h"

namespace record_chain {

uint32_t HeaderHead(CKCXDataFile& file, uint32_t field) {
  CDataRecord* header = file.GetPool() ? file.GetPool()->GetHeaderRecord() : nullptr;
  return header ? ChainHead(*header, field) : CDataPool::kNoRecord;
}

ChainReader::ChainReader(CKCXDataFile& file, uint32_t head, int templateId)
    : m_pPool(file.GetPool()), m_nTemplateId(templateId), m_nNext(IsNoChain(head) ? 0 : head) {}

CDataRecord* ChainReader::Next() {
  if (m_nNext == 0) return nullptr;
  const uint32_t offset = m_nNext;
  m_nNext = 0;
  // A link that does not run forwards could lead the walk in a circle.
  if (!m_pPool || offset <= m_nPosition || !m_pPool->LeadsToRecord(offset)) {
    m_nResult = kDamaged;
    return nullptr;
  }
  return ReadAt(offset);
}

CDataRecord* ChainReader::ReadAt(uint32_t offset) {
  // Records of templates the schema lacks are passed over along their links.
  CDataRecord* record = m_pPool->ReadRecordAt(offset);
  if (!record || record->GetTemplateId() != m_nTemplateId) return nullptr;
  m_nPosition = record->m_nPosition;
  m_nNext = record->m_nNext;
  return record;
}

ChainWriter::ChainWriter(CKCXDataFile& file, int templateId)
    : m_pPool(file.GetPool()), m_pRecord(file.GetRecord(templateId)) {
  if (m_pRecord) m_pRecord->ResetLinks();
}

ChainWriter::ChainWriter(CKCXDataFile& file, int templateId, uint32_t headerField) : ChainWriter(file, templateId) {
  m_pHeadRecord = m_pPool ? m_pPool->GetHeaderRecord() : nullptr;
  m_nHeadField = headerField;
}

int ChainWriter::Write() {
  if (!m_pPool || !m_pRecord) return -1;
  if (m_nHead != 0) return m_pPool->WriteNextRecord(*m_pRecord);
  uint32_t offset = 0;
  if (const int result = m_pPool->WriteFirstRecord(*m_pRecord, &offset); result != 0) return result;
  m_nHead = offset;
  if (m_pHeadRecord) {
    CNumberField<ULONG> head(offset);
    m_pHeadRecord->GetField(m_nHeadField)->SetValue(head);
  }
  return 0;
}

}  // namespace record_chain
