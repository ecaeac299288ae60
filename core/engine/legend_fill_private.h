// The plain filled rectangles a legend draws: swatches, cap columns and its body.
#pragma once

#include "core/foundations/geometry.h"

class CDC;
class CFillStyle;

// Fills box (inches) with fill as a rectangle without outline; origin (inches) is the visible part of
// the chart, its top-left at the context's origin.
void DrawLegendFill(CDC* dc, const CFillStyle& fill, const CTRect<double>& box, const CTRect<double>& origin);
