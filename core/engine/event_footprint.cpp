// The placement tests' collision rule on an event's four rectangles, and the copy of them it reads.
#include "core/engine/event_footprint.h"

#include "core/engine/time_line_event.h"

namespace {

// Contact over a length, not a point: a shared edge counts, a shared corner does not.
bool TouchesAlong(const CTRect<double>& overlap) { return overlap.left < overlap.right || overlap.top < overlap.bottom; }

// Whether the two rectangles meet at all, a shared corner included; Intersect answers the all-zero
// rectangle for a miss, which cannot be told from a real overlap at the origin.
bool FootprintRectsMeet(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

}  // namespace

bool PartsCollide(const CTRect<double>& node, const CTRect<double>& text, const CTRect<double>& docs,
                  const CTRect<double>& icon, const CTRect<double>& candidate, double gapX) {
  const CTRect<double> n = node.Intersect(candidate);
  const CTRect<double> t = text.Intersect(candidate);
  if (!t.EqualRect(&n) && t.Width() != 0) return true;
  // A met node decides alone, by the width of the overlap (whose top always lies within the candidate):
  // a bar grazed over less than the gap leaves room.
  if (FootprintRectsMeet(node, candidate)) return n.Width() >= gapX;
  return TouchesAlong(t) || TouchesAlong(docs.Intersect(candidate)) || TouchesAlong(icon.Intersect(candidate));
}

CTRect<double> PartsExtent(const CTRect<double>& node, const CTRect<double>& text, const CTRect<double>& docs,
                           const CTRect<double>& icon) {
  CTRect<double> extent;
  extent.UnionRect(&node, &text);
  extent.UnionRect(&extent, &docs);
  extent.UnionRect(&extent, &icon);
  return extent;
}

EventFootprint::EventFootprint(const CGEVENT& event)
    : node(event.GetNode()),
      text(event.GetText()),
      docs(event.GetDocList()),
      icon(static_cast<const CTRect<double>&>(event.GetIcon())),
      whole(PartsExtent(node, text, docs, icon)),
      visible(event.IsVisible()) {}

bool EventFootprint::Collides(const CTRect<double>& candidate, double gapX) const {
  return visible && PartsCollide(node, text, docs, icon, candidate, gapX);
}
