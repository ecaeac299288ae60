// CDeviceAxisStyle: the style of a time axis, type code 4, over a CAxisPropertySet.
#pragma once

#include "core/styles/object_style_family.h"
#include "core/styles/property_sets.h"

// The fills are the label box's fill as a list of one; no map fills. Complete when the label box has
// its fill, outline colour, outline pen and kind, both label fonts and both label colours are set, and
// each kind of tic mark that is visible has its colour and pen. Shadows and borders are never needed.
// The preview is a year of today's dates on an axis of this look, with 10-point labels and its shadow,
// inside box less a sixteenth of an inch (device_axis_style_preview.cpp, beside the axis it draws).
VZ_OBJECT_STYLE(CDeviceAxisStyle, CAxisPropertySet, 4, void Draw(CDC* dc, const CRect& box, const CRect& clip) const override;)
