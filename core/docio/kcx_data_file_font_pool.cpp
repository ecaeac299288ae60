// The font pool's records: the members of a LOGFONTW, one field each, the face name as text.
#include <iterator>

#include "core/docio/record_chain.h"
#include "core/schema/memo_field.h"

namespace {

// Stores the fonts of the attribute pool as a chain of template 8 records, headed in header field
// 27, and rebuilds them from it. FontOf and the lambda in WriteFontPool mirror each other field by
// field. Both walk kBytes for the byte members, so a change to that table alters reading and
// writing alike.
constexpr int kTemplate = 8;
constexpr uint32_t kHead = 27, kUnused = 42;
constexpr uint32_t kHeight = 28, kWidth = 29, kEscapement = 30, kOrientation = 31, kWeight = 32, kFaceName = 41;
// The byte members, italic to pitch and family, hold fields 33 to 40 in their order.
constexpr uint32_t kItalic = 33, kPitchAndFamily = 40;
// Entry i belongs to field kItalic + i: entry 3, the character set, is field 36. Reordering the
// entries would give stored fields another meaning.
constexpr BYTE LOGFONTW::*kBytes[] = {&LOGFONTW::lfItalic,       &LOGFONTW::lfUnderline,    &LOGFONTW::lfStrikeOut,
                                      &LOGFONTW::lfCharSet,      &LOGFONTW::lfOutPrecision, &LOGFONTW::lfClipPrecision,
                                      &LOGFONTW::lfQuality,      &LOGFONTW::lfPitchAndFamily};
// Checks the count only, 40 - 33 + 1 = 8 entries; two swapped entries would still compile.
static_assert(std::size(kBytes) == kPitchAndFamily - kItalic + 1);

LOGFONTW FontOf(CDataRecord& record) {
  // Starts zeroed, so a record without a face name field yields an empty face name.
  LOGFONTW font{};
  font.lfHeight = record_chain::Number<LONG>(record, kHeight);
  font.lfWidth = record_chain::Number<LONG>(record, kWidth);
  font.lfEscapement = record_chain::Number<LONG>(record, kEscapement);
  font.lfOrientation = record_chain::Number<LONG>(record, kOrientation);
  font.lfWeight = record_chain::Number<LONG>(record, kWeight);
  for (uint32_t i = 0; i < std::size(kBytes); ++i) font.*kBytes[i] = record_chain::Number<BYTE>(record, kItalic + i);
  if (const CMemoField* name = record_chain::Field<CMemoField>(record, kFaceName)) SetFaceName(font, name->GetValue().str());
  return font;
}

}  // namespace

int CKCXDataFile::ReadFontPool(CAttributePool<LOGFONTW>& pool) {
  // The pool stays untouched for these older files, and the caller sees success.
  if (GetFileVersion() < 272) return 0;
  return record_chain::ReadPoolChain(*this, record_chain::HeaderHead(*this, kHead), kTemplate, pool, FontOf);
}

int CKCXDataFile::WriteFontPool(const CAttributePool<LOGFONTW>& pool) {
  record_chain::ChainWriter chain(*this, kTemplate, kHead);
  return chain.WriteEach(pool, [](record_chain::ChainWriter& record, const LOGFONTW& font) {
    record.Set(kHeight, CNumberField<LONG>(font.lfHeight));
    record.Set(kWidth, CNumberField<LONG>(font.lfWidth));
    record.Set(kEscapement, CNumberField<LONG>(font.lfEscapement));
    record.Set(kOrientation, CNumberField<LONG>(font.lfOrientation));
    record.Set(kWeight, CNumberField<LONG>(font.lfWeight));
    for (uint32_t i = 0; i < std::size(kBytes); ++i) record.Set(kItalic + i, CNumberField<BYTE>(font.*kBytes[i]));
    record.Set(kFaceName, CMemoField(GetFaceName(font).c_str()));
    // Written as 0 in each record; FontOf does not read it.
    record.Set(kUnused, CNumberField<uint16_t>(0));
  });
}
