// The axis appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/axis_properties.h"

#include "core/styles/font_record.h"
#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

// Keeps an axis's look as identifiers into the shared pools: a setter trades the identifier for
// that of the given value, a getter turns it back into a pointer. The same identifiers serve
// comparison, while the stored record and the journal carry the pooled values themselves. Both go
// through one Read and Write pair, whose field order must stay alike. The pools come from
// GetPools(), so they have to exist before any of these calls.
void CDeviceAxisProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CDeviceAxisProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }
void CDeviceAxisProperties::SetLesserFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_LesserFont, font); }
const LOGFONTW* CDeviceAxisProperties::GetLesserFont() const { return GetPools()->m_Fonts.Get(m_LesserFont); }
void CDeviceAxisProperties::SetGreaterFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_GreaterFont, font); }
const LOGFONTW* CDeviceAxisProperties::GetGreaterFont() const { return GetPools()->m_Fonts.Get(m_GreaterFont); }

void CDeviceAxisProperties::SetLesserFontColor(const COLORREF* color) {
  GetPools()->m_Colors.Set(m_LesserFontColor, color);
}

const COLORREF* CDeviceAxisProperties::GetLesserFontColor() const { return GetPools()->m_Colors.Get(m_LesserFontColor); }

void CDeviceAxisProperties::SetGreaterFontColor(const COLORREF* color) {
  GetPools()->m_Colors.Set(m_GreaterFontColor, color);
}

const COLORREF* CDeviceAxisProperties::GetGreaterFontColor() const {
  return GetPools()->m_Colors.Get(m_GreaterFontColor);
}

// Bits outside the mask are dropped without an error: 0x13 is kept as 0x3.
void CDeviceAxisProperties::SetBorderVisibility(uint32_t sides) { m_nBorderVisibility = sides & kBorderSides; }

void CDeviceAxisProperties::GetColors(ARRAY<COLORREF>& colors) const {
  // Lesser comes before greater, the reverse of the stored record; SetColors relies on this order.
  colors.Insert(PtrToClr(GetLesserFontColor()));
  colors.Insert(PtrToClr(GetGreaterFontColor()));
}

int32_t CDeviceAxisProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetLesserFontColor(ClrToPtr(colors[index]));
  SetGreaterFontColor(ClrToPtr(colors[index + 1]));
  // The next free index, so that several owners can take their colours from one list in turn:
  // starting at 4 uses entries 4 and 5 and returns 6.
  return index + 2;
}

// The first difference decides. Fonts and colours are ordered by identifier and not by content, so
// the order is fit for sorting and lookup but says nothing about how two axes look.
int32_t CDeviceAxisProperties::Compare(const CDeviceAxisProperties& a, const CDeviceAxisProperties& b) {
  // Needs only operator< of the compared type, and avoids subtraction, which would wrap for the
  // unsigned border sides: 0 against 1 gives -1.
  const auto step = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (int32_t c = step(a.m_nBorderVisibility, b.m_nBorderVisibility)) return c;
  if (int32_t c = step(a.m_GreaterFont, b.m_GreaterFont)) return c;
  if (int32_t c = step(a.m_LesserFont, b.m_LesserFont)) return c;
  if (int32_t c = step(a.m_GreaterFontColor, b.m_GreaterFontColor)) return c;
  if (int32_t c = step(a.m_LesserFontColor, b.m_LesserFontColor)) return c;
  return step(CompareShadowIDs(a.m_Shadow, b.m_Shadow), 0);
}

// The record has no field tags or version, so each value is known only by its place; a change of
// order here needs the same change in Write and makes stored records unreadable.
uint64_t CDeviceAxisProperties::Read(Stream* stream) {
  CPools& pools = *GetPools();
  // A transfer that throws part-way leaves this object as it was, because only the local value has
  // been filled by then.
  CDeviceAxisProperties fresh;
  uint64_t bytes = ReadStream(&fresh.m_nBorderVisibility, 1, stream);
  bytes += ReadPresentRecord(pools.m_Shadows, fresh.m_Shadow, stream);
  bytes += ReadPresentFont(pools.m_Fonts, fresh.m_GreaterFont, stream);
  bytes += ReadPresentDword(pools.m_Colors, fresh.m_GreaterFontColor, stream);
  bytes += ReadPresentFont(pools.m_Fonts, fresh.m_LesserFont, stream);
  bytes += ReadPresentDword(pools.m_Colors, fresh.m_LesserFontColor, stream);
  *this = fresh;
  return bytes;
}

uint64_t CDeviceAxisProperties::Write(Stream* stream) const {
  uint64_t bytes = WriteStream(&m_nBorderVisibility, 1, stream);
  bytes += WritePresentRecord(GetShadow(), stream);
  bytes += WritePresentFont(GetGreaterFont(), stream);
  bytes += WritePresentDword(GetGreaterFontColor(), stream);
  bytes += WritePresentFont(GetLesserFont(), stream);
  return bytes + WritePresentDword(GetLesserFontColor(), stream);
}

// The journal serves as the stream, so the body equals the plain stored record. The byte count is
// dropped, and neither the owner nor the operation affects what is read.
bool CDeviceAxisProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CDeviceAxisProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
