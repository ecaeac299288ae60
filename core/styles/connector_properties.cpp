// The connector appearance value: pooled setters, comparisons and its stored record.
#include "core/styles/connector_properties.h"

#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

// Keeps a connector's look as five identifiers into the shared pools. Getters resolve an
// identifier to its pooled value, and setters hand the new value to the same pool. The colour list
// goes through those accessors, while comparison works on the bare identifiers. Read and Write
// take the five items in one fixed order, and the journal methods run them with the journal as the
// stream.
const CPenStyle* CConnectorProperties::GetOuterPenStyle() const { return GetPools()->m_Pens.Get(m_OuterPenStyle); }
const CPenStyle* CConnectorProperties::GetInnerPenStyle() const { return GetPools()->m_Pens.Get(m_InnerPenStyle); }
const COLORREF* CConnectorProperties::GetOuterPenColor() const { return GetPools()->m_Colors.Get(m_OuterPenColor); }
const COLORREF* CConnectorProperties::GetInnerPenColor() const { return GetPools()->m_Colors.Get(m_InnerPenColor); }
const CConnectorShape* CConnectorProperties::GetShape() const { return GetPools()->m_ConnectorShapes.Get(m_Shape); }
void CConnectorProperties::SetOuterPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_OuterPenStyle, pen); }
void CConnectorProperties::SetInnerPenStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_InnerPenStyle, pen); }
void CConnectorProperties::SetOuterPenColor(const COLORREF* c) { GetPools()->m_Colors.Set(m_OuterPenColor, c); }
void CConnectorProperties::SetInnerPenColor(const COLORREF* c) { GetPools()->m_Colors.Set(m_InnerPenColor, c); }
void CConnectorProperties::SetShape(const CConnectorShape* shape) { GetPools()->m_ConnectorShapes.Set(m_Shape, shape); }

void CConnectorProperties::GetColors(ARRAY<COLORREF>& colors) const {
  colors.Insert(PtrToClr(GetOuterPenColor()));
  colors.Insert(PtrToClr(GetInnerPenColor()));
}

// Entries index and index + 1 must both exist. ClrToPtr turns 0xFFFFFFFF into null, which clears
// that colour. With index 4 this takes entries 4 and 5 and returns 6, where the next user of the
// list goes on.
int32_t CConnectorProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetOuterPenColor(ClrToPtr(colors[index]));
  SetInnerPenColor(ClrToPtr(colors[index + 1]));
  return index + 2;
}

// Compares identifiers, never the pooled values behind them. The first difference decides, so the
// shape counts only when both pens and both colours match.
int32_t CConnectorProperties::Compare(const CConnectorProperties& a, const CConnectorProperties& b) {
  const auto step = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  if (int32_t c = step(a.m_OuterPenStyle, b.m_OuterPenStyle)) return c;
  if (int32_t c = step(a.m_InnerPenStyle, b.m_InnerPenStyle)) return c;
  if (int32_t c = step(a.m_OuterPenColor, b.m_OuterPenColor)) return c;
  if (int32_t c = step(a.m_InnerPenColor, b.m_InnerPenColor)) return c;
  return step(a.m_Shape, b.m_Shape);
}

bool CConnectorProperties::operator==(const CConnectorProperties& other) const { return Compare(*this, other) == 0; }

uint64_t CConnectorProperties::Read(Stream* stream) {
  CPools& pools = *GetPools();
  // Filled aside, so an exception part way leaves this value as it was.
  CConnectorProperties fresh;
  uint64_t bytes = ReadPresentRecord(pools.m_Pens, fresh.m_OuterPenStyle, stream);
  bytes += ReadPresentRecord(pools.m_Pens, fresh.m_InnerPenStyle, stream);
  bytes += ReadPresentDword(pools.m_Colors, fresh.m_OuterPenColor, stream);
  bytes += ReadPresentDword(pools.m_Colors, fresh.m_InnerPenColor, stream);
  bytes += ReadPresentRecord(pools.m_ConnectorShapes, fresh.m_Shape, stream);
  *this = fresh;
  return bytes;
}

uint64_t CConnectorProperties::Write(Stream* stream) const {
  // The order must match Read, because no item in the record says which one it is. With everything
  // set, 5 presence bytes, 24 for the two pens, 8 for the two colours and 26 for the shape make
  // 63.
  uint64_t bytes = WritePresentRecord(GetOuterPenStyle(), stream);
  bytes += WritePresentRecord(GetInnerPenStyle(), stream);
  bytes += WritePresentDword(GetOuterPenColor(), stream);
  bytes += WritePresentDword(GetInnerPenColor(), stream);
  return bytes + WritePresentRecord(GetShape(), stream);
}

// Owner and operation are ignored, and the byte count is dropped because only success is reported.
bool CConnectorProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CConnectorProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
