// The look of an annotation, a title or a footer taken as a property set.
#include "core/engine/annotation.h"
#include "core/styles/property_sets.h"

CAnnotationPropertySet::CAnnotationPropertySet(const CGAnnotation& annotation) { *this = annotation; }

CAnnotationPropertySet& CAnnotationPropertySet::operator=(const CGAnnotation& annotation) {
  m_Text = annotation.GetText();
  m_Node = annotation.GetNode();
  m_Annotation = annotation;
  return *this;
}
