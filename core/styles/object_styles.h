// The concrete styles of events, annotations, pictures, the legend, titles, footers and the background.
#pragma once

#include "core/styles/object_style_family.h"
#include "core/styles/property_sets.h"

// The axis style (type 4) and the connector style (type 9) have files of their own: axis_style.h and
// connector_style.h.

// Each style draws a sample object of its kind as its preview (style_previews.cpp).
#define VZ_STYLE_PREVIEW void Draw(CDC* dc, const CRect& box, const CRect& clip) const override;

// The map fill of the flag style is the head box's fill, of the event style the box's fill.
VZ_OBJECT_STYLE(CGFlagEventStyle, CFlagEventPropertySet, 0, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGEventStyle, CBarEventPropertySet, 1, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGAnnotationStyle, CAnnotationPropertySet, 2, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGImageStyle, CImagePropertySet, 3, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGLegendStyle, CGLegendPropertySet, 5, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGTitleStyle, CAnnotationPropertySet, 6, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGFooterStyle, CAnnotationPropertySet, 7, VZ_STYLE_PREVIEW)
VZ_OBJECT_STYLE(CGBackgroundStyle, CBackgroundPropertySet, 8, VZ_STYLE_PREVIEW)

#undef VZ_STYLE_PREVIEW
