// The flag-event property set built from the flag event it describes.
#include "core/engine/graphic_event_flag.h"
#include "core/styles/property_sets.h"

CFlagEventPropertySet::CFlagEventPropertySet(const CGFlagEvent& flag)
    : m_FlagEvent(static_cast<const CGFlagEventProperties&>(flag)),
      m_HeadNode(static_cast<const CDeviceNodePropertiesEx&>(flag.Head().m_Node)),
      m_BodyNode(static_cast<const CDeviceNodePropertiesEx&>(flag.Body().m_Node)),
      m_HeadText(static_cast<const CDeviceTextProperties&>(flag.Head().m_Text)),
      m_BodyText(static_cast<const CDeviceTextProperties&>(flag.Body().m_Text)) {}
