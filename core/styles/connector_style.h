// CConnectorStyle: the style of a connector, type code 9, over a CConnectorPropertySet.
#pragma once

#include "core/styles/connector_property_set.h"
#include "core/styles/object_style_family.h"

// No fills and no map fills. Complete when all five properties are set. The preview (drawn with the
// connector, connector_style_preview.cpp) is a sample connector across the box.
VZ_OBJECT_STYLE(CConnectorStyle, CConnectorPropertySet, 9, void Draw(CDC* dc, const CRect& box, const CRect& clip) const override;)
