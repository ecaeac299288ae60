// ObstacleSweep: the earlier events an event can still meet as it only falls, taken in as its lowest
// edge passes their tops and let go once its highest edge has passed their bottoms.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/foundations/geometry.h"

class ObstacleSweep {
 public:
  struct Obstacle {
    long position;
    CTRect<double> extent;  // every part of the event, edges included
  };

  // The obstacles in any order; those wholly above where the event starts may be left out.
  explicit ObstacleSweep(std::vector<Obstacle> obstacles) : m_Waiting(std::move(obstacles)) {
    std::sort(m_Waiting.begin(), m_Waiting.end(),
              [](const Obstacle& a, const Obstacle& b) { return a.extent.top > b.extent.top; });
  }

  // Moves the sweep to the event's span from top to bottom; neither may rise above a span before.
  void FallTo(double top, double bottom) {
    while (!m_Waiting.empty() && m_Waiting.back().extent.top <= bottom) {
      m_Active.push_back(m_Waiting.back());
      m_Waiting.pop_back();
    }
    std::erase_if(m_Active, [top](const Obstacle& o) { return o.extent.bottom < top; });
  }

  // The lowest position whose extent meets rect, which lies within the span; -1 when there is none.
  // stops tells whether the obstacle at a met position really stops rect.
  template <class Stops>
  long FirstMeeting(const CTRect<double>& rect, Stops stops) const {
    long first = -1;
    for (const Obstacle& o : m_Active) {
      if (first >= 0 && o.position > first) continue;
      const CTRect<double>& e = o.extent;
      if (e.left <= rect.right && rect.left <= e.right && e.top <= rect.bottom && rect.top <= e.bottom &&
          stops(o.position))
        first = o.position;
    }
    return first;
  }

 private:
  std::vector<Obstacle> m_Waiting;  // lowest top first from the back
  std::vector<Obstacle> m_Active;
};
