// Gdiplus::Graphics: drawing paths, shapes and pictures on a device context or a bitmap.
#pragma once

#include <optional>

#include <cairo.h>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/region.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/region.h"

namespace Gdiplus {

// On a device context, world units start as the context's logical units: a shape at the same logical
// coordinates as a GDI shape covers the same pixels (without antialiasing, points are rounded to
// device pixels as GDI rounds them). The page unit scales from there by the context's resolution
// (UnitDocument is 1/300 inch of LOGPIXELSX/Y) and the page scale. Drawing is clipped by the
// context's own clip region and by this object's clip.
class Graphics {
 public:
  explicit Graphics(HDC dc);
  explicit Graphics(Image* image);  // world units are the picture's pixels
  static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }
  static Graphics* FromImage(Image* image) { return new Graphics(image); }
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Status GetLastStatus() const { return status_; }

  Status SetPageUnit(Unit unit);
  Unit GetPageUnit() const { return unit_; }
  Status SetPageScale(REAL scale);
  REAL GetPageScale() const { return pageScale_; }
  REAL GetDpiX() const { return REAL(dpiX_); }
  REAL GetDpiY() const { return REAL(dpiY_); }
  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const { return smoothing_; }
  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const { return interpolation_; }

  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status ResetTransform();
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL degrees, MatrixOrder order = MatrixOrderPrepend);

  Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
  Status IntersectClip(const RectF& rect) { return SetClip(rect, CombineModeIntersect); }
  Status IntersectClip(const Region* region) { return SetClip(region, CombineModeIntersect); }
  Status ExcludeClip(const Region* region) { return SetClip(region, CombineModeExclude); }
  Status ResetClip();
  // The clip in world units: infinite when none is set.
  Status GetClip(Region* region) const;

  Status FillPath(const Brush* brush, const GraphicsPath* path);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return FillRectangle(brush, RectF(x, y, w, h)); }
  Status DrawRectangle(const Pen* pen, const RectF& rect);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h) { return DrawRectangle(pen, RectF(x, y, w, h)); }
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return FillEllipse(brush, RectF(x, y, w, h)); }
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status FillPolygon(const Brush* brush, const PointF* points, INT count);
  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* pen, const PointF& a, const PointF& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }
  Status DrawLines(const Pen* pen, const PointF* points, INT count);
  Status DrawImage(Image* image, const RectF& dest);
  Status DrawImage(Image* image, REAL x, REAL y, REAL w, REAL h) { return DrawImage(image, RectF(x, y, w, h)); }
  Status DrawImage(Image* image, const Rect& dest) {
    return DrawImage(image, RectF(REAL(dest.X), REAL(dest.Y), REAL(dest.Width), REAL(dest.Height)));
  }

  // World units to device pixels of the target, and the target's pixel area.
  cairo_matrix_t WorldToDevice() const;
  RECT DeviceBounds() const { return bounds_; }

 private:
  Status Done(Status s) { return status_ = s; }
  bool Smooth() const { return smoothing_ == SmoothingModeAntiAlias || smoothing_ == SmoothingModeHighQuality; }
  void Begin();  // saves the context and puts the clip and antialiasing into effect
  void End();

  cairo_t* cr_ = nullptr;
  bool ownsContext_ = false;
  cairo_matrix_t logical_;  // the context's logical units to device pixels
  double dpiX_ = 96, dpiY_ = 96;
  RECT bounds_{0, 0, 0, 0};
  Unit unit_ = UnitDisplay;
  REAL pageScale_ = 1;
  Matrix world_;
  SmoothingMode smoothing_ = SmoothingModeDefault;
  InterpolationMode interpolation_ = InterpolationModeDefault;
  std::optional<gdi::Region> clip_;  // device pixels
  Status status_ = Ok;
};

}  // namespace Gdiplus
