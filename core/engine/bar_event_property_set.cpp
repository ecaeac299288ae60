// The bar-event property set built from the time-line event it describes.
#include "core/engine/time_line_event.h"
#include "core/styles/property_sets.h"

CBarEventPropertySet::CBarEventPropertySet(const CGEVENT& event)
    : m_Event(static_cast<const CGEventProperties&>(event)),
      m_Text(static_cast<const CDeviceTextProperties&>(event.GetText())),
      m_Node(static_cast<const CDeviceNodePropertiesEx&>(event.GetNode())) {}
