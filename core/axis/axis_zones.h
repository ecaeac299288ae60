// The label zones stacked across an axis: secondary rows, tic bands and the main row.
#pragma once

#include <array>
#include <cstdint>

#include "core/foundations/geometry.h"

// Depths of the label zones, inches, by text-zone index: 0 the upper (or left) secondary row, 1 the main
// row, 2 the lower secondary row, 3 the left column, 4 the right column.
using LabelDepths = std::array<double, 5>;

struct AxisZones {
  // Across a horizontal axis, top to bottom.
  CTRect<double> above{}, ticsAbove{}, main{}, ticsBelow{}, below{};
  // Across a vertical axis, left to right; main serves both orientations.
  CTRect<double> left{}, firstBand{}, secondBand{}, right{};
};

// A horizontal axis stacks its rows from the axis top, a vertical one its columns from the axis left.
// ticBand is the depth of a tic band; padding's sides are the main box's inner padding. Hidden tic bands
// and a hidden main row of a horizontal axis take no depth; a vertical axis always has both bands.
AxisZones LayOutZones(const CTRect<double>& axis, bool vertical, const LabelDepths& depths, double ticBand,
                      uint32_t visibleZones, const CTRect<double>& padding);
