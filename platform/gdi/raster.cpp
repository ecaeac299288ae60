// Pixel-exact pens, brush sources and rectangle fills in device pixels.
#include "platform/gdi/raster_private.h"

#include <algorithm>
#include <cstdlib>

namespace gdi {

namespace {

// Cosmetic dash patterns in pixels, on then off.
struct Dashes {
  int count;
  int lengths[6];
};
// Any style without a pattern gets a count of 0, which StrokeOnePixel takes as a line without
// gaps.
Dashes DashesOf(UINT style) {
  switch (style) {
    case PS_DASH: return {2, {18, 6}};
    case PS_DOT: return {2, {3, 3}};
    case PS_DASHDOT: return {4, {9, 6, 3, 6}};
    case PS_DASHDOTDOT: return {6, {9, 3, 3, 3, 3, 3}};
    default: return {0, {}};
  }
}

// Collects pixels into runs along a line's major axis, one path for drawn pixels, one for gaps.
class PixelRuns {
 public:
  explicit PixelRuns(bool horizontal) : horizontal_(horizontal) {}
  void Add(int x, int y, bool on) {
    // A pixel joins the run only if it has the same state and comes directly after it in the
    // positive direction. A line drawn leftwards or upwards therefore produces one-pixel runs.
    if (length_ > 0 && on == on_ && (horizontal_ ? (y == y0_ && x == x0_ + length_) : (x == x0_ && y == y0_ + length_))) {
      ++length_;
      return;
    }
    Flush();
    x0_ = x;
    y0_ = y;
    on_ = on;
    length_ = 1;
  }
  // Must be called after the last Add, or the final run is lost. Resetting length_ makes a
  // repeated call do nothing.
  void Flush() {
    if (length_ == 0) return;
    RECT r = horizontal_ ? RECT{x0_, y0_, x0_ + length_, y0_ + 1} : RECT{x0_, y0_, x0_ + 1, y0_ + length_};
    (on_ ? on : off).push_back(r);
    length_ = 0;
  }
  std::vector<RECT> on, off;

 private:
  bool horizontal_;
  int x0_ = 0, y0_ = 0, length_ = 0;
  bool on_ = true;
};

void FillRects(cairo_t* cr, const std::vector<RECT>& rects) {
  if (rects.empty()) return;
  cairo_new_path(cr);
  for (const RECT& r : rects) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
}

// Walks each segment with Bresenham's integer steps, one pixel per step on the longer axis, and
// paints only after all segments are collected. It needs at least one point, since points.size() -
// 1 would wrap on an empty list; StrokeFigure ensures two.
void StrokeOnePixel(gdi_device* d, const DevicePen& pen, const std::vector<POINT>& points, bool closed) {
  const Dashes dashes = DashesOf(pen.style);
  // The dash position is kept outside the segment loop, so the pattern continues round corners
  // instead of restarting.
  int dashIndex = 0, dashLeft = dashes.count ? dashes.lengths[0] : 0;
  std::vector<RECT> on, off;
  const size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t s = 0; s < segments; ++s) {
    const POINT a = points[s], b = points[(s + 1) % points.size()];
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    const int steps = std::max(dx, dy);
    PixelRuns runs(dx >= dy);
    // From (0,0) to (4,2) the error starts at 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
    int x = a.x, y = a.y, error = (dx >= dy ? dx : dy) / 2;
    for (int i = 0; i < steps; ++i) {  // the end point belongs to the next segment, or to nobody
      bool drawn = true;
      if (dashes.count) {
        drawn = dashIndex % 2 == 0;
        if (--dashLeft == 0) {
          dashIndex = (dashIndex + 1) % dashes.count;
          dashLeft = dashes.lengths[dashIndex];
        }
      }
      runs.Add(x, y, drawn);
      if (dx >= dy) {
        x += sx;
        error -= dy;
        if (error < 0) { y += sy; error += dx; }
      } else {
        y += sy;
        error -= dx;
        if (error < 0) { x += sx; error += dy; }
      }
    }
    runs.Flush();
    on.insert(on.end(), runs.on.begin(), runs.on.end());
    off.insert(off.end(), runs.off.begin(), runs.off.end());
  }
  // Gaps are painted before the drawn pixels, so the pen colour wins where segments cross.
  if (d->state.bkMode == OPAQUE && !off.empty()) {
    SetColor(d->cr, d->state.bkColor);
    FillRects(d->cr, off);
  }
  SetColor(d->cr, pen.color);
  FillRects(d->cr, on);
}

}  // namespace

// With no pen or a PS_NULL one the result keeps visible false, and StrokeFigure then draws
// nothing.
DevicePen RealizePen(const gdi_device* d) {
  DevicePen pen;
  const auto* p = d->state.pen.as<gdi_pen>();
  if (!p || (p->pen.lopnStyle & PS_STYLE_MASK) == PS_NULL) return pen;
  pen.visible = true;
  pen.style = p->pen.lopnStyle & PS_STYLE_MASK;
  pen.color = p->pen.lopnColor & 0xFFFFFF;
  // Width 0 means one pixel under any mapping. Other widths are scaled but never fall below 1, so
  // a thin pen does not vanish.
  pen.width = p->pen.lopnWidth.x == 0 ? 1 : std::max(1, d->state.map.WidthToDevice(p->pen.lopnWidth.x));
  // Dash patterns belong to one-pixel pens; a wider dashed pen draws solid.
  if (pen.width > 1 && pen.style != PS_INSIDEFRAME) pen.style = PS_SOLID;
  return pen;
}

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

bool SetBrushSource(gdi_device* d, const gdi_brush* brush) {
  if (!brush) return false;
  const LOGBRUSH& b = brush->brush;
  if (b.lbStyle == BS_SOLID) {
    SetColor(d->cr, b.lbColor);
    return true;
  }
  if (b.lbStyle != BS_HATCHED) return false;
  // An 8 x 8 tile: the hatch lines in the brush colour over the background colour (OPAQUE) or nothing.
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* t = cairo_create(tile);
  if (d->state.bkMode == OPAQUE) {
    SetColor(t, d->state.bkColor);
    cairo_paint(t);
  }
  SetColor(t, b.lbColor);
  const int hatch = static_cast<int>(b.lbHatch);
  // HS_FDIAGONAL covers (0,0), (1,1) and on to (7,7), and HS_BDIAGONAL mirrors it. The crossed
  // styles meet both conditions of their pair.
  for (int i = 0; i < 8; ++i) {
    if (hatch == HS_HORIZONTAL || hatch == HS_CROSS) cairo_rectangle(t, i, 7, 1, 1);
    if (hatch == HS_VERTICAL || hatch == HS_CROSS) cairo_rectangle(t, 7, i, 1, 1);
    if (hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS) cairo_rectangle(t, i, i, 1, 1);
    if (hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS) cairo_rectangle(t, 7 - i, i, 1, 1);
  }
  cairo_fill(t);
  cairo_destroy(t);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The pattern keeps its own reference to the tile, so this one can go.
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t m;
  // A pattern matrix maps user space to the tile, hence the minus signs: with brushOrg.x at 3,
  // device x 3 reads tile column 0.
  cairo_matrix_init_translate(&m, -d->state.brushOrg.x, -d->state.brushOrg.y);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(d->cr, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

void FillPixels(cairo_t* cr, const RECT& r) {
  // Cairo would still fill a rectangle of negative width or height, so inverted ones must stop
  // here.
  if (r.right <= r.left || r.bottom <= r.top) return;
  cairo_new_path(cr);
  cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cr);
}

void StrokeFigure(gdi_device* d, const DevicePen& pen, const std::vector<POINT>& points, bool closed,
                  bool squareCorners) {
  if (!pen.visible || points.size() < 2) return;
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  if (pen.width == 1) {
    StrokeOnePixel(d, pen, points, closed);
    return;
  }
  // Width 3 at x = 10 is centred on 10.5 and covers 9 to 12; width 2 is centred on 10 and covers 9
  // to 11.
  const double centre = pen.width % 2 ? 0.5 : 0.0;
  cairo_new_path(d->cr);
  for (const POINT& p : points) cairo_line_to(d->cr, p.x + centre, p.y + centre);
  if (closed) cairo_close_path(d->cr);
  cairo_set_line_width(d->cr, pen.width);
  cairo_set_line_cap(d->cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(d->cr, squareCorners ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
  SetColor(d->cr, pen.color);
  cairo_stroke(d->cr);
}

// The corners are sorted after mapping, as a mapping may flip an axis: device y values 0 and -10
// come back as top -10 and bottom 0.
RECT ToDeviceRect(const gdi_device* d, int left, int top, int right, int bottom) {
  const POINT a = d->state.map.ToDevice({left, top}), b = d->state.map.ToDevice({right, bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace gdi
