// Placement arithmetic of bound objects and their text-file form.
#include "core/foundations/bound_object.h"

#include <bit>
#include <cmath>
#include <string_view>

#include "core/foundations/file_helpers.h"

namespace {

// Positions a rectangle of doubles against other rectangles and stores it as a short binary
// record. Align and Move each derive an offset from the direction bits and hand it to Place, which
// may swap it for a centring one before shifting the object. Container tracking takes two steps in
// a fixed order: CalculateRelativeAnchor records the object in its old container in m_Anchor, then
// CalculatePositionFromAnchor rebuilds the old edges from that record to place it in the new one.
constexpr int32_t kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kCentre = 16;

// The wide tag "BO" with its terminating zero, as UTF-16LE.
constexpr unsigned char kTextTag[6] = {'B', 0, 'O', 0, 0, 0};
constexpr int kNotABoundObject = 0x7FFFFFFF;

}  // namespace

bool BINDING_OBJ::CanMove(const CTRect<double>& other) const { return Intersect(other).IsRectEmpty(); }

// The edges are written as the host holds them, which is the stored little-endian order.
static_assert(std::endian::native == std::endian::little);

int BINDING_OBJ::Output(FILE* file) const {
  // An error already set on the stream is returned before anything is written. The stream keeps
  // its error flag, so the one check at the end covers both writes.
  if (std::ferror(file)) return std::ferror(file);
  const double edges[4] = {left, top, right, bottom};
  std::fwrite(kTextTag, 1, sizeof kTextTag, file);
  std::fwrite(edges, sizeof(double), 4, file);
  return std::ferror(file);
}

int BINDING_OBJ::Input(FILE* file) {
  if (std::ferror(file)) return std::ferror(file);
  bytes::ByteReader record = FileBytes(file);
  double edges[4];
  bool whole = false;
  try {
    // The explicit length matters because the tag contains zero bytes; a plain C string would end
    // after the 'B'.
    whole = record.Block(sizeof kTextTag) == std::string_view(reinterpret_cast<const char*>(kTextTag), sizeof kTextTag);
    if (whole) {
      // The edges go into a local array first, so a record that breaks off midway leaves the
      // rectangle as it was.
      for (double& edge : edges) edge = record.F64();
    }
  } catch (CReadWriteException* e) {
    e->Delete();
    whole = false;
  }
  // A real stream error has to be returned here, before clearerr below would wipe it.
  if (std::ferror(file)) return std::ferror(file);
  if (!whole) {
    // Not a bound object, or one cut short: nothing is taken from it.
    std::clearerr(file);
    // Steps back from the current position by what was consumed, so the record may begin anywhere
    // in the file.
    std::fseek(file, -static_cast<long>(record.Consumed()), SEEK_CUR);
    return kNotABoundObject;
  }
  SetRect(edges[0], edges[1], edges[2], edges[3]);
  return std::ferror(file);
}

bool BINDING_OBJ::PreProcessDeltaMove(CTPoint<double>& delta) {
  // Either bit of a pair blocks its whole axis: a lock of 4 gives 4 & 3 = 0 and 4 & 12 = 4, so x
  // stays and y becomes 0.
  if (m_nLock & 0x3) delta.x = 0;
  if (m_nLock & 0xC) delta.y = 0;
  return true;
}

bool BINDING_OBJ::PreProcessSizeRequest(int& sizing) {
  sizing = static_cast<int>(m_nSizing);
  return false;
}

BINDING_OBJ& BINDING_OBJ::operator=(const CTRect<double>& rect) {
  SetRect(rect.left, rect.top, rect.right, rect.bottom);
  return *this;
}

// Leaves the four edges alone, so the constructors can call it after the base has taken its
// rectangle.
void BINDING_OBJ::init() {
  m_bVisible = true;
  m_nSizing = 15;
  m_nLock = 0;
  m_bAutoArrange = true;
  m_bRelative = false;
  m_Anchor = BindingObjAnchor();
}

// A default anchor has zero sizes, so switching relative positioning on is not enough; an anchor
// must have been recorded or set too.
bool BINDING_OBJ::IsRelativelyPos() const {
  return m_bRelative && m_Anchor.objectWidth != 0 && m_Anchor.objectHeight != 0 &&
         m_Anchor.containerWidth != 0 && m_Anchor.containerHeight != 0;
}

// The deltas shift edges, so the height changes by dBottom - dTop: 5 and 5 move the object down
// without resizing it.
void BINDING_OBJ::Resize(double dTop, double dBottom, double dLeft, double dRight) {
  top += dTop;
  bottom += dBottom;
  left += dLeft;
  right += dRight;
}

void BINDING_OBJ::MakeSameSize(const CTRect<double>& rect) {
  right = left + rect.Width();
  bottom = top + rect.Height();
}

void BINDING_OBJ::MakeSameSize(const SIZE& size) {
  right = left + size.cx;
  bottom = top + size.cy;
}

CTRect<double> BINDING_OBJ::Union(const ARRAY<BINDING_OBJ>& objects) const {
  // Starts from this rectangle, which is therefore the result for an empty array.
  CTRect<double> all(*this);
  for (int32_t i = 0; i < objects.Length(); ++i) all = all.Union(objects[i]);
  return all;
}

void BINDING_OBJ::Place(const CTRect<double>& reference, int32_t direction, double dx, double dy) {
  if (direction & kCentre) {
    // A single edge bit keeps its axis; any other combination centres both ways.
    int32_t rest = direction & ~kCentre;
    // Direction 20 leaves rest = 4, so dx is kept and only dy is centred. Direction 21 leaves 5,
    // which matches no single edge, so both offsets are replaced.
    bool vertically = rest != kTop && rest != kBottom;
    bool horizontally = rest != kLeft && rest != kRight;
    // With a reference at 100 of width 50 and an object at 10 of width 20, dx = 90 + 15 = 105,
    // giving 115 to 135.
    if (horizontally) dx = (reference.left - left) + (reference.Width() - Width()) / 2;
    if (vertically) dy = (reference.top - top) + (reference.Height() - Height()) / 2;
  }
  OffsetRect(dx, dy);
}

void BINDING_OBJ::Align(const CTRect<double>& reference, int32_t direction) {
  // Left wins over right and top over bottom when both bits are set; an axis without a bit gets 0.
  double dx = (direction & kLeft) ? reference.left - left : (direction & kRight) ? reference.right - right : 0;
  double dy = (direction & kTop) ? reference.top - top : (direction & kBottom) ? reference.bottom - bottom : 0;
  Place(reference, direction, dx, dy);
}

void BINDING_OBJ::Move(const CTRect<double>& reference, int32_t direction) {
  // Opposite edges are paired so that they meet: a reference left of 100 and an object right of 30
  // give dx = 70.
  double dx = (direction & kLeft) ? reference.left - right : (direction & kRight) ? reference.right - left : 0;
  double dy = (direction & kTop) ? reference.top - bottom : (direction & kBottom) ? reference.bottom - top : 0;
  Place(reference, direction, dx, dy);
}

namespace {

// 4 or 1 when the near gap is the smaller one and smaller than the centres' distance, 8 or 2 likewise
// for the far gap, else 16. Gaps and distance are fractions of the container's extent.
int32_t AnchorMode(double nearGap, double farGap, double centreDistance, int32_t nearMode, int32_t farMode) {
  // In a container 0 to 100, an object at 10 to 30 has gaps 0.1 and 0.7 and centre distance 0.3,
  // so the near mode wins. Equal gaps fall through to centre.
  if (farGap > nearGap && nearGap < centreDistance) return nearMode;
  if (farGap < nearGap && farGap < centreDistance) return farMode;
  return kCentre;
}

// The offset along one axis that the mode asks for; `low` and `high` are the object's edges now.
double AnchorOffset(int32_t mode, int32_t nearMode, int32_t farMode, double low, double high, double newLow,
                    double newHigh, double objectCenter, double objectExtent, double containerCenter,
                    double containerExtent) {
  double oldContainerLow = containerCenter - containerExtent / 2, oldObjectLow = objectCenter - objectExtent / 2;
  double oldContainerHigh = containerCenter + containerExtent / 2, oldObjectHigh = objectCenter + objectExtent / 2;
  // Keeps the recorded gap, measured from the current edge: old container low 0, object low 10 and
  // new low 5 give 5 - 10 - (0 - 10) = 5, so the object lands at 15. Repeating the call then
  // yields 0.
  if (mode == nearMode) return newLow - low - (oldContainerLow - oldObjectLow);
  if (mode == farMode) return newHigh - high - (oldContainerHigh - oldObjectHigh);
  // A recorded centre of 45 with the extent growing from 100 to 200 aims at 90; subtracting the
  // current centre leaves the offset.
  if (mode == kCentre) return objectCenter * ((newHigh - newLow) / containerExtent) - (low + (high - low) / 2);
  return 0;
}

}  // namespace

void BINDING_OBJ::CalculateRelativeAnchor(const CTRect<double>& container) {
  if (!m_bRelative) return;
  const double w = Width(), h = Height(), cw = container.Width(), ch = container.Height();
  m_Anchor.objectCenterX = left + w / 2;
  m_Anchor.objectCenterY = top + h / 2;
  m_Anchor.objectWidth = w;
  m_Anchor.objectHeight = h;
  m_Anchor.containerCenterX = container.left + cw / 2;
  m_Anchor.containerCenterY = container.top + ch / 2;
  m_Anchor.containerWidth = cw;
  m_Anchor.containerHeight = ch;
  m_Anchor.xMode = AnchorMode((left - container.left) / cw, (container.right - right) / cw,
                              std::fabs(m_Anchor.containerCenterX - m_Anchor.objectCenterX) / cw, kLeft, kRight);
  m_Anchor.yMode = AnchorMode((top - container.top) / ch, (container.bottom - bottom) / ch,
                              std::fabs(m_Anchor.containerCenterY - m_Anchor.objectCenterY) / ch, kTop, kBottom);
}

CTRect<double> BINDING_OBJ::CalculatePositionFromAnchor(const CTRect<double>& container, bool keepInside) {
  if (!m_bRelative) return *this;
  const BindingObjAnchor& a = m_Anchor;
  double dx = AnchorOffset(a.xMode, kLeft, kRight, left, right, container.left, container.right, a.objectCenterX,
                           a.objectWidth, a.containerCenterX, a.containerWidth);
  // Both edges take the same offset, so the object keeps its size even when the container's
  // changes.
  left += dx;
  right += dx;
  double dy = AnchorOffset(a.yMode, kTop, kBottom, top, bottom, container.top, container.bottom, a.objectCenterY,
                           a.objectHeight, a.containerCenterY, a.containerHeight);
  top += dy;
  bottom += dy;
  if (keepInside) {
    // The left edge is tested first, so an object wider than the container may still overhang on
    // the right: -10 to 120 in 0 to 100 becomes 0 to 130. The anchor is not updated by this
    // correction.
    dx = left < container.left ? container.left - left : right > container.right ? container.right - right : 0;
    dy = top < container.top ? container.top - top : bottom > container.bottom ? container.bottom - bottom : 0;
    OffsetRect(dx, dy);
  }
  return *this;
}
