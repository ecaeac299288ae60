// Where a chart object stands in time, taken before its chart's axis changes, and the positions that
// gives it on the changed axis.
#pragma once

#include "core/foundations/big_date_time.h"

// One edge (or the middle) of an object. Offsets are inches from the axis's ends; only the pair along
// the chart's time direction is filled (left and right for a horizontal axis, top and bottom for a
// vertical one).
struct SpanEdge {
  double fromLeft = 0;
  double fromRight = 0;
  double fromTop = 0;
  double fromBottom = 0;
  tagBIGDATETIME date;  // the date under the edge on the axis
};

// Start is the left (top) edge, end the right (bottom) edge.
struct ObjectTimeSpan {
  SpanEdge start;
  SpanEdge end;
  SpanEdge middle;
};

// Positions along the time direction (inches): at the edge's date, or keeping its distance from the
// axis end it was nearer to.
struct ObjectChartSpan {
  double startAtDate = 0;
  double middleAtDate = 0;
  double endAtDate = 0;
  double startNearEnd = 0;
  double middleNearEnd = 0;
  double endNearEnd = 0;
};
