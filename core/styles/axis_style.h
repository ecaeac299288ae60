// CDeviceAxisStyle: the style of a time axis, type code 4, over a CAxisPropertySet.
#pragma once

#include "core/styles/object_style_family.h"
#include "core/styles/property_sets.h"

// The fills are the label box's fill as a list of one; no map fills. Complete when the label box has
// its fill, outline colour, outline pen and kind, both label fonts and both label colours are set, and
// each kind of tic mark that is visible has its colour and pen. Shadows and borders are never needed.
VZ_OBJECT_STYLE(CDeviceAxisStyle, CAxisPropertySet, 4)
