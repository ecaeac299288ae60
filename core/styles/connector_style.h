// CConnectorStyle: the style of a connector, type code 9, over a CConnectorPropertySet.
#pragma once

#include "core/styles/connector_property_set.h"
#include "core/styles/object_style_family.h"

// No fills and no map fills. Complete when all five properties are set.
VZ_OBJECT_STYLE(CConnectorStyle, CConnectorPropertySet, 9)
