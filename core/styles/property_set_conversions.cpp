// Overlaying a flag event's look on a bar event's set and a bar event's look on a flag event's set.
#include "core/styles/property_sets.h"

CBarEventPropertySet& CBarEventPropertySet::operator=(const CFlagEventPropertySet& flag) {
  m_Node = flag.m_HeadNode;
  m_Text = flag.m_HeadText;
  m_Event.SetShadowID(flag.m_FlagEvent.ShadowID());
  m_Text.SetFont(flag.m_BodyText.GetFont());
  return *this;
}

CFlagEventPropertySet& CFlagEventPropertySet::operator=(const CBarEventPropertySet& bar) {
  m_HeadNode = bar.m_Node;
  m_HeadText = bar.m_Text;
  m_FlagEvent.SetShadowID(bar.m_Event.ShadowID());
  m_BodyText.SetFont(bar.m_Text.GetFont());
  const NODE_TYPE* barType = bar.m_Node.GetNodeType();
  const CFlagEventShape shape = CFlagEventShape::FromShape(barType ? *barType : NODE_RECTANGLE);
  m_FlagEvent.SetShape(&shape);
  m_HeadNode.StoreNodeType(shape.m_HeadType);
  m_BodyNode.StoreNodeType(shape.m_BodyType);
  return *this;
}
