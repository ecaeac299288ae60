// Graphics: page and world transforms over a device context's logical space, clipping and drawing.
#include "platform/gdiplus/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/gdi_constants.h"

namespace Gdiplus {

// Turns world-unit shapes, lines and pictures into cairo drawing on a borrowed device context or
// on a context created for an image. The shape helpers build a temporary path and hand it to
// FillPath or DrawPath. These two and DrawImage take the combined matrix from WorldToDevice, then
// bracket their cairo calls with Begin and End so that no state leaks into the context. The clip
// is kept in device pixels, apart from the transforms. A constructor that fails leaves no cairo
// context, which the drawing calls and the region form of SetClip test for.
Graphics::Graphics(HDC dc) {
  if (!gdi::ViewOf(dc, &cr_, &logical_)) {
    status_ = InvalidParameter;
    return;
  }
  dpiX_ = GetDeviceCaps(dc, LOGPIXELSX);
  dpiY_ = GetDeviceCaps(dc, LOGPIXELSY);
  bounds_ = {0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
}

Graphics::Graphics(Image* image) {
  if (!image || !image->Surface()) {
    status_ = InvalidParameter;
    return;
  }
  cr_ = cairo_create(image->Surface());
  // This context was created here, so the destructor must release it; one obtained from an HDC
  // stays with its device context.
  ownsContext_ = true;
  cairo_matrix_init_identity(&logical_);
  dpiX_ = image->GetHorizontalResolution();
  dpiY_ = image->GetVerticalResolution();
  unit_ = UnitPixel;
  bounds_ = {0, 0, LONG(image->GetWidth()), LONG(image->GetHeight())};
}

Graphics::~Graphics() {
  if (ownsContext_) {
    // Flushing completes pending drawing before the context goes, so that code reading the
    // surface's memory directly sees it.
    cairo_surface_flush(cairo_get_target(cr_));
    cairo_destroy(cr_);
  }
}

Status Graphics::SetPageUnit(Unit unit) {
  if (unit < UnitDisplay || unit > UnitMillimeter) return Done(InvalidParameter);
  unit_ = unit;
  return Done(Ok);
}

Status Graphics::SetPageScale(REAL scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) return Done(InvalidParameter);
  pageScale_ = scale;
  return Done(Ok);
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias) return Done(InvalidParameter);
  smoothing_ = mode;
  return Done(Ok);
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic) return Done(InvalidParameter);
  interpolation_ = mode;
  return Done(Ok);
}

Status Graphics::SetTransform(const Matrix* m) {
  if (!m) return Done(InvalidParameter);
  world_ = *m;
  return Done(Ok);
}

Status Graphics::GetTransform(Matrix* m) const {
  // The const getters return their status directly and leave the one kept for GetLastStatus
  // unchanged.
  if (!m) return InvalidParameter;
  *m = world_;
  return Ok;
}

Status Graphics::ResetTransform() { return Done(world_.Reset()); }
Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder o) { return Done(world_.Translate(dx, dy, o)); }
Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder o) { return Done(world_.Scale(sx, sy, o)); }
Status Graphics::RotateTransform(REAL degrees, MatrixOrder o) { return Done(world_.Rotate(degrees, o)); }

cairo_matrix_t Graphics::WorldToDevice() const {
  // Logical units per page unit, at the context's resolution.
  double fx = 1, fy = 1;
  switch (unit_) {
    case UnitPoint: fx = dpiX_ / 72; fy = dpiY_ / 72; break;
    case UnitInch: fx = dpiX_; fy = dpiY_; break;
    case UnitDocument: fx = dpiX_ / 300; fy = dpiY_ / 300; break;
    case UnitMillimeter: fx = dpiX_ / 25.4; fy = dpiY_ / 25.4; break;
    default: break;
  }
  cairo_matrix_t page, t, r;
  // The page scale multiplies the unit factor: UnitMillimeter at 254 dpi with a page scale of 2
  // gives 254 / 25.4 * 2 = 20 logical units per page unit.
  cairo_matrix_init_scale(&page, fx * pageScale_, fy * pageScale_);
  // cairo_matrix_multiply applies its second argument first and its third afterwards, so a point
  // goes through world, then page, then logical units. Swapping the operands would, for example,
  // leave world translations unscaled by the page unit.
  cairo_matrix_multiply(&t, &world_.Native(), &page);
  cairo_matrix_multiply(&r, &t, &logical_);
  return r;
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
  if (!cr_ || !region) return Done(InvalidParameter);
  // The region becomes pixels under the transform in force now. Later changes to the transform or
  // page unit do not move a clip that is already set.
  const gdi::Region shape = region->Pixels(WorldToDevice(), bounds_);
  if (mode == CombineModeReplace) {
    clip_ = shape;
    return Done(Ok);
  }
  // No clip means unlimited, but combining needs a finite region, so the target's pixel area
  // stands in for it. Excluding a shape from an unset clip thus gives the whole target minus that
  // shape.
  gdi::Region current = clip_ ? *clip_ : gdi::Region(bounds_);
  int gdiMode = RGN_AND;
  switch (mode) {
    case CombineModeUnion: gdiMode = RGN_OR; break;
    case CombineModeXor: gdiMode = RGN_XOR; break;
    case CombineModeExclude: gdiMode = RGN_DIFF; break;
    case CombineModeComplement: {
      gdi::Region complement = shape;
      // The operands are the reverse of Exclude's, so this case cannot share the common Combine
      // call below, which has the current clip first.
      complement.Combine(shape, current, RGN_DIFF);
      clip_ = complement;
      return Done(Ok);
    }
    default: break;
  }
  current.Combine(current, shape, gdiMode);
  clip_ = current;
  return Done(Ok);
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  if (!path) return Done(InvalidParameter);
  Region r(path);
  return SetClip(&r, mode);
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
  Region r(rect);
  return SetClip(&r, mode);
}

Status Graphics::ResetClip() {
  clip_.reset();
  return Done(Ok);
}

Status Graphics::GetClip(Region* region) const {
  if (!region) return InvalidParameter;
  if (!clip_) return region->MakeInfinite();
  // The stored pixels go back to world units through the transform of this moment, which may
  // differ from the one used when the clip was set.
  cairo_matrix_t inverse = WorldToDevice();
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return GenericError;
  *region = Region::FromPixels(*clip_, inverse);
  return Ok;
}

void Graphics::Begin() {
  cairo_save(cr_);
  // A clip that is set but empty adds no rectangles, and clipping to an empty path blocks all
  // drawing; an unset clip skips this step. cairo_clip intersects, so the context's own clip stays
  // in force.
  if (clip_) {
    cairo_new_path(cr_);
    for (const RECT& r : clip_->Rects()) cairo_rectangle(cr_, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr_);
  }
  cairo_new_path(cr_);
  cairo_set_antialias(cr_, Smooth() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void Graphics::End() { cairo_restore(cr_); }

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  if (!cr_ || !brush || !path) return Done(InvalidParameter);
  const cairo_matrix_t toDevice = WorldToDevice();
  cairo_matrix_t fromDevice = toDevice;
  if (cairo_matrix_invert(&fromDevice) != CAIRO_STATUS_SUCCESS) return Done(Ok);  // a flat transform paints nothing
  Begin();
  // The points are mapped to device pixels here and the context's matrix is left alone, because
  // rounding to whole pixels works only on device coordinates.
  path->Emit(cr_, toDevice, !Smooth());
  cairo_pattern_t* pattern = brush->Pattern();
  // A cairo pattern matrix maps from drawing space to pattern space. The path is in device pixels
  // and the brush in world units, so the inverse is needed.
  cairo_pattern_set_matrix(pattern, &fromDevice);
  cairo_set_source(cr_, pattern);
  // The context holds its own reference to the source, so the caller's can be dropped before the
  // fill.
  cairo_pattern_destroy(pattern);
  cairo_set_fill_rule(cr_, path->GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr_);
  End();
  return Done(Ok);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  if (!cr_ || !pen || !path) return Done(InvalidParameter);
  const cairo_matrix_t toDevice = WorldToDevice();
  cairo_matrix_t check = toDevice;
  // Besides painting nothing, a matrix without an inverse would put the cairo context into a
  // lasting error state if it reached cairo_transform.
  if (cairo_matrix_invert(&check) != CAIRO_STATUS_SUCCESS) return Done(Ok);
  Begin();
  // A line of an odd number of device pixels is centred on the pixels of its coordinates, as GDI draws
  // it (and GDI+, whose pixels are centred on whole coordinates): a one-pixel line at y = 5 covers row 5.
  double wx = pen->GetWidth(), wy = 0;
  cairo_matrix_transform_distance(&toDevice, &wx, &wy);
  // The device width is measured along the world x axis, rounded and held to at least 1. A pen of
  // width 2 under a scale of 1.5 gives 3, which is odd and takes the half-pixel shift; width 0
  // counts as 1.
  const long deviceWidth = std::max(1L, std::lround(std::hypot(wx, wy)));
  // This must come before cairo_transform so that the shift is half a device pixel and not half a
  // world unit.
  if (deviceWidth % 2 == 1) cairo_translate(cr_, 0.5, 0.5);
  cairo_transform(cr_, &toDevice);  // widths and dashes in world units
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // The context already carries the world transform, so the path goes out unmapped; passing
  // toDevice here would apply it twice.
  path->Emit(cr_, identity);
  pen->Apply(cr_);
  cairo_stroke(cr_);
  End();
  return Done(Ok);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
  GraphicsPath p;
  p.AddRectangle(rect);
  return FillPath(brush, &p);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) {
  GraphicsPath p;
  p.AddRectangle(rect);
  return DrawPath(pen, &p);
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) {
  GraphicsPath p;
  // AddEllipse fails when the width or height is zero or negative, whereas AddRectangle accepts
  // any rectangle.
  if (p.AddEllipse(rect) != Ok) return Done(InvalidParameter);
  return FillPath(brush, &p);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) {
  GraphicsPath p;
  if (p.AddEllipse(rect) != Ok) return Done(InvalidParameter);
  return DrawPath(pen, &p);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count) {
  GraphicsPath p;
  if (p.AddPolygon(points, count) != Ok) return Done(InvalidParameter);
  return FillPath(brush, &p);
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  GraphicsPath p;
  p.AddLine(x1, y1, x2, y2);
  return DrawPath(pen, &p);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
  GraphicsPath p;
  // AddLines accepts a single point, so the minimum of two for a drawn line is enforced here.
  if (count < 2 || p.AddLines(points, count) != Ok) return Done(InvalidParameter);
  return DrawPath(pen, &p);
}

Status Graphics::DrawImage(Image* image, const RectF& dest) {
  if (!cr_ || !image || !image->Surface() || dest.Width == 0 || dest.Height == 0) return Done(InvalidParameter);
  const cairo_matrix_t toDevice = WorldToDevice();
  Begin();
  cairo_transform(cr_, &toDevice);
  cairo_translate(cr_, dest.X, dest.Y);
  // After this scale one unit is one picture pixel: a 50-pixel-wide picture drawn 100 wide gets a
  // factor of 2. A zero destination size was refused above because it would make the matrix
  // singular; a negative one mirrors the picture.
  cairo_scale(cr_, dest.Width / image->GetWidth(), dest.Height / image->GetHeight());
  cairo_set_source_surface(cr_, image->Surface(), 0, 0);
  const bool nearest = interpolation_ == InterpolationModeNearestNeighbor;
  const bool best = interpolation_ == InterpolationModeHighQuality || interpolation_ == InterpolationModeHighQualityBicubic ||
                    interpolation_ == InterpolationModeHighQualityBilinear;
  cairo_pattern_set_filter(cairo_get_source(cr_), nearest ? CAIRO_FILTER_NEAREST : best ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
  // Padding repeats the edge pixels, so filtering at the border does not blend in transparency
  // from outside the picture.
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr_, 0, 0, image->GetWidth(), image->GetHeight());
  cairo_fill(cr_);
  End();
  return Done(Ok);
}

}  // namespace Gdiplus
