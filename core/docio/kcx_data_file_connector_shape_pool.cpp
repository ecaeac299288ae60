// The connector-shape pool's records: an arrowhead's size, notch and two flags.
#include "core/docio/record_chain.h"

namespace {

// Each pooled shape is flattened into three numbers and two flags, and ShapeOf rebuilds it from
// the same fields when the pool is read.
constexpr int kTemplate = 35;
constexpr uint32_t kHead = 278, kWidth = 249, kLength = 250, kNotch = 251, kFilled = 252, kSquareCorners = 253;
constexpr uint32_t kFirstVersion = 329;

CConnectorShape ShapeOf(CDataRecord& record) {
  // The size takes the width as cx and the length as cy, matching the writer below; swapping them
  // on one side only would turn a 3 by 5 head into 5 by 3.
  return CConnectorShape(CTSize<double>(record_chain::Number<double>(record, kWidth), record_chain::Number<double>(record, kLength)),
                         record_chain::Number<double>(record, kNotch), record_chain::Number<bool>(record, kFilled),
                         record_chain::Number<bool>(record, kSquareCorners));
}

}  // namespace

int CKCXDataFile::ReadConnectorShapePool(CAttributePool<CConnectorShape>& pool) {
  // A file of version 328 succeeds here with the pool left as it was.
  if (GetFileVersion() < kFirstVersion) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool, ShapeOf);
}

int CKCXDataFile::WriteConnectorShapePool(const CAttributePool<CConnectorShape>& pool) {
  record_chain::SetHeaderHead(*this, kHead, 0);
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, const CConnectorShape& shape) {
    record.Set(kWidth, CNumberField<double>(shape.m_HeadSize.cx));
    record.Set(kLength, CNumberField<double>(shape.m_HeadSize.cy));
    record.Set(kNotch, CNumberField<double>(shape.m_dNotch));
    record.Set(kFilled, CNumberField<bool>(shape.m_bFilled));
    record.Set(kSquareCorners, CNumberField<bool>(shape.m_bSquareCorners));
  });
}
