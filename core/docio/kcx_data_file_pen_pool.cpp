// The pen pool's records: a style and a width, with the forms older files stored.
#include "core/devices/convert_pix.h"
#include "core/docio/record_chain.h"

namespace {

constexpr int kTemplate = 5;
constexpr uint32_t kHead = 24, kStyle = 9, kPixels = 10, kInches = 216, kUnused = 42;
// Files before this one stored the width in whole screen pixels; before the style version, no style.
constexpr uint32_t kInchesVersion = 313, kStyleVersion = 312;
// Style bits that files up to this version may carry but that mean nothing to a stored pen.
constexpr uint32_t kLastStrayBitsVersion = 353, kStrayBits = 0x10006;

CPenStyle PenOf(CDataRecord& record, uint32_t version) {
  CPenStyle pen;
  pen.m_dWidth = version >= kInchesVersion
                     ? record_chain::Number<double>(record, kInches)
                     : ConvertPix::PixToInch(static_cast<double>(record_chain::Number<uint32_t>(record, kPixels)),
                                             nullptr, ConvertPix::AXIS_X);
  if (version >= kStyleVersion) pen.m_nStyle = record_chain::Number<uint32_t>(record, kStyle);
  if (version <= kLastStrayBitsVersion) pen.m_nStyle &= ~kStrayBits;
  // Written so that a width that is not a number makes no pen of one point, as a thinner one does.
  if (!(pen.m_dWidth >= CPenStyle::kOnePoint / 2)) pen.m_nStyle = CPenStyle::kNoPen;
  if (!(pen.m_dWidth > CPenStyle::kOnePoint)) pen.m_dWidth = CPenStyle::kOnePoint;
  return pen;
}

}  // namespace

int CKCXDataFile::ReadPenPool(CAttributePool<CPenStyle>& pool) {
  const uint32_t version = GetFileVersion();
  if (version < 272) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool,
                                     [version](CDataRecord& record) { return PenOf(record, version); });
}

int CKCXDataFile::WritePenPool(const CAttributePool<CPenStyle>& pool) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, const CPenStyle& pen) {
    record.Set(kInches, CNumberField<double>(pen.m_dWidth));
    record.Set(kStyle, CNumberField<uint32_t>(pen.m_nStyle));
    record.Set(kUnused, CNumberField<uint16_t>(0));
  });
}
