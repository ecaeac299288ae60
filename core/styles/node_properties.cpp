// The box appearance values: pooled setters, comparisons and their stored records.
#include "core/styles/node_properties.h"

#include "core/foundations/stream.h"
#include "core/styles/fill_colors.h"
#include "core/styles/presence_record.h"
#include "core/styles/value_journal.h"

namespace {

// Describes a box by identifiers into the shared pools: outline colour, pen, node type and shadow,
// with a fill added by the Ex form. Setters hand values to the pools and getters look them up
// again, so a null pointer stands for an item that is not set. Comparison, colour transfer and
// reading in the Ex form each run the base part first and then deal with the fill. The journal
// operations wrap the same Read and Write that serve plain streams.
int32_t CompareIDs(const auto& a, const auto& b) { return a < b ? -1 : (b < a ? 1 : 0); }

}  // namespace

void CDeviceNodeProperties::SetFgColor(const COLORREF* color) { GetPools()->m_Colors.Set(m_FgColor, color); }
const COLORREF* CDeviceNodeProperties::GetFgColor() const { return GetPools()->m_Colors.Get(m_FgColor); }
void CDeviceNodeProperties::SetFgStyle(const CPenStyle* pen) { GetPools()->m_Pens.Set(m_FgStyle, pen); }
const CPenStyle* CDeviceNodeProperties::GetFgStyle() const { return GetPools()->m_Pens.Get(m_FgStyle); }

void CDeviceNodeProperties::SetNodeType(NODE_TYPE type) {
  // The unsigned cast lets one test catch both ends of the range: -1 becomes 4294967295, which is
  // above the limit, and is stored as a rectangle.
  const NODE_TYPE kept = static_cast<uint32_t>(type) > NODE_ROUNDER_RECTANGLE ? NODE_RECTANGLE : type;
  GetPools()->m_NodeTypes.Set(m_NodeType, &kept);
}

// A kind outside the range of SetNodeType is kept and written as it is, but comes back from a
// record as a rectangle, since ReadBase goes through SetNodeType.
void CDeviceNodeProperties::StoreNodeType(NODE_TYPE type) { GetPools()->m_NodeTypes.Set(m_NodeType, &type); }

const NODE_TYPE* CDeviceNodeProperties::GetNodeType() const { return GetPools()->m_NodeTypes.Get(m_NodeType); }
void CDeviceNodeProperties::SetShadow(const CShadow* shadow) { GetPools()->m_Shadows.Set(m_Shadow, shadow); }
const CShadow* CDeviceNodeProperties::GetShadow() const { return GetPools()->m_Shadows.Get(m_Shadow); }

void CDeviceNodeProperties::GetColors(ARRAY<COLORREF>& colors) const { colors.Insert(PtrToClr(GetFgColor())); }

int32_t CDeviceNodeProperties::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  SetFgColor(ClrToPtr(colors[index]));
  return index + 1;
}

// The first difference decides, so the shadows matter only when colour, pen and node type are the
// same pooled items.
int32_t CDeviceNodeProperties::Compare(const CDeviceNodeProperties& a, const CDeviceNodeProperties& b) {
  if (int32_t c = CompareIDs(a.m_FgColor, b.m_FgColor)) return c;
  if (int32_t c = CompareIDs(a.m_FgStyle, b.m_FgStyle)) return c;
  if (int32_t c = CompareIDs(a.m_NodeType, b.m_NodeType)) return c;
  const int32_t shadows = CompareShadowIDs(a.m_Shadow, b.m_Shadow);
  // Reduced to its sign, so the result keeps to -1, 0 and 1 whatever magnitude CompareShadowIDs
  // gives.
  return shadows < 0 ? -1 : (shadows > 0 ? 1 : 0);
}

// Goes through Compare to agree with the ordering operators: shadows that compare as 0 count as
// equal even if their identifiers differ.
bool CDeviceNodeProperties::operator==(const CDeviceNodeProperties& other) const {
  return Compare(*this, other) == 0;
}

// Fills the members one by one, so a throw part way leaves a partly read object; callers run it on
// a fresh value for that reason.
uint64_t CDeviceNodeProperties::ReadBase(Stream* stream) {
  CPools& pools = *GetPools();
  uint64_t bytes = ReadPresentDword(pools.m_Colors, m_FgColor, stream);
  uint32_t type = 0;
  const uint64_t typeBytes = StreamReadOptional(&type, 4, 1, stream);
  // A count above 1 means the value followed its presence byte. With the presence byte alone the
  // type stays unset instead of becoming 0.
  if (typeBytes > 1) SetNodeType(static_cast<NODE_TYPE>(type));
  bytes += typeBytes;
  bytes += ReadPresentRecord(pools.m_Pens, m_FgStyle, stream);
  return bytes + ReadPresentRecord(pools.m_Shadows, m_Shadow, stream);
}

uint64_t CDeviceNodeProperties::Read(Stream* stream) {
  // Starting from an empty value also means that items absent from the record end up unset here,
  // whatever this object held before.
  CDeviceNodeProperties fresh;
  const uint64_t bytes = fresh.ReadBase(stream);
  *this = fresh;
  return bytes;
}

// The items must go out in the order ReadBase takes them, with the node type before the pen, which
// is not the order Compare uses.
uint64_t CDeviceNodeProperties::Write(Stream* stream) const {
  uint64_t bytes = WritePresentDword(GetFgColor(), stream);
  bytes += WritePresentDword(GetNodeType(), stream);
  bytes += WritePresentRecord(GetFgStyle(), stream);
  return bytes + WritePresentRecord(GetShadow(), stream);
}

bool CDeviceNodeProperties::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  // Read assigns only at its end, so a failed transfer leaves this value as it was.
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CDeviceNodeProperties::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}

void CDeviceNodePropertiesEx::SetFill(const CFillStyle* fill) { GetPools()->m_Fills.Set(m_Fill, fill); }
const CFillStyle* CDeviceNodePropertiesEx::GetFill() const { return GetPools()->m_Fills.Get(m_Fill); }

void CDeviceNodePropertiesEx::GetColors(ARRAY<COLORREF>& colors) const {
  CDeviceNodeProperties::GetColors(colors);
  GetFillColors(colors);
}

void CDeviceNodePropertiesEx::GetFillColors(ARRAY<COLORREF>& colors) const {
  AppendFillColors(GetFill(), colors);
}

int32_t CDeviceNodePropertiesEx::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // Uses three entries: from index 4 the outline takes 4 and the base returns 5, then the fill
  // takes 5 and 6, and 7 is returned.
  return SetFillColors(colors, CDeviceNodeProperties::SetColors(colors, index));
}

int32_t CDeviceNodePropertiesEx::SetFillColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // The pooled fill may be shared with other values, so a recoloured copy is pooled in its place
  // and the others keep theirs.
  const CFillStyle fill = RecolouredFill(GetFill(), colors[index], colors[index + 1]);
  SetFill(&fill);
  return index + 2;
}

int32_t CDeviceNodePropertiesEx::CompareEx(const CDeviceNodePropertiesEx& a, const CDeviceNodePropertiesEx& b) {
  if (int32_t c = Compare(a, b)) return c;
  const int32_t fills = CompareFillIDs(a.m_Fill, b.m_Fill);
  return fills < 0 ? -1 : (fills > 0 ? 1 : 0);
}

// Not virtual: comparing through references to the base class uses the base operator and leaves
// the fill out.
bool CDeviceNodePropertiesEx::operator==(const CDeviceNodePropertiesEx& other) const {
  return CompareEx(*this, other) == 0;
}

uint64_t CDeviceNodePropertiesEx::Read(SeekableStream* stream) {
  CDeviceNodePropertiesEx fresh;
  // ReadBase is called on the fresh value, not the base's Read on this one, so that a failure in
  // the fill leaves the outline part unchanged too.
  uint64_t bytes = fresh.ReadBase(stream);
  bytes += ReadPresentRecord(GetPools()->m_Fills, fresh.m_Fill, stream);
  *this = fresh;
  return bytes;
}

uint64_t CDeviceNodePropertiesEx::Write(Stream* stream) const {
  return CDeviceNodeProperties::Write(stream) + WritePresentRecord(GetFill(), stream);
}

// Needed beside the base version because Read is not virtual; the base one would take the record
// without its fill.
bool CDeviceNodePropertiesEx::jread(cKCXobject&, JOURNAL_OPERATIONS&) {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Read(journal); });
}

bool CDeviceNodePropertiesEx::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const {
  return JournalValueTransfer([this](Journaling::Journal* journal) { Write(journal); });
}
