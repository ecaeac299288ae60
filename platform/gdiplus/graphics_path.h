// Gdiplus::GraphicsPath: figures of lines and Bezier curves in world units, with GDI+'s point types.
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/gdiplus/matrix.h"

namespace Gdiplus {

class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode mode = FillModeAlternate) : fill_(mode) {}
  GraphicsPath* Clone() const { return new GraphicsPath(*this); }

  // A new figure starts with the next shape; lines and curves added to an open figure connect to its
  // last point, as in GDI+.
  Status StartFigure();
  Status CloseFigure();
  Status CloseAllFigures();
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLine(const PointF& a, const PointF& b) { return AddLine(a.X, a.Y, b.X, b.Y); }
  Status AddLines(const PointF* points, INT count);
  Status AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status AddBeziers(const PointF* points, INT count);  // 1 + 3n points
  // Angles in degrees clockwise from the x axis, of the ellipse inscribed in the rectangle.
  Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddArc(REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep) { return AddArc(RectF(x, y, w, h), start, sweep); }
  Status AddRectangle(const RectF& rect);  // a closed figure of its own
  Status AddEllipse(const RectF& rect);
  Status AddPolygon(const PointF* points, INT count);
  // connect joins the first figure of other to this path's open figure.
  Status AddPath(const GraphicsPath* other, BOOL connect);
  Status Transform(const Matrix* matrix);
  // Replaces the curves by lines no farther than flatness from them (after the matrix, when given).
  Status Flatten(const Matrix* matrix = nullptr, REAL flatness = 0.25f);
  Status Reset();

  INT GetPointCount() const { return static_cast<INT>(points_.size()); }
  Status GetPathPoints(PointF* points, INT count) const;
  Status GetPathTypes(BYTE* types, INT count) const;
  Status GetLastPoint(PointF* point) const;
  Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr) const;
  FillMode GetFillMode() const { return fill_; }
  Status SetFillMode(FillMode mode) { fill_ = mode; return Ok; }

  // Appends the path to cr's current path, each point through toDevice (and then cr's matrix).
  void Emit(cairo_t* cr, const cairo_matrix_t& toDevice, bool roundToPixels = false) const;
  // The figures as closed polygons of flattened points through toDevice.
  std::vector<std::vector<PointF>> Polygons(const cairo_matrix_t& toDevice) const;

 private:
  void LineOrStart(const PointF& p);
  std::vector<PointF> points_;
  std::vector<BYTE> types_;
  bool newFigure_ = true;
  FillMode fill_;
};

}  // namespace Gdiplus
