// The flag-shape pool's records: the head's and the body's box kinds and two flags.
#include "core/docio/record_chain.h"

namespace {

// Carries flag shapes between the attribute pool and a chain of template 36 records whose head is
// kept in header field 279. Reading turns each record into a shape through ShapeOf, and writing
// sets the same four fields, so both sides have to change together.
constexpr int kTemplate = 36;
constexpr uint32_t kHead = 279, kHeadType = 259, kBodyType = 260, kFitHeadToText = 261, kBodyInHead = 262;
constexpr uint32_t kFirstVersion = 329;

CFlagEventShape ShapeOf(CDataRecord& record) {
  return CFlagEventShape(record_chain::Number<NODE_TYPE>(record, kHeadType), record_chain::Number<NODE_TYPE>(record, kBodyType),
                         record_chain::Number<bool>(record, kFitHeadToText), record_chain::Number<bool>(record, kBodyInHead));
}

}  // namespace

int CKCXDataFile::ReadFlagShapePool(CAttributePool<CFlagEventShape>& pool) {
  // An older file gives 0, the result of success, and leaves the pool as it was.
  if (GetFileVersion() < kFirstVersion) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool, ShapeOf);
}

int CKCXDataFile::WriteFlagShapePool(const CAttributePool<CFlagEventShape>& pool) {
  // Cleared first, so the header does not keep naming an earlier chain if no record follows.
  record_chain::SetHeaderHead(*this, kHead, 0);
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, const CFlagEventShape& shape) {
    record.Set(kHeadType, CNumberField<NODE_TYPE>(shape.m_HeadType));
    record.Set(kBodyType, CNumberField<NODE_TYPE>(shape.m_BodyType));
    record.Set(kFitHeadToText, CNumberField<bool>(shape.m_bFitHeadToText));
    record.Set(kBodyInHead, CNumberField<bool>(shape.m_bBodyInHead));
  });
}
