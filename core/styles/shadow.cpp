// The shadow value: comparison, direction, standard shadows, parent offset and the stream record.
#include "core/styles/shadow.h"

#include <cstdlib>

#include "core/foundations/stream_transfers.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/three_way.h"

namespace {

constexpr int32_t kStandardOffset = 7;
constexpr int32_t kStandardBlur = 6;
constexpr COLORREF kStandardColor = 0x8C8C8C;
constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

// Both the constructor and the destructor run this. The backing is kNoColor rather than 0, because
// 0 would be a black backing.
void CShadow::Clear() {
  m_fOpacity = 0;
  m_nXOffset = 0;
  m_nYOffset = 0;
  m_Color = 0;
  m_BackingColor = kNoColor;
  m_nBlurSize = 0;
}

// A NaN opacity gives -1 whichever side it is on, so such a shadow is not even equal to itself.
// Blur size is compared before the backing colour, the reverse of their order in the record.
int32_t CShadow::Compare(const CShadow& other) const {
  if (m_fOpacity > other.m_fOpacity) return 1;
  if (!(m_fOpacity == other.m_fOpacity)) return -1;
  if (int c = ThreeWay(m_nXOffset, other.m_nXOffset)) return c;
  if (int c = ThreeWay(m_nYOffset, other.m_nYOffset)) return c;
  if (int c = ThreeWay(m_Color, other.m_Color)) return c;
  if (int c = ThreeWay(m_nBlurSize, other.m_nBlurSize)) return c;
  return ThreeWay(m_BackingColor, other.m_BackingColor);
}

// The sides combine as bits, and GetParentOffset switches on the result: offsets of -7 and 7 give
// DIR_LEFT with DIR_BOTTOM.
DIRECTION CShadow::GetDirection() const {
  int32_t direction = 0;
  if (m_nXOffset < 0) direction |= DIR_LEFT;
  if (m_nXOffset > 0) direction |= DIR_RIGHT;
  if (m_nYOffset < 0) direction |= DIR_TOP;
  if (m_nYOffset > 0) direction |= DIR_BOTTOM;
  return static_cast<DIRECTION>(direction);
}

CShadow CShadow::GetStandardShadow(DIRECTION direction) {
  CShadow shadow;
  shadow.m_fOpacity = 0.5f;
  shadow.m_Color = kStandardColor;
  shadow.m_nBlurSize = kStandardBlur;
  if (direction & DIR_LEFT) shadow.m_nXOffset = -kStandardOffset;
  else if (direction & DIR_RIGHT) shadow.m_nXOffset = kStandardOffset;
  if (direction & DIR_TOP) shadow.m_nYOffset = -kStandardOffset;
  else if (direction & DIR_BOTTOM) shadow.m_nYOffset = kStandardOffset;
  if (shadow.m_nXOffset == 0 && shadow.m_nYOffset == 0) shadow.m_nBlurSize = 0;
  return shadow;
}

void CShadow::BuildSolidShadow(const CShadow* source, CShadow& target) {
  // Clearing first covers a null source. It also means that source must not point at target, whose
  // values would be gone before the copy.
  target.Clear();
  if (source) target = *source;
  target.m_BackingColor = kWhite;
}

CPoint CShadow::GetParentOffset() const {
  // 64-bit sums: offsets and blur from a file may be anything.
  const int64_t a = std::llabs(m_nXOffset), c = std::llabs(m_nYOffset), b = m_nBlurSize;
  int64_t x = 0, y = 0;
  // A standard top-left shadow has offsets of -7 and a blur of 6, so x and y are both 7 + 6 = 13.
  // A standard top shadow gives 6 and 13, since only the blur reaches left. Without an offset the
  // result is 6 and 6, whatever the blur.
  switch (GetDirection()) {
    case DIR_NONE: x = 6; y = 6; break;
    case DIR_TOP: x = b; y = b + c; break;
    case DIR_BOTTOM: x = b; y = 0; break;
    case DIR_LEFT: x = a + b; y = b; break;
    case DIR_TOP_LEFT: x = a + b; y = b + c; break;
    case DIR_BOTTOM_LEFT: x = a + b; y = 0; break;
    case DIR_RIGHT: x = 0; y = b; break;
    case DIR_TOP_RIGHT: x = 0; y = b + c; break;
    default: break;  // below right: the shadow never reaches past the left or top edge
  }
  return CPoint(static_cast<LONG>(x), static_cast<LONG>(y));
}

uint64_t CShadow::Read(Stream* stream) {
  // Both transfers fill locals, so a throw from either one leaves the members as they were.
  float opacity = 0;
  int32_t fields[5];  // x offset, y offset, colour, backing colour, blur size
  uint64_t bytes = ReadStream(&opacity, 1, stream);
  bytes += ReadStream(fields, 5, stream);
  m_fOpacity = opacity;
  m_nXOffset = fields[0];
  m_nYOffset = fields[1];
  m_Color = static_cast<COLORREF>(fields[2]);
  m_BackingColor = static_cast<COLORREF>(fields[3]);
  m_nBlurSize = fields[4];
  return bytes;
}

uint64_t CShadow::Write(Stream* stream) const {
  // The order must match the indexes used in Read. Colours travel as signed values with the same
  // bits: kNoColor goes out as -1 and comes back as 0xFFFFFFFF.
  const int32_t fields[5] = {m_nXOffset, m_nYOffset, static_cast<int32_t>(m_Color),
                             static_cast<int32_t>(m_BackingColor), m_nBlurSize};
  uint64_t bytes = WriteStream(&m_fOpacity, 1, stream);
  return bytes + WriteStream(fields, 5, stream);
}

bool CShadow::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CShadow::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
