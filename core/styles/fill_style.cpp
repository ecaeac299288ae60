// The fill value: copying by kind, comparisons, gradient normalisation and the stream record.
#include "core/styles/fill_style.h"

#include "core/foundations/stream_transfers.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/three_way.h"

// Keeps copying and comparing in step: assignment starts from Clear and copies just the fields the
// kind uses, and Order looks at those same fields, so a copy compares equal to its source. Read
// and Write ignore the kind and move the whole record, so a value left in a field the kind doesn't
// use survives a stream but not a copy. A new kind therefore needs a case both in the assignment
// and in Order. The copy constructor runs through the assignment too, which relies on Clear to
// give every member a value first.
void CFillStyle::Clear() {
  m_nKind = FILL_NONE;
  m_Color1 = kNoColor;
  m_Color2 = kNoColor;
  m_Direction = DIR_NONE;
  m_Picture.Clear();
  m_TileMode = TILE_BOTH;
  m_nFadeLevel = 0;
  m_nBevel = 0;
}

// The self test must come first, since Clear would otherwise wipe the source before it is read.
// Fields foreign to the kind are lost: a FILL_SOLID fill whose m_Color2 was set to 0x00FF00 yields
// a copy whose m_Color2 is kNoColor.
CFillStyle& CFillStyle::operator=(const CFillStyle& other) {
  if (this == &other) return *this;
  Clear();
  m_nKind = other.m_nKind;
  m_nBevel = other.m_nBevel;
  switch (other.m_nKind) {
    case FILL_SOLID:
      m_Color1 = other.m_Color1;
      break;
    case FILL_GRADIENT:
      m_Color1 = other.m_Color1;
      m_Color2 = other.m_Color2;
      m_Direction = other.m_Direction;
      break;
    case FILL_PICTURE:
      m_TileMode = other.m_TileMode;
      m_Picture = other.m_Picture;
      m_nFadeLevel = other.m_nFadeLevel;
      break;
    default:
      break;
  }
  return *this;
}

int CFillStyle::Order(const CFillStyle& other) const {
  if (int c = ThreeWay(m_nKind, other.m_nKind)) return c;
  if (int c = ThreeWay(m_nBevel, other.m_nBevel)) return c;
  // Both kinds are equal by now, so switching on this fill's kind serves for both. Two solid fills
  // that differ only in m_Color2 count as equal.
  switch (m_nKind) {
    case FILL_SOLID:
      return ThreeWay(m_Color1, other.m_Color1);
    case FILL_GRADIENT:
      return CompareGradient(other);
    case FILL_PICTURE:
      if (int c = ThreeWay(static_cast<int32_t>(m_TileMode), static_cast<int32_t>(other.m_TileMode))) return c;
      if (int c = m_Picture.Compare(other.m_Picture)) return c;
      return ThreeWay(m_nFadeLevel, other.m_nFadeLevel);
    default:
      return 0;
  }
}

// Repeats the kind test because it can be called directly, without Order before it. The bevel
// plays no part here; Order has settled it before calling.
int32_t CFillStyle::CompareGradient(const CFillStyle& other) const {
  if (int c = ThreeWay(m_nKind, other.m_nKind)) return c;
  const CFillStyle a = NormalizeGradient(*this), b = NormalizeGradient(other);
  if (int c = ThreeWay(a.m_Color1, b.m_Color1)) return c;
  if (int c = ThreeWay(a.m_Color2, b.m_Color2)) return c;
  return ThreeWay(static_cast<int32_t>(a.m_Direction), static_cast<int32_t>(b.m_Direction));
}

// A fill running from the right with colours A, B becomes one from the left with B, A. The colours
// are taken from fill, not from normal, so the swap needs no temporary. Directions without a case,
// centre and edge among them, come back as a plain copy.
CFillStyle CFillStyle::NormalizeGradient(const CFillStyle& fill) {
  CFillStyle normal(fill);
  DIRECTION partner;
  switch (fill.m_Direction) {
    case DIR_BOTTOM: partner = DIR_TOP; break;
    case DIR_RIGHT: partner = DIR_LEFT; break;
    case DIR_TOP_RIGHT: partner = DIR_BOTTOM_LEFT; break;
    case DIR_BOTTOM_RIGHT: partner = DIR_TOP_LEFT; break;
    default: return normal;
  }
  normal.m_Direction = partner;
  normal.m_Color1 = fill.m_Color2;
  normal.m_Color2 = fill.m_Color1;
  return normal;
}

uint64_t CFillStyle::Read(SeekableStream* stream) {
  int32_t head[5];  // kind, colour 1, colour 2, direction, tile mode
  uint32_t place[2];
  CString path;
  uint8_t tail[2];
  // Everything lands in locals first, because a short transfer throws and the members must not be
  // half replaced. The count for the path "a.png" is 20 + 8 + (4 + 6) + 2 = 40.
  uint64_t bytes = ReadStream(head, 5, stream);
  bytes += ReadStream(place, 2, stream);
  bytes += StreamReadCString(path, stream);
  bytes += ReadStream(tail, 2, stream);

  // Kind, direction and tile mode are taken as stored, without a range check, so later switches
  // must cope with unknown values.
  m_nKind = head[0];
  m_Color1 = static_cast<COLORREF>(head[1]);
  m_Color2 = static_cast<COLORREF>(head[2]);
  m_Direction = static_cast<DIRECTION>(head[3]);
  m_TileMode = static_cast<TILE_MODES>(head[4]);
  m_Picture.m_nOffset = place[0];
  m_Picture.m_nLength = place[1];
  m_Picture.m_Path = path;
  m_nFadeLevel = tail[0];
  m_nBevel = tail[1];
  return bytes;
}

uint64_t CFillStyle::Write(Stream* stream) const {
  // The order has to match Read exactly. The casts keep the bits: kNoColor goes out as -1 and
  // reads back as 0xFFFFFFFF.
  const int32_t head[5] = {m_nKind, static_cast<int32_t>(m_Color1), static_cast<int32_t>(m_Color2),
                           static_cast<int32_t>(m_Direction), static_cast<int32_t>(m_TileMode)};
  const uint32_t place[2] = {m_Picture.m_nOffset, m_Picture.m_nLength};
  const uint8_t tail[2] = {m_nFadeLevel, m_nBevel};
  uint64_t bytes = WriteStream(head, 5, stream);
  bytes += WriteStream(place, 2, stream);
  bytes += StreamWriteCString(m_Picture.m_Path, stream);
  return bytes + WriteStream(tail, 2, stream);
}

bool CFillStyle::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CFillStyle::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
