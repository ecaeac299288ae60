// Regions as ordered combinations of shapes, rasterised on demand.
#include "platform/gdiplus/region.h"

#include <cmath>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/region_calls.h"
#include "platform/gdiplus/graphics.h"

namespace Gdiplus {

namespace {

// Records a region as a list of steps and turns it into device pixels only when asked. The list
// opens with a replacing step, and Combine appends to it. Pixels replays the steps in order,
// rasterising their paths figure by figure with rounded corners; winding figures are united, while
// alternate ones are XORed, so a square inside another leaves a hole. FromPixels goes the other
// way, making a path out of pixel rectangles.
gdi::Region PathPixels(const GraphicsPath& path, const cairo_matrix_t& toDevice) {
  gdi::Region out;
  const int mode = path.GetFillMode() == FillModeWinding ? WINDING : ALTERNATE;
  for (const auto& polygon : path.Polygons(toDevice)) {
    std::vector<POINT> points;
    for (const PointF& p : polygon) points.push_back({LONG(std::lround(p.X)), LONG(std::lround(p.Y))});
    const gdi::Region figure = gdi::Region::FromPolygon(points.data(), int(points.size()), mode);
    out.Combine(out, figure, mode == WINDING ? RGN_OR : RGN_XOR);
  }
  return out;
}

int GdiMode(CombineMode m) {
  switch (m) {
    case CombineModeIntersect: return RGN_AND;
    case CombineModeUnion: return RGN_OR;
    case CombineModeXor: return RGN_XOR;
    case CombineModeExclude: return RGN_DIFF;
    default: return RGN_COPY;
  }
}

}  // namespace

Region::Region() { MakeInfinite(); }

Region::Region(const RectF& rect) {
  auto path = std::make_shared<GraphicsPath>();
  path->AddRectangle(rect);
  steps_.push_back({CombineModeReplace, false, path});
}

Region::Region(const GraphicsPath* path) {
  // Copies the caller's path, so later changes to it do not reach the region. A null path gives
  // the empty region.
  steps_.push_back({CombineModeReplace, false, path ? std::make_shared<GraphicsPath>(*path) : nullptr});
}

Status Region::MakeInfinite() {
  // Leaves exactly one step, which is what IsInfinite looks for.
  steps_.assign(1, {CombineModeReplace, true, nullptr});
  return Ok;
}

Status Region::MakeEmpty() {
  steps_.assign(1, {CombineModeReplace, false, nullptr});
  return Ok;
}

Status Region::Combine(const Region* other, CombineMode mode) {
  if (!other) return InvalidParameter;
  for (size_t i = 0; i < other->steps_.size(); ++i) {
    Step s = other->steps_[i];
    // The opening step of other says replace, which would discard everything gathered here, so it
    // takes the requested mode instead.
    if (i == 0) s.mode = mode;
    else if (other->steps_.size() > 1) return NotImplemented;  // nested combinations are not needed
    steps_.push_back(s);
  }
  return Ok;
}

Status Region::Intersect(const Region* other) { return Combine(other, CombineModeIntersect); }
Status Region::Intersect(const RectF& rect) { Region r(rect); return Combine(&r, CombineModeIntersect); }
// A null path makes r empty, so the result is an empty region and Ok, whereas a null Region is
// refused with InvalidParameter.
Status Region::Intersect(const GraphicsPath* path) { Region r(path); return Combine(&r, CombineModeIntersect); }
Status Region::Union(const Region* other) { return Combine(other, CombineModeUnion); }
Status Region::Exclude(const Region* other) { return Combine(other, CombineModeExclude); }
Status Region::Xor(const Region* other) { return Combine(other, CombineModeXor); }

gdi::Region Region::Pixels(const cairo_matrix_t& toDevice, const RECT& bounds) const {
  gdi::Region out;
  for (const Step& s : steps_) {
    // Infinite becomes bounds, so excluding a shape from an infinite region leaves bounds minus
    // that shape.
    const gdi::Region shape = s.infinite ? gdi::Region(bounds) : s.path ? PathPixels(*s.path, toDevice) : gdi::Region();
    if (s.mode == CombineModeReplace) out = shape;
    else out.Combine(out, shape, GdiMode(s.mode));
  }
  // Shapes are rasterised unclipped, so the trimming to bounds comes last.
  out.Combine(out, gdi::Region(bounds), RGN_AND);
  return out;
}

Region Region::FromPixels(const gdi::Region& pixels, const cairo_matrix_t& deviceToWorld) {
  Region r;
  auto path = std::make_shared<GraphicsPath>(FillModeWinding);
  for (const RECT& px : pixels.Rects()) {
    // Right and bottom are exclusive, so they already are the outer edges: a rectangle from 2 to 5
    // is three pixels wide.
    PointF corners[] = {{REAL(px.left), REAL(px.top)}, {REAL(px.right), REAL(px.top)},
                        {REAL(px.right), REAL(px.bottom)}, {REAL(px.left), REAL(px.bottom)}};
    Matrix m;
    m.SetNative(deviceToWorld);
    m.TransformPoints(corners, 4);
    path->AddPolygon(corners, 4);
  }
  // Replaces the infinite step r was constructed with. With no pixel rectangles the path has no
  // figures, and the region is empty rather than infinite.
  r.steps_.assign(1, {CombineModeReplace, false, path});
  return r;
}

BOOL Region::IsInfinite(const Graphics*) const { return steps_.size() == 1 && steps_[0].infinite; }

BOOL Region::IsEmpty(const Graphics* g) const {
  if (!g) return FALSE;
  // Emptiness is judged in device pixels: a shape wholly outside the device bounds counts as
  // empty.
  return Pixels(g->WorldToDevice(), g->DeviceBounds()).IsEmpty();
}

HRGN Region::GetHRGN(const Graphics* g) const {
  if (!g || IsInfinite(g)) return nullptr;
  return gdi::CreateRegionObject(Pixels(g->WorldToDevice(), g->DeviceBounds()));
}

}  // namespace Gdiplus
