// gdi::Region: a set of whole device pixels kept as rectangles, with GDI's set operations and result codes.
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/win/types.h"

namespace gdi {

class Region {
 public:
  Region();  // empty
  explicit Region(const RECT& r);  // the pixels left <= x < right, top <= y < bottom; an inverted rectangle is empty
  Region(const Region& other);
  Region& operator=(const Region& other);
  ~Region();

  // The pixels whose centres lie inside the polygon, by the fill mode (ALTERNATE or WINDING). Rows are
  // rasterised only within +/- 2^20 of the origin, which bounds the work for any input.
  static Region FromPolygon(const POINT* points, int count, int fillMode);

  // The set operations of RGN_AND ... RGN_COPY; answers the type of the result.
  int Combine(const Region& a, const Region& b, int mode);
  void Offset(int dx, int dy);

  bool IsEmpty() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Type() const;
  // The smallest rectangle holding every pixel; all zeros when empty.
  RECT Box() const;
  bool Contains(int x, int y) const;
  bool Equals(const Region& other) const;
  std::vector<RECT> Rects() const;

  const cairo_region_t* Native() const { return region_; }

 private:
  cairo_region_t* region_;
};

}  // namespace gdi
