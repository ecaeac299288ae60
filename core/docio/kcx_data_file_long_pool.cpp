// The long-value pool's records: one 32-bit value each (the caption options).
#include "core/docio/record_chain.h"

namespace {

// Stores each value of the long pool in field 12 of a template 7 record, chained from header field
// 26, and reads the chain back into the pool.
constexpr int kTemplate = 7;
constexpr uint32_t kHead = 26, kValue = 12, kUnused = 42;

}  // namespace

int CKCXDataFile::ReadLongPool(CAttributePool<LONG>& pool) {
  // Older files leave the pool alone and count as read.
  if (GetFileVersion() < 272) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool,
                                     [](CDataRecord& record) { return record_chain::Number<LONG>(record, kValue); });
}

int CKCXDataFile::WriteLongPool(const CAttributePool<LONG>& pool) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, LONG value) {
    record.Set(kValue, CNumberField<LONG>(value));
    // Set to 0 in each record; reading takes only the value field.
    record.Set(kUnused, CNumberField<uint16_t>(0));
  });
}
