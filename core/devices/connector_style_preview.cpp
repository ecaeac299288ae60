// CConnectorStyle: the preview, a sample connector of the style from the box's top-left corner to a
// single arrow at its bottom-right corner.
#include <limits>

#include "core/devices/connector.h"
#include "core/devices/convert_pix.h"
#include "core/styles/connector_style.h"

void CConnectorStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  CConnector connector;
  connector.SetStyle(this);
  const CTRect<double> inches = ConvertPix::PixToInch(box, nullptr);
  connector.SetAbove(true);
  const CTPoint<double> from(0.125, 0.125), tip(inches.Width() - 0.125, inches.Height() - 0.125);
  constexpr double kUnbounded = std::numeric_limits<double>::max();
  connector.Build(from, tip, tip, -kUnbounded, kUnbounded, 0.2, false);
  CRect visible = clip;
  connector.Draw(dc, &visible, &visible);
}
