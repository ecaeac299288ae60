// Region set operations and polygon rasterisation on cairo's pixel regions.
#include "platform/gdi/region.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdi/gdi_constants.h"

namespace gdi {

namespace {

constexpr double kRasterLimit = 1 << 20;

struct Edge {
  double x0, y0, x1, y1;
  int direction;  // +1 downwards, -1 upwards
};

// The spans of one row of pixels: the crossings of the row's centre line with the edges, read by the
// fill mode. `vertical` answers whether every crossing edge is vertical, so that rows below it give the
// same spans until an edge starts or ends.
void RowSpans(const std::vector<Edge>& edges, double centre, int fillMode,
              std::vector<std::pair<double, int>>& crossings, std::vector<std::pair<int, int>>& spans, bool& vertical) {
  crossings.clear();
  spans.clear();
  vertical = true;
  for (const Edge& e : edges) {
    if (centre < e.y0 || centre >= e.y1) continue;
    vertical = vertical && e.x0 == e.x1;
    crossings.emplace_back(e.x0 + (centre - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction);
  }
  std::sort(crossings.begin(), crossings.end());
  int winding = 0;
  for (size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += fillMode == WINDING ? crossings[i].second : 1;
    const bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
    if (!inside) continue;
    // Pixel x is inside when its centre x + 0.5 lies in [a, b).
    const double a = std::clamp(crossings[i].first, -kRasterLimit, kRasterLimit);
    const double b = std::clamp(crossings[i + 1].first, -kRasterLimit, kRasterLimit);
    const int x0 = static_cast<int>(std::ceil(a - 0.5)), x1 = static_cast<int>(std::ceil(b - 0.5));
    if (x1 > x0) spans.emplace_back(x0, x1);
  }
}

}  // namespace

Region::Region() : region_(cairo_region_create()) {}

Region::Region(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) {
    region_ = cairo_region_create();
    return;
  }
  cairo_rectangle_int_t rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
  region_ = cairo_region_create_rectangle(&rect);
}

Region::Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}

Region& Region::operator=(const Region& other) {
  if (this == &other) return *this;
  cairo_region_t* copy = cairo_region_copy(other.region_);
  cairo_region_destroy(region_);
  region_ = copy;
  return *this;
}

Region::~Region() { cairo_region_destroy(region_); }


Region Region::FromPolygon(const POINT* points, int count, int fillMode) {
  Region result;
  if (!points || count < 3) return result;
  std::vector<Edge> edges;
  std::vector<double> corners;  // the rows where an edge starts or ends
  double top = kRasterLimit, bottom = -kRasterLimit;
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    edges.push_back(a.y < b.y ? Edge{double(a.x), double(a.y), double(b.x), double(b.y), 1}
                              : Edge{double(b.x), double(b.y), double(a.x), double(a.y), -1});
    corners.push_back(double(a.y));
    corners.push_back(double(b.y));
    top = std::min(top, std::min<double>(a.y, b.y));
    bottom = std::max(bottom, std::max<double>(a.y, b.y));
  }
  if (edges.empty()) return result;
  std::sort(corners.begin(), corners.end());
  const int firstRow = static_cast<int>(std::max(top, -kRasterLimit));
  const int endRow = static_cast<int>(std::min(bottom, kRasterLimit));
  // Rows with the spans of the row above extend its rectangles, and a band that vertical edges alone
  // cross is one step: a rectangle costs four rectangles' work, not one per row. The region is made
  // from the whole list at once, as adding rectangles one by one costs the region's size each time.
  std::vector<cairo_rectangle_int_t> rects;
  std::vector<std::pair<double, int>> crossings;
  std::vector<std::pair<int, int>> spans, open;
  size_t openFirst = 0;  // the open band's first rectangle in rects
  int openRow = firstRow;
  auto close = [&](int row) {
    for (size_t i = openFirst; i < rects.size(); ++i) rects[i].height = row - openRow;
  };
  for (int y = firstRow; y < endRow;) {
    const double centre = y + 0.5;
    bool vertical = false;
    RowSpans(edges, centre, fillMode, crossings, spans, vertical);
    int next = y + 1;
    if (vertical) {
      const auto change = std::upper_bound(corners.begin(), corners.end(), centre);
      next = change == corners.end() ? endRow : static_cast<int>(std::min<double>(*change, endRow));
      next = std::max(next, y + 1);
    }
    if (spans != open) {
      close(y);
      openFirst = rects.size();
      openRow = y;
      for (const auto& [x0, x1] : spans) rects.push_back({x0, y, x1 - x0, 1});
      open.swap(spans);
    }
    y = next;
  }
  close(endRow);
  cairo_region_destroy(result.region_);
  result.region_ = cairo_region_create_rectangles(rects.data(), static_cast<int>(rects.size()));
  return result;
}

int Region::Combine(const Region& a, const Region& b, int mode) {
  cairo_region_t* out = cairo_region_copy(a.region_);
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  switch (mode) {
    case RGN_AND: status = cairo_region_intersect(out, b.region_); break;
    case RGN_OR: status = cairo_region_union(out, b.region_); break;
    case RGN_XOR: status = cairo_region_xor(out, b.region_); break;
    case RGN_DIFF: status = cairo_region_subtract(out, b.region_); break;
    case RGN_COPY: break;
    default: status = CAIRO_STATUS_INVALID_INDEX; break;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_region_destroy(out);
    return ERROR;
  }
  cairo_region_destroy(region_);
  region_ = out;
  return Type();
}

void Region::Offset(int dx, int dy) { cairo_region_translate(region_, dx, dy); }

bool Region::IsEmpty() const { return cairo_region_is_empty(region_); }

int Region::Type() const {
  const int n = cairo_region_num_rectangles(region_);
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT Region::Box() const {
  if (IsEmpty()) return {0, 0, 0, 0};
  cairo_rectangle_int_t r;
  cairo_region_get_extents(region_, &r);
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

bool Region::Contains(int x, int y) const { return cairo_region_contains_point(region_, x, y); }

bool Region::Equals(const Region& other) const { return cairo_region_equal(region_, other.region_); }

std::vector<RECT> Region::Rects() const {
  const int n = cairo_region_num_rectangles(region_);
  std::vector<RECT> rects;
  rects.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region_, i, &r);
    rects.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  return rects;
}

}  // namespace gdi
