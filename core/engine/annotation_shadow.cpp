// The shadow of an annotation's frame.
#include "core/engine/annotation.h"
#include "core/styles/shadow.h"

void CShadow::Draw(CDC* dc, CGAnnotation& annotation, const CTRect<double>& rect, const CTRect<double>& area) const {
  if (!annotation.IsBackVisible()) return;
  // The node may still lie over an earlier rectangle, and the shadow is drawn from the node.
  annotation.UpdateNode();
  Draw(dc, annotation.GetNode(), rect, area, 0);
}
