// Brush patterns.
#include "platform/gdiplus/brush.h"

#include <algorithm>

namespace Gdiplus {

namespace {
// Builds the cairo patterns that brushes paint with. Each Pattern call makes a new pattern from
// the brush's present colours and geometry, so later changes to the brush do not reach a pattern
// already made, and whoever asked for it must destroy it. Colour bytes are scaled to cairo's 0 to
// 1 range with straight alpha.
void AddStop(cairo_pattern_t* p, double offset, const Color& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}
void CornerColor(cairo_pattern_t* p, unsigned corner, const Color& c) {
  cairo_mesh_pattern_set_corner_color_rgba(p, corner, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0,
                                           c.GetA() / 255.0);
}
}  // namespace

cairo_pattern_t* SolidBrush::Pattern() const {
  return cairo_pattern_create_rgba(color_.GetR() / 255.0, color_.GetG() / 255.0, color_.GetB() / 255.0,
                                   color_.GetA() / 255.0);
}

LinearGradientBrush::LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2)
    : p1_(p1), p2_(p2), c1_(c1), c2_(c2) {}

LinearGradientBrush::LinearGradientBrush(const RectF& r, const Color& c1, const Color& c2, LinearGradientMode mode)
    : c1_(c1), c2_(c2) {
  // The mode only chooses the two ends of the gradient line. For a rectangle at (10, 20) of 100 x
  // 50, the forward diagonal runs from (10, 20) to (110, 70) and the backward one from (110, 20)
  // to (10, 70).
  switch (mode) {
    case LinearGradientModeVertical: p1_ = {r.X, r.Y}; p2_ = {r.X, r.GetBottom()}; break;
    case LinearGradientModeForwardDiagonal: p1_ = {r.X, r.Y}; p2_ = {r.GetRight(), r.GetBottom()}; break;
    case LinearGradientModeBackwardDiagonal: p1_ = {r.GetRight(), r.Y}; p2_ = {r.X, r.GetBottom()}; break;
    default: p1_ = {r.X, r.Y}; p2_ = {r.GetRight(), r.Y}; break;
  }
}

// colors must have room for two entries.
Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  if (!colors) return InvalidParameter;
  colors[0] = c1_;
  colors[1] = c2_;
  return Ok;
}

cairo_pattern_t* LinearGradientBrush::Pattern() const {
  cairo_pattern_t* p = cairo_pattern_create_linear(p1_.X, p1_.Y, p2_.X, p2_.Y);
  AddStop(p, 0, c1_);
  AddStop(p, 1, c2_);
  // Beyond its ends the gradient holds the end colours, starts again or runs back. On a line from
  // 0 to 100, position 130 takes the colour of 30 when repeated and of 70 when reflected.
  cairo_pattern_set_extend(p, wrap_ == WrapModeClamp ? CAIRO_EXTEND_PAD
                              : wrap_ == WrapModeTile ? CAIRO_EXTEND_REPEAT
                                                      : CAIRO_EXTEND_REFLECT);
  return p;
}

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) {
  // The boundary then stays empty, and Pattern answers a mesh without patches, which paints
  // nothing.
  if (!path) return;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (const auto& polygon : path->Polygons(identity)) boundary_.insert(boundary_.end(), polygon.begin(), polygon.end());
  double x = 0, y = 0;
  for (const PointF& p : boundary_) {
    x += p.X;
    y += p.Y;
  }
  // The default centre is the mean of the boundary points, not of the area, so closely spaced
  // points pull it towards them.
  if (!boundary_.empty()) centre_ = {REAL(x / boundary_.size()), REAL(y / boundary_.size())};
  surround_.assign(1, Color(255, 255, 255, 255));
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, INT* count) {
  // At least one colour is required because Pattern reuses the last one for the points that have
  // none.
  if (!colors || !count || *count < 1 || *count > GetPointCount()) return InvalidParameter;
  surround_.assign(colors, colors + *count);
  return Ok;
}

cairo_pattern_t* PathGradientBrush::Pattern() const {
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  const size_t n = boundary_.size();
  // With two colours on four points, point 0 gets the first and points 1, 2 and 3 the second.
  auto surround = [&](size_t i) { return surround_[std::min(i, surround_.size() - 1)]; };
  // Scales a boundary point towards the centre: with centre 50 and focusX_ 0.2, x 100 moves to 60.
  // At scale 0 it lands on the centre.
  auto focus = [&](const PointF& p) {
    return PointF(centre_.X + (p.X - centre_.X) * focusX_, centre_.Y + (p.Y - centre_.Y) * focusY_);
  };
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last point to the first, closing the ring.
    const PointF a = boundary_[i], b = boundary_[(i + 1) % n], fa = focus(a), fb = focus(b);
    cairo_mesh_pattern_begin_patch(mesh);
    // Cairo numbers the corners in the order they are drawn, so the colours below must follow it:
    // inner a, outer a, outer b, inner b. Without a focus both inner corners meet at the centre
    // and the patch is a triangle.
    cairo_mesh_pattern_move_to(mesh, fa.X, fa.Y);
    cairo_mesh_pattern_line_to(mesh, a.X, a.Y);
    cairo_mesh_pattern_line_to(mesh, b.X, b.Y);
    cairo_mesh_pattern_line_to(mesh, fb.X, fb.Y);
    CornerColor(mesh, 0, centreColor_);
    CornerColor(mesh, 1, surround(i));
    CornerColor(mesh, 2, surround((i + 1) % n));
    CornerColor(mesh, 3, centreColor_);
    cairo_mesh_pattern_end_patch(mesh);
    if (focusX_ != 0 || focusY_ != 0) {  // the focus itself is the centre colour
      cairo_mesh_pattern_begin_patch(mesh);
      cairo_mesh_pattern_move_to(mesh, centre_.X, centre_.Y);
      cairo_mesh_pattern_line_to(mesh, fa.X, fa.Y);
      cairo_mesh_pattern_line_to(mesh, fb.X, fb.Y);
      // Three corners are enough, as cairo closes the patch back to the centre itself.
      for (unsigned c = 0; c < 3; ++c) CornerColor(mesh, c, centreColor_);
      cairo_mesh_pattern_end_patch(mesh);
    }
  }
  return mesh;
}

}  // namespace Gdiplus
