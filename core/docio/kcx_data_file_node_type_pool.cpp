// The node-type pool's records: one box kind each.
#include "core/docio/record_chain.h"

namespace {

// Stores each node type of the pool in field 11 of a template 6 record, chained from header field
// 25, and reads the chain back.
constexpr int kTemplate = 6;
constexpr uint32_t kHead = 25, kType = 11, kUnused = 42;

}  // namespace

int CKCXDataFile::ReadNodeTypePool(CAttributePool<NODE_TYPE>& pool) {
  if (GetFileVersion() < 272) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool, [](CDataRecord& record) {
    // Reading and writing both pass through int32_t, so the stored field does not depend on the
    // enum's underlying type.
    return static_cast<NODE_TYPE>(record_chain::Number<int32_t>(record, kType));
  });
}

int CKCXDataFile::WriteNodeTypePool(const CAttributePool<NODE_TYPE>& pool) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, NODE_TYPE type) {
    record.Set(kType, CNumberField<int32_t>(static_cast<int32_t>(type)));
    record.Set(kUnused, CNumberField<uint16_t>(0));
  });
}
