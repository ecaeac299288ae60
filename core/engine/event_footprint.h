// EventFootprint: a placed event's node, caption, attachment row and event icon copied out of it, and the
// collision rule of the placement tests over those four rectangles. An arrangement tests each placed
// event many times as others fall past it: copies side by side cost those tests far less than reaching
// into the events, which lie apart in memory.
#pragma once

#include "core/foundations/geometry.h"

class CGEVENT;

struct EventFootprint {
  explicit EventFootprint(const CGEVENT& event);

  // Whether candidate runs into the event: a met caption, attachment row or icon stops it, a met node
  // only by an overlap at least gapX wide; an invisible event stops nothing.
  bool Collides(const CTRect<double>& candidate, double gapX) const;
  CTRect<double> node, text, docs, icon;
  CTRect<double> whole;  // the four joined: the offender a placement test reports
  bool visible;
};

// The collision rule on an event's four rectangles wherever they are kept.
bool PartsCollide(const CTRect<double>& node, const CTRect<double>& text, const CTRect<double>& docs,
                  const CTRect<double>& icon, const CTRect<double>& candidate, double gapX);
CTRect<double> PartsExtent(const CTRect<double>& node, const CTRect<double>& text, const CTRect<double>& docs,
                           const CTRect<double>& icon);
