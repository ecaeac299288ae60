// Free placement on the chart: whether a rectangle runs into what is there, and where a dropped
// annotation goes and how large its box is.
#include <stdexcept>

#include "core/devices/convert_pix.h"
#include "core/engine/event_footprint.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"

namespace {

// Contact over a length, not a point: a shared edge counts, a shared corner does not.
bool Touches(const CTRect<double>& overlap) { return overlap.left < overlap.right || overlap.top < overlap.bottom; }

// Caps an exclusive end index at the array's length, so a caller may pass a larger end to mean "to
// the last one". With 4 entries, an end of 10 becomes 4. A negative end stays as it is and the
// loops then run zero times.
long LastIndex(long end, int32_t length) { return end < length ? end : length; }

// A start below 0 would index before the array. A start past the end needs no check: the loop body
// does not run and the test answers that the place is free.
void RequireStart(long start) {
  if (start < 0) throw std::invalid_argument("a placement test range cannot start below index 0");
}

const CTRect<double>& RectOf(const CGImage& icon) { return static_cast<const CTRect<double>&>(icon); }

}  // namespace

// True when no obstacle with an index in [start, end) touches the candidate. The obstacle at index
// skip is left out; -1 leaves none out, since i starts at 0 or above. The collider is written on a
// hit alone and receives the first hit in index order, not the nearest.
bool CReportEngine::CanMoveRect(const CTRect<double>& candidate, const ARRAY<CTRect<double>*>& obstacles,
                                long skip, long start, long end, CTRect<double>* collider) const {
  RequireStart(start);
  for (long i = start; i < LastIndex(end, obstacles.Length()); ++i) {
    if (i == skip) continue;
    const CTRect<double>& obstacle = *obstacles[static_cast<int32_t>(i)];
    if (!Touches(obstacle.Intersect(candidate))) continue;
    if (collider) *collider = obstacle;
    return false;
  }
  return true;
}

bool CReportEngine::CanMoveRect(CDC* dc, const CTRect<double>& candidate, const ARRAY<CGEVENT*>& events,
                                long skip, long start, long end, CTRect<double>* collider) const {
  RequireStart(start);
  // The tolerance is two device pixels turned into inches, so it shrinks as the resolution grows:
  // at 96 pixels to the inch it is about 0.02.
  const double gapX = ConvertPix::PixToInch(CPoint(2, 2), dc).x;
  for (long i = start; i < LastIndex(end, events.Length()); ++i) {
    if (i == skip) continue;
    const CGEVENT& event = *events[static_cast<int32_t>(i)];
    // A hidden event blocks nothing. The test takes the event's four parts separately, while the
    // collider handed back is the extent of those same four, not the single part that was hit.
    if (!event.IsVisible() ||
        !PartsCollide(event.GetNode(), event.GetText(), event.GetDocList(), RectOf(event.GetIcon()), candidate, gapX))
      continue;
    if (collider) *collider = PartsExtent(event.GetNode(), event.GetText(), event.GetDocList(), RectOf(event.GetIcon()));
    return false;
  }
  return true;
}

// Takes top, bottom, left, right, but the rectangle is built as left, top, right, bottom: (1, 2,
// 3, 5) becomes CTRect(3, 1, 5, 2). The integers are not converted from pixels.
bool CReportEngine::CanMoveRect(CDC* dc, int top, int bottom, int left, int right, const ARRAY<CGEVENT*>& events,
                                long skip, long start, long end, CTRect<double>* collider) const {
  return CanMoveRect(dc, CTRect<double>(left, top, right, bottom), events, skip, start, end, collider);
}

// Sizes the inserted entry, not the argument, and returns its index, or -1 when the insertion
// fails.
long CReportEngine::AttachAnnotation(CDC* dc, const CTPoint<double>& point, const CGAnnotation& annotation) {
  const int32_t index = m_Annotations.Insert(annotation);
  if (index < 0) return -1;
  CGAnnotation& added = m_Annotations[index];
  added.EnableLock(0);
  added.EnableSizing(BINDING_OBJ::kSizeAllEdges);
  // One inch wide at the point, as high as it was; the text then sets the size.
  CTRect<double> box(0, 0, 1.0, added.Height());
  box.OffsetRect(point.x, point.y);
  static_cast<BINDING_OBJ&>(added) = box;
  // The node needs the box before its inner text area is asked for.
  added.GetNode() = box;
  CTRect<double> area = added.GetNode().GetInnerTextArea();
  const CTRect<double> padding = added.GetNode().GetInnerTextPadding();
  added.GetText().PrepareRect(dc, &area, 0);
  area = added.GetText();
  // The padding's sides are thicknesses, not positions. With left at 2.0, 0.1 of padding on both
  // sides and text 0.8 wide, right becomes 3.0. Left and top stay at the dropped point, so the box
  // grows rightwards and downwards.
  added.right = padding.left + added.left + padding.right + area.Width();
  added.bottom = padding.top + added.top + padding.bottom + area.Height();
  added.GetNode() = static_cast<const CTRect<double>&>(added);
  return index;
}
