// Gdiplus brushes: solid, linear gradient (with tiling) and path gradient (centre and surround colours).
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/gdiplus/graphics_path.h"

namespace Gdiplus {

class Brush {
 public:
  virtual ~Brush() = default;
  virtual Brush* Clone() const = 0;
  // A new cairo pattern in world units (the caller destroys it).
  virtual cairo_pattern_t* Pattern() const = 0;
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color) : color_(color) {}
  Brush* Clone() const override { return new SolidBrush(*this); }
  Status GetColor(Color* c) const { if (!c) return InvalidParameter; *c = color_; return Ok; }
  Status SetColor(const Color& c) { color_ = c; return Ok; }
  cairo_pattern_t* Pattern() const override;

 private:
  Color color_;
};

// The first colour at point1, the second at point2; beyond them the gradient repeats (WrapModeTile, the
// default), mirrors (the flip modes) or holds its end colours (WrapModeClamp).
class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
  Brush* Clone() const override { return new LinearGradientBrush(*this); }
  Status SetWrapMode(WrapMode mode) { wrap_ = mode; return Ok; }
  WrapMode GetWrapMode() const { return wrap_; }
  Status GetLinearColors(Color* colors) const;
  cairo_pattern_t* Pattern() const override;

 private:
  PointF p1_, p2_;
  Color c1_, c2_;
  WrapMode wrap_ = WrapModeTile;
};

// Colours blend from the centre colour at the centre point (and inside the focus, the boundary scaled
// about the centre by the focus scales) to the surround colours at the path's points. Drawn as a cairo
// mesh of one patch per boundary edge: an approximation of GDI+'s blending, exact at the centre and
// on the boundary.
class PathGradientBrush : public Brush {
 public:
  explicit PathGradientBrush(const GraphicsPath* path);
  Brush* Clone() const override { return new PathGradientBrush(*this); }
  Status SetCenterColor(const Color& c) { centreColor_ = c; return Ok; }
  Status GetCenterColor(Color* c) const { if (!c) return InvalidParameter; *c = centreColor_; return Ok; }
  Status SetCenterPoint(const PointF& p) { centre_ = p; return Ok; }
  Status GetCenterPoint(PointF* p) const { if (!p) return InvalidParameter; *p = centre_; return Ok; }
  // count is in and out: at most the number of boundary points is taken; the last colour repeats.
  Status SetSurroundColors(const Color* colors, INT* count);
  Status SetFocusScales(REAL x, REAL y) { focusX_ = x; focusY_ = y; return Ok; }
  INT GetPointCount() const { return static_cast<INT>(boundary_.size()); }
  cairo_pattern_t* Pattern() const override;

 private:
  std::vector<PointF> boundary_;
  std::vector<Color> surround_;
  Color centreColor_{255, 255, 255, 255};
  PointF centre_;
  REAL focusX_ = 0, focusY_ = 0;
};

}  // namespace Gdiplus
