// The text appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/text_properties.h"

#include "core/styles/font_record.h"
#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

// Holds a text's font and colour as identifiers into shared pools and its alignment as a plain
// value, and turns the three into a stored record and back. The setters exchange a value for an
// identifier and the getters look it up again, so comparisons can work on identifiers alone. Write
// and Read have to keep the same field order, and the journal methods wrap them without changing
// the format.
void CDeviceTextProperties::SetFont(const LOGFONTW* font) { GetPools()->m_Fonts.Set(m_Font, font); }
const LOGFONTW* CDeviceTextProperties::GetFont() const { return GetPools()->m_Fonts.Get(m_Font); }
void CDeviceTextProperties::SetColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_Color, color); }
const COLORREF* CDeviceTextProperties::GetColor() const { return GetPools()->m_Colors.Get(m_Color); }
void CDeviceTextProperties::SetAlignment(const DIRECTION* alignment) { m_Alignment = alignment ? *alignment : DIR_NONE; }
// The pointer leads into this object, so it shows later changes and must not outlive it.
const DIRECTION* CDeviceTextProperties::GetAlignment() const { return m_Alignment ? &m_Alignment : nullptr; }

void CDeviceTextProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetColor())); }

// The index must lie within the list. The returned position lets a caller go on with the entry
// after this one.
int32_t CDeviceTextProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetColor(ClrToPtr(colors[index]));
  return index + 1;
}

// Comparing 0 with 8 gives 1, because 0 counts as 16. Taken raw, 0 would sort before 8 although
// its equal, 16, sorts after it.
int32_t CDeviceTextProperties::CompareAlignment(DIRECTION a, DIRECTION b) {
  const int64_t left = a == DIR_NONE ? DIR_CENTRE : a;
  const int64_t right = b == DIR_NONE ? DIR_CENTRE : b;
  return left < right ? -1 : (left > right ? 1 : 0);
}

bool CDeviceTextProperties::operator==(const CDeviceTextProperties& other) const {
  return m_Font == other.m_Font && m_Color == other.m_Color && CompareAlignment(m_Alignment, other.m_Alignment) == 0;
}

// Orders by identifier, not by font name or colour value.
bool CDeviceTextProperties::Less(const CDeviceTextProperties& a, const CDeviceTextProperties& b) {
  if (a.m_Font != b.m_Font) return a.m_Font < b.m_Font;
  if (a.m_Color != b.m_Color) return a.m_Color < b.m_Color;
  return CompareAlignment(a.m_Alignment, b.m_Alignment) < 0;
}

uint64_t CDeviceTextProperties::Read(Stream* stream) {
  CDeviceTextProperties fresh;
  uint64_t bytes = ReadPresentFont(GetPools()->m_Fonts, fresh.m_Font, stream);
  bytes += ReadPresentDword(GetPools()->m_Colors, fresh.m_Color, stream);
  uint32_t alignment = 0;
  bytes += StreamReadOptional(&alignment, 4, 1, stream);
  // 63 is kept and 64 becomes DIR_NONE; an absent field leaves 0, which also means not set.
  fresh.m_Alignment = alignment > kMaxAlignment ? DIR_NONE : static_cast<DIRECTION>(alignment);
  *this = fresh;
  return bytes;
}

// An unset field costs just its presence byte: nothing set gives 3 bytes, and colour and alignment
// without a font give 1 + 5 + 5 = 11.
uint64_t CDeviceTextProperties::Write(Stream* stream) const {
  uint64_t bytes = WritePresentFont(GetFont(), stream);
  bytes += WritePresentDword(GetColor(), stream);
  const uint32_t alignment = static_cast<uint32_t>(m_Alignment);
  return bytes + StreamWriteOptional(m_Alignment ? &alignment : nullptr, 4, 1, stream);
}

// The operation makes no difference here: the whole value is replaced whichever one is passed.
bool CDeviceTextProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CDeviceTextProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
