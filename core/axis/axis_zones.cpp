// The label zones stacked across an axis: secondary rows, tic bands and the main row.
#include "core/axis/axis_zones.h"

namespace {

// Zone bits as the axis names them.
constexpr uint32_t kTicsAbove = 2, kMain = 4, kTicsBelow = 8;

// A depth of 0 gives a row whose bottom is its top, so the row after it starts at the same place.
CTRect<double> Row(const CTRect<double>& axis, double top, double depth) {
  return CTRect<double>(axis.left, top, axis.right, top + depth);
}

CTRect<double> Column(const CTRect<double>& axis, double left, double depth) {
  return CTRect<double>(left, axis.top, left + depth, axis.bottom);
}

}  // namespace

AxisZones LayOutZones(const CTRect<double>& axis, bool vertical, const LabelDepths& depths, double ticBand,
                      uint32_t visibleZones, const CTRect<double>& padding) {
  // The rectangles of the other orientation stay as AxisZones initialises them.
  AxisZones zones;
  if (vertical) {
    // Each column starts at the right edge of the one before, so the order counts. With axis.left
    // 1, depths[3] 0.5 and ticBand 0.1, the main column starts at 1.6.
    zones.left = Column(axis, axis.left, depths[3]);
    zones.firstBand = Column(axis, zones.left.right, ticBand);
    zones.main = Column(axis, zones.firstBand.right, depths[1] + padding.left + padding.right);
    zones.secondBand = Column(axis, zones.main.right, ticBand);
    zones.right = Column(axis, zones.secondBand.right, depths[4]);
    return zones;
  }
  const auto shown = [visibleZones](uint32_t zone) { return (visibleZones & zone) != 0; };
  // The secondary rows ignore visibleZones: a hidden one takes no room only when its depth is 0.
  zones.above = Row(axis, axis.top, depths[0]);
  zones.ticsAbove = Row(axis, zones.above.bottom, shown(kTicsAbove) ? ticBand : 0);
  zones.main = Row(axis, zones.ticsAbove.bottom, shown(kMain) ? depths[1] + padding.top + padding.bottom : 0);
  zones.ticsBelow = Row(axis, zones.main.bottom, shown(kTicsBelow) ? ticBand : 0);
  zones.below = Row(axis, zones.ticsBelow.bottom, depths[2]);
  return zones;
}
