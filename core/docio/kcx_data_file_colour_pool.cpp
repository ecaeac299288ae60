// The colour pool's records: one colour each.
#include "core/docio/record_chain.h"

namespace {

// Each colour is stored as one number in a chain that starts from a header field, and is read back
// into the pool from there.
constexpr int kTemplate = 3;
constexpr uint32_t kHead = 22, kColour = 8, kUnused = 42;

}  // namespace

int CKCXDataFile::ReadColourPool(CAttributePool<COLORREF>& pool) {
  // Older files report success and leave the pool untouched.
  if (GetFileVersion() < 272) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool,
                                     [](CDataRecord& record) { return record_chain::Number<ULONG>(record, kColour); });
}

int CKCXDataFile::WriteColourPool(const CAttributePool<COLORREF>& pool) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, COLORREF colour) {
    record.Set(kColour, CNumberField<ULONG>(colour));
    // Written as 0 in each record and ignored on reading.
    record.Set(kUnused, CNumberField<uint16_t>(0));
  });
}
