// The import column records of a document: one per source field the host's import mapped to a column.
#include "core/docio/import_column_record.h"
#include "core/docio/record_chain.h"
#include "core/events/column_types.h"
#include "core/schema/memo_field.h"

namespace {

// Saves the import's column mapping as a chain of template 65 records, headed in header field 692,
// and loads it again. Each record holds the property, the column's type, and the source field's
// number, name and type. The type's name is not stored: reading looks it up from the field type in
// the column type catalogue.
constexpr int kColumnTemplate = 65;
constexpr uint32_t kHead = 692;
constexpr uint32_t kProperty = 693, kColumnType = 694, kFieldNumber = 695, kFieldName = 696, kFieldType = 697;
constexpr uint32_t kFirstVersion = 768;

}  // namespace

int CKCXDataFile::WriteImportColumns(const std::vector<ImportColumnRecord>& columns) {
  record_chain::ChainWriter chain(*this, kColumnTemplate, kHead);
  for (const ImportColumnRecord& column : columns) {
    chain.Set(kProperty, CNumberField<KcxTypes::EVENT_PROPERTY>(column.m_nPropertyId));
    chain.Set(kColumnType, CNumberField<VKEP_EventProperty::SUBTYPE>(column.m_nColumnType));
    chain.Set(kFieldNumber, CNumberField<int>(column.m_nFieldNumber));
    chain.Set(kFieldName, CMemoField(CString(column.m_szFieldName.c_str())));
    chain.Set(kFieldType, CNumberField<VKEP_EventProperty::SUBTYPE>(column.m_nFieldType));
    // Ends one record and stops at the first failure; the fields set above belong to this column
    // alone.
    if (const int result = chain.Write(); result != 0) return result;
  }
  return 0;
}

int CKCXDataFile::ReadImportColumns(std::vector<ImportColumnRecord>& columns) {
  // Older files have no such records: success, with nothing added.
  if (GetFileVersion() < kFirstVersion) return 0;
  // Gathered apart from the caller's list, so that a failed chain or a throw from the type lookup
  // leaves columns unchanged.
  std::vector<ImportColumnRecord> read;
  const int result = record_chain::ReadChain(*this, record_chain::HeaderHead(*this, kHead), kColumnTemplate,
                                             [&](CDataRecord& record) {
                                               ImportColumnRecord column;
                                               column.m_nPropertyId = record_chain::Number<KcxTypes::EVENT_PROPERTY>(record, kProperty);
                                               column.m_nColumnType = record_chain::Number<VKEP_EventProperty::SUBTYPE>(record, kColumnType);
                                               column.m_nFieldNumber = record_chain::Number<int>(record, kFieldNumber);
                                               const CMemoField* name = record_chain::Field<CMemoField>(record, kFieldName);
                                               // A record without a name field is kept, with an
                                               // empty name.
                                               column.m_szFieldName = name ? name->GetValue().GetString() : L"";
                                               column.m_nFieldType = record_chain::Number<VKEP_EventProperty::SUBTYPE>(record, kFieldType);
                                               // Throws for a type the catalogue lacks: the file is damaged.
                                               column.m_szTypeName = GetColumnTypes()->GetTypeName(column.m_nFieldType);
                                               read.push_back(std::move(column));
                                               return 0;
                                             });
  // Appends to what columns already holds and does not replace it; a caller that wants only this
  // file's columns passes an empty vector.
  if (result == 0) columns.insert(columns.end(), read.begin(), read.end());
  return result;
}
