// The shadow pool's records; a shadow's backing colour is not stored.
#include "core/docio/record_chain.h"

namespace {

// Stores each shadow of the pool as a record of five numbers, in a chain that starts from header
// field 211. The shared pool helpers walk the chain and the pool, and the code here only maps one
// shadow to one record and back, so the field types on both sides must agree.
constexpr int kTemplate = 22;
constexpr uint32_t kHead = 211, kOpacity = 206, kBlur = 207, kColour = 208, kXOffset = 209, kYOffset = 210;
constexpr uint32_t kFirstVersion = 310;

CShadow ShadowOf(CDataRecord& record) {
  CShadow shadow;
  shadow.m_fOpacity = record_chain::Number<float>(record, kOpacity);
  shadow.m_nBlurSize = record_chain::Number<int32_t>(record, kBlur);
  shadow.m_Color = record_chain::Number<ULONG>(record, kColour);
  shadow.m_nXOffset = record_chain::Number<int32_t>(record, kXOffset);
  shadow.m_nYOffset = record_chain::Number<int32_t>(record, kYOffset);
  return shadow;
}

}  // namespace

int CKCXDataFile::ReadShadowPool(CAttributePool<CShadow>& pool) {
  // An older file has no shadow chain, which counts as success and leaves the pool as it was.
  if (GetFileVersion() < kFirstVersion) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool, ShadowOf);
}

int CKCXDataFile::WriteShadowPool(const CAttributePool<CShadow>& pool) {
  // The header's head is zeroed before any record is written, so an empty pool cannot leave it
  // pointing at an earlier chain.
  record_chain::SetHeaderHead(*this, kHead, 0);
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, const CShadow& shadow) {
    record.Set(kOpacity, CNumberField<float>(shadow.m_fOpacity));
    record.Set(kBlur, CNumberField<int32_t>(shadow.m_nBlurSize));
    record.Set(kColour, CNumberField<ULONG>(shadow.m_Color));
    record.Set(kXOffset, CNumberField<int32_t>(shadow.m_nXOffset));
    record.Set(kYOffset, CNumberField<int32_t>(shadow.m_nYOffset));
  });
}
