// The category records: one description each, in list order, the empty category first.
#include "core/docio/record_chain.h"
#include "core/schema/memo_field.h"
#include "core/styles/category_list.h"

namespace {

constexpr int kTemplate = 10;
constexpr uint32_t kHead = 72, kDescription = 73, kUnusedNumber = 75, kUnused = 42;
// Files carry categories from the version that brought the header's category field; the unused
// number of field 75 comes later and is never looked at.
constexpr uint32_t kFirstVersion = 266;

}  // namespace

int CKCXDataFile::ReadCategories(CCategoryList& categories) {
  if (GetFileVersion() < kFirstVersion) return 0;
  const uint32_t head = record_chain::HeaderHead(*this, kHead);
  if (record_chain::IsNoChain(head)) return 0;
  record_chain::ChainReader chain(*this, head, kTemplate);
  CDataRecord* record = chain.Next();
  // A head that leads nowhere fails the read and leaves the list as it was; one that leads to a record
  // of another template is a chain of no categories.
  if (chain.Result() != 0) return chain.Result();
  categories.Init();
  ARRAY<CAttributePool<CCategory>::CAttributeID>& table = IdTable<CAttributePool<CCategory>::CAttributeID>();
  for (; record; record = chain.Next()) {
    const CMemoField* description = record_chain::Field<CMemoField>(*record, kDescription);
    const CCategory category(description ? description->GetValue().str() : std::wstring());
    if (const int result = record_chain::AppendID(table, categories.Add(category)); result != 0) return result;
  }
  return chain.Result();
}

int CKCXDataFile::WriteCategories(const CCategoryList& categories) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(categories, [](record_chain::ChainWriter& record, const CCategory& category) {
    record.Set(kDescription, CMemoField(category.m_szDescription.c_str()));
    record.Set(kUnused, CNumberField<uint16_t>(0));
    record.Set(kUnusedNumber, CNumberField<ULONG>(0));
  });
}
