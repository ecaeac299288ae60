// CGAnnotation: construction, assignment, style and the user's resizing of a text box on a chart.
#include "core/engine/annotation.h"

#include <algorithm>

#include "core/styles/object_styles.h"

namespace {

// The smallest side the user can drag an annotation to, in inches.
constexpr double kSmallestSide = 0.2;

}  // namespace

CGAnnotation::CGAnnotation(bool textFlag, unsigned short journalType)
    : CChartObject(CO_ANNOTATION), cKCXobject(journalType, true), m_Text(textFlag, true) {
  Clear();
}

// The shadow properties and the rectangle part start from their defaults here and get their values
// from the assignment in the body.
CGAnnotation::CGAnnotation(const CGAnnotation& other)
    : CGAnnotationProperties(), CChartObject(other), BINDING_OBJ(), cKCXobject(other.getType(), true),
      m_Text(other.m_Text), m_Node(other.m_Node, KcxTypes::KCX_CDeviceNode) {
  *this = other;
}

CGAnnotation::~CGAnnotation() { Clear(); }

CGAnnotation& CGAnnotation::operator=(const CGAnnotation& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(static_cast<const BINDING_OBJ&>(other));
  cKCXobject::operator=(other);
  m_Node = other.m_Node;
  m_Text = other.m_Text;
  CGAnnotationProperties::operator=(other);
  return *this;
}

CGAnnotation& CGAnnotation::operator=(const CTRect<double>& rect) {
  SetRectOnly(rect);
  UpdateVisibleText();
  return *this;
}

CGAnnotation& CGAnnotation::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

CGAnnotation& CGAnnotation::operator=(const CGAnnotationProperties& properties) {
  CGAnnotationProperties::operator=(properties);
  return *this;
}

// The shadow is not reset here; it stays until a style or another set of properties is assigned.
void CGAnnotation::Clear() {
  BINDING_OBJ::operator=(BINDING_OBJ());
  m_Text.Clear();
  m_Node.Clear();
}

// The rectangle part is left alone, so taking a look never moves or resizes the box.
void CGAnnotation::TakeLook(const CAnnotationPropertySet& look) {
  CGAnnotationProperties::operator=(look.m_Annotation);
  m_Node = look.m_Node;
  m_Text = look.m_Text;
}

void CGAnnotation::SetStyle(const CGBaseObjectStyle* style) {
  if (const CGAnnotationStyle* annotation = CGAnnotationStyle::FromStyle(style)) TakeLook(annotation->Get());
}

// The style is allocated at each call and not kept here, so the caller has to free it.
CGBaseObjectStyle* CGAnnotation::GetStyle() const { return new CGAnnotationStyle(CAnnotationPropertySet(*this)); }

bool CGAnnotation::PreProcessDeltaSize(CTPoint<double>& delta) {
  // Width 1.0 with a delta of -0.9 would leave 0.1, so the delta becomes 0.2 - 1.0 = -0.8. A side
  // already below the limit grows to it even with a delta of 0.
  delta.x = std::max(Width() + delta.x, kSmallestSide) - Width();
  delta.y = std::max(Height() + delta.y, kSmallestSide) - Height();
  return true;
}

bool CGAnnotation::IsBackVisible() const {
  // A foreground picture alone does not count, so Draw asks for it separately. Wrapping, the
  // calculated size and the shadow all rest on this answer.
  return m_Node.GetNodeType() && (m_Node.GetFill() || m_Node.GetFgColor() || m_Node.GetFgStyle());
}
