// The tic mark appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/tic_mark_properties.h"

#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

// Holds the look of a tic mark, with colour and pen kept as identifiers into shared pools and
// height and visibility kept directly. Setters and getters go through GetPools, while comparisons
// use the identifiers alone. Read and Write define the stream record, which jread and jwrite reuse
// for the undo journal.
void CTicMarkProperties::SetFGColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_FGColor, color); }
void CTicMarkProperties::SetPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_PenStyle, pen); }
// The test is false for NaN, so a NaN height is stored unchanged and the value then does not even
// equal itself.
void CTicMarkProperties::SetHeight(double height) { m_dHeight = height < 0 ? 0 : height; }
void CTicMarkProperties::SetVisibility(bool visible) { m_bVisible = visible; }
const COLORREF* CTicMarkProperties::GetFGColor() const { return GetPools()->m_Colors.Get(m_FGColor); }
const CPenStyle* CTicMarkProperties::GetPenStyle() const { return GetPools()->m_Pens.Get(m_PenStyle); }

void CTicMarkProperties::Clear() {
  m_FGColor.Release();
  m_PenStyle.Release();
  m_dHeight = 0;
  m_bVisible = false;
}

void CTicMarkProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetFGColor())); }

// The index must lie within the list. The returned position lets several values take their colours
// from one list in turn.
int32_t CTicMarkProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetFGColor(ClrToPtr(colors[index]));
  return index + 1;
}

// Comparing identifiers is enough, because the setters give equal colours and equal pens the same
// pooled item.
bool CTicMarkProperties::operator==(const CTicMarkProperties& other) const {
  return m_FGColor == other.m_FGColor && m_PenStyle == other.m_PenStyle && m_dHeight == other.m_dHeight &&
         m_bVisible == other.m_bVisible;
}

bool CTicMarkProperties::Less(const CTicMarkProperties& a, const CTicMarkProperties& b) {
  if (a.m_FGColor != b.m_FGColor) return a.m_FGColor < b.m_FGColor;
  // With equal colours a hidden mark sorts before a visible one.
  if (a.m_bVisible != b.m_bVisible) return !a.m_bVisible && b.m_bVisible;
  // Pen and height come last, so marks that are not equal are always ordered one way.
  if (a.m_PenStyle != b.m_PenStyle) return a.m_PenStyle < b.m_PenStyle;
  return a.m_dHeight < b.m_dHeight;
}

uint64_t CTicMarkProperties::Read(Stream* stream) {
  CTicMarkProperties fresh;
  uint8_t visible = 0;
  uint64_t bytes = ReadStream(&fresh.m_dHeight, 1, stream);
  bytes += StreamReadBytes(&visible, 1, stream);
  // Any nonzero byte counts as visible, though Write stores only 0 or 1.
  fresh.m_bVisible = visible != 0;
  bytes += ReadPresentDword(GetPools()->m_Colors, fresh.m_FGColor, stream);
  bytes += ReadPresentRecord(GetPools()->m_Pens, fresh.m_PenStyle, stream);
  *this = fresh;
  return bytes;
}

// The order must match Read. With a colour but no pen the record takes 8 + 1 + 5 + 1 = 15 bytes.
uint64_t CTicMarkProperties::Write(Stream* stream) const {
  const uint8_t visible = m_bVisible ? 1 : 0;
  uint64_t bytes = WriteStream(&m_dHeight, 1, stream);
  bytes += StreamWriteBytes(&visible, 1, stream);
  bytes += WritePresentDword(GetFGColor(), stream);
  return bytes + WritePresentRecord(GetPenStyle(), stream);
}

// Read assigns only at its end, so a failed transfer leaves the present value in place.
bool CTicMarkProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

// A failure can come after some bytes have gone out, so on false the owner must not close its
// record as complete.
bool CTicMarkProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
