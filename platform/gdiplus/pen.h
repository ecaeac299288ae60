// Gdiplus::Pen: colour or brush, width in world units, dashes, caps, joins and miter limit.
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Pen {
 public:
  explicit Pen(const Color& color, REAL width = 1.0f) : color_(color), width_(width) {}
  Pen* Clone() const { return new Pen(*this); }

  Status SetColor(const Color& c) { color_ = c; return Ok; }
  Status GetColor(Color* c) const { if (!c) return InvalidParameter; *c = color_; return Ok; }
  Status SetWidth(REAL w) { width_ = w; return Ok; }
  REAL GetWidth() const { return width_; }
  Status SetDashStyle(DashStyle s) { dash_ = s; return Ok; }
  DashStyle GetDashStyle() const { return dash_; }
  // Lengths in multiples of the pen's width.
  Status SetDashPattern(const REAL* lengths, INT count);
  Status SetLineCap(LineCap start, LineCap end, DashCap dash) { start_ = start; end_ = end; dashCap_ = dash; return Ok; }
  Status SetStartCap(LineCap c) { start_ = c; return Ok; }
  Status SetEndCap(LineCap c) { end_ = c; return Ok; }
  LineCap GetStartCap() const { return start_; }
  Status SetLineJoin(LineJoin j) { join_ = j; return Ok; }
  LineJoin GetLineJoin() const { return join_; }
  Status SetMiterLimit(REAL limit) { miter_ = limit; return Ok; }
  REAL GetMiterLimit() const { return miter_; }

  // Sets colour, width, dashes, cap (the start cap stands for both ends) and join on cr, whose user
  // space is world units; a width of less than one device pixel (0 included) is one device pixel.
  void Apply(cairo_t* cr) const;

 private:
  Color color_;
  REAL width_;
  DashStyle dash_ = DashStyleSolid;
  std::vector<REAL> pattern_;
  LineCap start_ = LineCapFlat, end_ = LineCapFlat;
  DashCap dashCap_ = DashCapFlat;
  LineJoin join_ = LineJoinMiter;
  REAL miter_ = 10.0f;
};

}  // namespace Gdiplus
