// The flag shape value: its order, the table of standard shapes and the stream record.
#include "core/styles/flag_event_shape.h"

#include "core/foundations/stream_transfers.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/three_way.h"

namespace {

// Constant-initialised, so it serves before the library is started.
constexpr CFlagEventShape kStandardShapes[9] = {
    {NODE_RECTANGLE, NODE_RECTANGLE, false, false},
    {NODE_RECTANGLE, NODE_RECTANGLE, true, false},
    {NODE_TAB_UPRIGHT, NODE_RECTANGLE, false, false},
    {NODE_TAB_UPRIGHT, NODE_RECTANGLE, true, false},
    {NODE_TAB_SLANTED_RIGHT, NODE_RECTANGLE, false, false},
    {NODE_TAB_SLANTED_RIGHT, NODE_RECTANGLE, true, false},
    {NODE_TAB_SLANTED_LEFT, NODE_RECTANGLE, false, false},
    {NODE_TAB_SLANTED_LEFT, NODE_RECTANGLE, true, false},
    {NODE_ROUNDED_RECTANGLE, NODE_RECTANGLE, false, true},
};

}  // namespace

// The enums are compared as signed numbers, so an unset type (-1) sorts before any type numbered 0
// or above. The body-in-head flag outranks the fit flag here, the reverse of their order in the
// constructor and the record.
int CFlagEventShape::Order(const CFlagEventShape& other) const {
  if (int c = ThreeWay<int32_t>(m_HeadType, other.m_HeadType)) return c;
  if (int c = ThreeWay<int32_t>(m_BodyType, other.m_BodyType)) return c;
  if (int c = ThreeWay(m_bBodyInHead, other.m_bBodyInHead)) return c;
  return ThreeWay(m_bFitHeadToText, other.m_bFitHeadToText);
}

// The table index is the result, so kStandardShapes must stay in FLAG_SHAPE order. An upright tab
// head over a rectangle body with the fit flag set matches entry 3, FLAG_SHAPE_TAB_FIT. All four
// members must match: a rounded head with both flags set is no standard shape.
FLAG_SHAPE CFlagEventShape::AsShape() const {
  for (int32_t n = 0; n < 9; ++n) {
    if (kStandardShapes[n] == *this) return static_cast<FLAG_SHAPE>(n);
  }
  return FLAG_SHAPE_NONE;
}

CFlagEventShape CFlagEventShape::FromShape(FLAG_SHAPE shape) {
  // The enum can carry any 32-bit number, FLAG_SHAPE_NONE included, so the range is tested before
  // it indexes the table.
  if (shape < 0 || shape > 8) return CFlagEventShape();
  return kStandardShapes[shape];
}

// Picks only shapes whose head isn't fitted to its text. The mapping can't be undone, since both
// rounded kinds give shape 8 and every kind without a case gives the plain rectangle.
CFlagEventShape CFlagEventShape::FromShape(NODE_TYPE type) {
  switch (type) {
    case NODE_ROUNDED_RECTANGLE:
    case NODE_ROUNDER_RECTANGLE: return FromShape(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
    case NODE_TAB_SLANTED_LEFT: return FromShape(FLAG_SHAPE_TAB_SLANTED_LEFT);
    case NODE_TAB_SLANTED_RIGHT: return FromShape(FLAG_SHAPE_TAB_SLANTED_RIGHT);
    case NODE_TAB_UPRIGHT: return FromShape(FLAG_SHAPE_TAB);
    default: return FromShape(FLAG_SHAPE_RECT);
  }
}

uint64_t CFlagEventShape::Read(Stream* stream) {
  int32_t types[2];
  uint8_t flags[2];
  // Both reads finish before the value is replaced, so a throw leaves it whole. The flags arrive
  // in the constructor's order, fit first; the types aren't checked against the known ones.
  uint64_t bytes = ReadStream(types, 2, stream);
  bytes += ReadStream(flags, 2, stream);
  *this = CFlagEventShape(static_cast<NODE_TYPE>(types[0]), static_cast<NODE_TYPE>(types[1]), flags[0] != 0,
                          flags[1] != 0);
  return bytes;
}

uint64_t CFlagEventShape::Write(Stream* stream) const {
  const int32_t types[2] = {m_HeadType, m_BodyType};
  // Flags go out as exactly 1 or 0. FLAG_SHAPE_ROUNDED_BODY_IN_HEAD ends in the bytes 0, 1.
  const uint8_t flags[2] = {m_bFitHeadToText ? uint8_t{1} : uint8_t{0}, m_bBodyInHead ? uint8_t{1} : uint8_t{0}};
  uint64_t bytes = WriteStream(types, 2, stream);
  return bytes + WriteStream(flags, 2, stream);
}

bool CFlagEventShape::jread(cKCXobject&, JOURNAL_OPERATIONS&) { return JournalReadRecord(*this); }
bool CFlagEventShape::jwrite(cKCXobject&, JOURNAL_OPERATIONS) const { return JournalWriteRecord(*this); }
