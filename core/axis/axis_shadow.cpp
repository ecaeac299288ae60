// CShadow: the shadow of a time axis's label box.
#include "core/axis/device_axis.h"
#include "core/styles/shadow.h"

// The label box is first put on the axis's main zone, laid out afresh, so the shadow follows the axis
// wherever it was moved since it was last drawn.
void CShadow::Draw(CDC* dc, CDeviceAxis& axis, const CTRect<double>& rect, const CTRect<double>& area) const {
  axis.UpdateNode(true);
  Draw(dc, axis.GetLabelNode(), rect, area, 0);
}
