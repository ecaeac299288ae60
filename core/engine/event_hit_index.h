// EventHitIndex: a chart's events in its drawing order kept by where they lay when it was built, so
// that a click or the pointer's hover looks only at the events near it instead of at every event. The
// places only narrow the look: each event near it is tested as it is now, shown or not, so the answer
// is exactly what a look at every event from the topmost down gives, as long as no event has moved
// since. Its owner builds it afresh after any change of the chart's places.
#pragma once

#include <vector>

#include "core/engine/time_line_interval_index.h"
#include "core/foundations/geometry.h"

class CGEVENT;
class CReportEngine;

class EventHitIndex {
 public:
  explicit EventHitIndex(const CReportEngine& chart);

  // Whether the index was built over this chart's drawing order as long as it is now, and the chart has
  // noted no change of its objects' places since.
  bool Covers(const CReportEngine& chart) const;
  // The positions of the chart's shown bar events whose hit bounds meet band, topmost (last drawn) first;
  // the chart's events are all bar events.
  void BarEventsMeeting(const CReportEngine& chart, const CTRect<double>& band, std::vector<long>& positions) const;
  // The topmost shown event of the chart whose own rectangle holds the point, or -1.
  long EventAt(const CReportEngine& chart, const CTPoint<double>& point) const;

 private:
  // The places of one kind, each event's built on the first question that needs them.
  struct Places {
    bool built = false;
    // Cells an inch square: an event meets few of them, so that building the index after a change costs
    // little more than one look at every event, while a click still looks at a few dozen events.
    PlacedExtentIndex grid{1.0};
    std::vector<long> unplaceable;  // positions with a place the grid cannot hold (not finite)

    void Add(long position, const CTRect<double>& extent);
    // The positions whose places may meet rect, highest first; every position when rect is not finite
    // or reversed across.
    void Candidates(long count, const CTRect<double>& rect, std::vector<long>& positions) const;
  };

  const CReportEngine* m_pChart;
  unsigned long m_nPlacementChanges;  // the chart's when built
  long m_nEvents;
  mutable Places m_BarBounds;  // the bar events' hit bounds
  mutable Places m_Rects;      // every event's own rectangle
};

// A bar event's caption, node, attachment row and icon together. A part without area is left out: an
// event without attachments keeps that row at (0, 0), and joining it would make the event reach the
// chart's corner. All zero when no part has area.
CTRect<double> EventHitBounds(const CGEVENT& event);
