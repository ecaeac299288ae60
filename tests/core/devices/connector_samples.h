// Connectors dressed for the tests: pens, colours and a standard arrowhead, and the builds they share.
#pragma once

#include <optional>

#include "core/devices/connector.h"
#include "core/styles/connector_shape.h"
#include "core/styles/pen_style.h"

namespace connector_samples {

inline constexpr double kPoint = 1.0 / 72;

// Solid pens of one point each, a blue edge around a yellow core; the library must be started.
inline void Dress(CConnector& connector, CConnectorShape::STD_SHAPE shape = CConnectorShape::STD_SHAPE_FILLED,
                  double outerWidth = kPoint, double innerWidth = kPoint) {
  const CPenStyle outer(0, outerWidth), inner(0, innerWidth);
  const COLORREF outerColor = RGB(0, 0, 255), innerColor = RGB(255, 200, 0);
  connector.SetOuterPenStyle(&outer);
  connector.SetInnerPenStyle(&inner);
  connector.SetOuterPenColor(&outerColor);
  connector.SetInnerPenColor(&innerColor);
  connector.SetShape(CConnectorShape::FromSTD_SHAPE(shape));
}

// A flag above a horizontal axis whose event spans x 1 to 3, the tips at y 3, the axis from 0 to 10.
inline void BuildWide(CConnector& connector) {
  connector.SetAbove(true);
  connector.Build({1.5, 0.5}, {1, 3}, {3, 3}, 0, 10, 0.5, true);
}
// The same flag over a span narrower than the arrowhead.
inline void BuildNarrow(CConnector& connector) {
  connector.SetAbove(true);
  connector.Build({1.5, 0.5}, {2, 3}, {2.05, 3}, 0, 10, 0.5, true);
}
// A narrow span past the axis's right end: the stub alone.
inline void BuildClippedNarrow(CConnector& connector) {
  connector.SetAbove(true);
  connector.Build({1.5, 0.5}, {10.02, 3}, {10.05, 3}, 0, 10, 0.5, true);
}

// Both absent, or both present at exactly the same place.
inline bool SamePoint(const std::optional<CTPoint<double>>& a, const std::optional<CTPoint<double>>& b) {
  return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
}

}  // namespace connector_samples
