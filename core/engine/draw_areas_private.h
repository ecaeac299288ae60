// The index ranges and inch areas the charts' drawing layers share.
#pragma once

#include <algorithm>

#include "core/devices/convert_pix.h"
#include "core/foundations/geometry.h"
#include "platform/win/rect.h"

class CDC;

namespace chart_drawing {

// The indices first .. end - 1 of a list of that length that a (first, last) range names; a range
// reaching past either end of the list is cut to the list.
struct IndexRange {
  long first;
  long end;
};

inline IndexRange RangeOf(long length, long first, long last) {
  const long from = std::max(first, 0L);
  const long end = last == -1 ? length : std::min(last + 1, length);
  return {from, std::max(from, end)};
}

// The paint and the visible area in inches, as the shadows and the legend take them.
struct InchAreas {
  InchAreas(CDC* dc, const CRect* paint, const CRect* view)
      : paint(ConvertPix::PixToInch(*paint, dc)), view(ConvertPix::PixToInch(*view, dc)) {}
  CTRect<double> paint;
  CTRect<double> view;
};

}  // namespace chart_drawing
