// Building the document schema's pool and working records.
#include "core/schema/kcx_data_file.h"

#include <algorithm>

#include "core/schema/document_schema.h"

CKCXDataFile::CKCXDataFile(uint32_t kind) : m_nKind(kind) {
  if (kind != 1 && kind != 2) return;
  // The schema never changes: built once, each file object's pool and records take copies.
  static const std::vector<CDataRecordTemplate> templates = BuildDocumentTemplates();
  const CDataRecordTemplate* header = nullptr;
  std::vector<const CDataRecordTemplate*> list;
  for (const CDataRecordTemplate& from : templates) {
    if (from.GetTemplateId() == kHeaderTemplateId) {
      header = &from;
      continue;
    }
    list.push_back(&from);
    m_Records.push_back(std::make_unique<CDataRecord>(from));
  }
  m_pPool = std::make_unique<CDataPool>(header, list);
}

CKCXDataFile::~CKCXDataFile() = default;

CDataRecord* CKCXDataFile::GetRecord(int templateId) {
  auto found = std::find_if(m_Records.begin(), m_Records.end(),
                            [templateId](const auto& record) { return record->GetTemplateId() == templateId; });
  return found == m_Records.end() ? nullptr : found->get();
}
