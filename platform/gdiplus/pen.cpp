// Pen state onto a cairo context.
#include "platform/gdiplus/pen.h"

#include <cmath>

namespace Gdiplus {

// Copies the lengths and switches the style to custom. The pattern survives a later SetDashStyle,
// so choosing DashStyleCustom again brings it back; a null or empty pattern changes nothing.
Status Pen::SetDashPattern(const REAL* lengths, INT count) {
  if (!lengths || count < 1) return InvalidParameter;
  pattern_.assign(lengths, lengths + count);
  dash_ = DashStyleCustom;
  return Ok;
}

void Pen::Apply(cairo_t* cr) const {
  cairo_set_source_rgba(cr, color_.GetR() / 255.0, color_.GetG() / 255.0, color_.GetB() / 255.0, color_.GetA() / 255.0);
  double width = width_;
  double wx = width, wy = 0;
  cairo_user_to_device_distance(cr, &wx, &wy);
  // The negated test also catches a NaN length. At a scale of 0.25, a width of 2 measures half a
  // pixel, so one device pixel is converted back and the width becomes 4.
  if (!(std::hypot(wx, wy) >= 1)) {  // never thinner than one device pixel, whatever the transform
    double dx = 1, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    width = std::hypot(dx, dy);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, start_ == LineCapRound ? CAIRO_LINE_CAP_ROUND
                         : start_ == LineCapSquare || start_ == LineCapTriangle ? CAIRO_LINE_CAP_SQUARE
                                                                                : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, join_ == LineJoinRound ? CAIRO_LINE_JOIN_ROUND
                          : join_ == LineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                   : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, miter_);
  std::vector<double> dashes;
  switch (dash_) {
    case DashStyleDash: dashes = {3, 1}; break;
    case DashStyleDot: dashes = {1, 1}; break;
    case DashStyleDashDot: dashes = {3, 1, 1, 1}; break;
    case DashStyleDashDotDot: dashes = {3, 1, 1, 1, 1, 1}; break;
    case DashStyleCustom: dashes.assign(pattern_.begin(), pattern_.end()); break;
    default: break;
  }
  // Uses the width after the one-pixel minimum, so dashes keep their proportions: {3, 1} at width
  // 4 is 12 on, 4 off. An empty list makes cairo draw solid, which also clears dashes an earlier
  // pen left on cr.
  for (double& d : dashes) d *= width;
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

}  // namespace Gdiplus
