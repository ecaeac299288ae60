// Gdiplus::Region: infinite, or shapes (paths, rectangles) combined in order; turned into device pixels
// when a graphics object uses it.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/region.h"
#include "platform/gdiplus/graphics_path.h"

namespace Gdiplus {

class Graphics;

class Region {
 public:
  Region();  // infinite
  explicit Region(const RectF& rect);
  explicit Region(const GraphicsPath* path);
  Region* Clone() const { return new Region(*this); }

  Status MakeInfinite();
  Status MakeEmpty();
  Status Intersect(const Region* other);
  Status Intersect(const RectF& rect);
  Status Intersect(const GraphicsPath* path);
  Status Union(const Region* other);
  Status Exclude(const Region* other);
  Status Xor(const Region* other);
  BOOL IsInfinite(const Graphics* g) const;
  BOOL IsEmpty(const Graphics* g) const;
  // A GDI region of the device pixels this region covers through the graphics' transforms; the caller
  // deletes it. Null for an infinite region, as GDI+ gives.
  HRGN GetHRGN(const Graphics* g) const;

  // The device pixels through toDevice, clipped to bounds (which stands for "infinite").
  gdi::Region Pixels(const cairo_matrix_t& toDevice, const RECT& bounds) const;
  static Region FromPixels(const gdi::Region& pixels, const cairo_matrix_t& deviceToWorld);

 private:
  struct Step {
    CombineMode mode;
    bool infinite;
    std::shared_ptr<GraphicsPath> path;  // null with infinite false: empty
  };
  Status Combine(const Region* other, CombineMode mode);
  std::vector<Step> steps_;
};

}  // namespace Gdiplus
