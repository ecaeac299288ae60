// Lines, shapes and fills through the device's pen and brush.
#include "platform/gdi/dc_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/raster_private.h"

using gdi::AsDevice;

namespace {

// count must not be negative, as it sizes the vector; callers pass 2 or have already refused
// counts below 2.
std::vector<POINT> ToDevice(const gdi_device* d, const POINT* points, int count) {
  std::vector<POINT> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = d->state.map.ToDevice(points[i]);
  return out;
}

// Fills the current path with the selected brush, without antialiasing.
void FillPathWithBrush(gdi_device* d, cairo_fill_rule_t rule) {
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  // No brush source means there is nothing to paint. The path is dropped by hand because
  // cairo_fill, which would have consumed it, is not reached; otherwise it would join the next
  // figure.
  if (!gdi::SetBrushSource(d, d->state.brush.as<gdi_brush>())) {
    cairo_new_path(d->cr);
    return;
  }
  cairo_set_fill_rule(d->cr, rule);
  cairo_fill(d->cr);
}

// A rounded rectangle path (an ellipse when the corners take the whole box) in device units.
void RoundedPath(cairo_t* cr, double l, double t, double r, double b, double cw, double ch) {
  // cw and ch are the full width and height of the corner ellipse, so they may at most equal the
  // box. A corner of 50 in a box 30 wide becomes 30, and the two arcs then meet in the middle.
  cw = std::min(cw, r - l);
  ch = std::min(ch, b - t);
  cairo_new_path(cr);
  if (cw <= 0 || ch <= 0) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    return;
  }
  const double rx = cw / 2, ry = ch / 2;
  auto corner = [&](double cx, double cy, double from) {
    // The arc is a unit circle stretched to rx by ry. Restoring the matrix keeps the path points
    // already made but undoes the scaling, so a later stroke has the same width all round.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
    cairo_restore(cr);
  };
  // The corners run clockwise from the top right, because cairo_arc joins each arc to the previous
  // point with a straight line; those lines are the sides. With y pointing down, -M_PI / 2 is the
  // top of the circle and 0 its right side.
  corner(r - rx, t + ry, -M_PI / 2);
  corner(r - rx, b - ry, 0);
  corner(l + rx, b - ry, M_PI / 2);
  corner(l + rx, t + ry, M_PI);
  cairo_close_path(cr);
}

// Shapes drawn in a box: the brush inside the pen's centre line, then the pen along it.
BOOL BoxShape(HDC dc, int left, int top, int right, int bottom, double cornerW, double cornerH) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  const RECT box = gdi::ToDeviceRect(d, left, top, right, bottom);
  const gdi::DevicePen pen = gdi::RealizePen(d);
  // A box without a pixel draws nothing but still counts as success.
  if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
  // The stroke can reach outside the box, so the area given to the raster operation is wider. A
  // pen of 5 runs half a pixel inside the edge and reaches 2 pixels beyond it, within the margin
  // of 6.
  const LONG margin = pen.width + 1;
  const gdi::RasterOpScope rop(d, {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin});
  const bool rectangle = cornerW <= 0 && cornerH <= 0;
  // Corner sizes are lengths, so they take the scale without the origin, and without the sign that
  // a flipped axis would bring.
  const double scaleX = std::abs(d->state.map.ScaleX()), scaleY = std::abs(d->state.map.ScaleY());
  const double cw = cornerW * scaleX, ch = cornerH * scaleY;
  if (!pen.visible) {
    if (rectangle) {
      cairo_new_path(d->cr);
      // Without a pen the shape loses its last column and row, as in GDI: a box from 0 to 10 fills
      // pixels 0 to 8.
      cairo_rectangle(d->cr, box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
    } else {
      RoundedPath(d->cr, box.left, box.top, box.right - 1, box.bottom - 1, cw, ch);
    }
    FillPathWithBrush(d, CAIRO_FILL_RULE_WINDING);
    return TRUE;
  }
  // The pen's centre line runs through the outermost pixels (inside the box for PS_INSIDEFRAME).
  const double inset = pen.style == PS_INSIDEFRAME ? pen.width / 2.0 : 0.5;
  // For a box from 0 to 10 an inset of 0.5 puts the line at 0.5 and 9.5, the centres of pixels 0
  // and 9. A PS_INSIDEFRAME pen of 4 gets an inset of 2, so its stroke covers 0 to 4 and 6 to 10
  // and stays inside the box.
  const double l = box.left + inset, t = box.top + inset, r = box.right - inset, b = box.bottom - inset;
  if (rectangle) {
    cairo_new_path(d->cr);
    cairo_rectangle(d->cr, box.left + 1, box.top + 1, box.right - box.left - 2, box.bottom - box.top - 2);
    // The brush takes the box less one pixel on each side, and a box of 2 pixels or less has no
    // such inside. Filling comes first so that a wide pen covers the brush where they overlap.
    if (box.right - box.left > 2 && box.bottom - box.top > 2) FillPathWithBrush(d, CAIRO_FILL_RULE_WINDING);
    if (pen.width == 1) {
      // StrokeFigure is given pixel positions, not edges, so the exclusive right and bottom are
      // reduced by one: a box from 0 to 10 has its corners at 0 and 9.
      const std::vector<POINT> corners{{box.left, box.top}, {box.right - 1, box.top},
                                       {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
      gdi::StrokeFigure(d, pen, corners, true);
      if (box.right - box.left == 1 || box.bottom - box.top == 1) {  // a degenerate frame is one line of pixels
        gdi::SetColor(d->cr, pen.color);
        gdi::FillPixels(d->cr, box);
      }
      return TRUE;
    }
    // Wide pens go on to the common stroke below. The path is started afresh because a skipped
    // fill would have left the inner rectangle in it.
    cairo_new_path(d->cr);
    cairo_rectangle(d->cr, l, t, r - l, b - t);
  } else {
    RoundedPath(d->cr, l, t, r, b, cw, ch);
    // FillPathWithBrush uses up the current path, so a copy is kept for the pen to follow the same
    // outline. The copy belongs to this function and must be destroyed after it is appended.
    cairo_path_t* outline = cairo_copy_path(d->cr);
    FillPathWithBrush(d, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(d->cr);
    cairo_append_path(d->cr, outline);
    cairo_path_destroy(outline);
  }
  // Set again here because a rectangle too small for the brush skipped the fill that would have
  // turned antialiasing off.
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(d->cr, pen.width);
  // A miter join keeps the outer corners of a wide rectangle square; the round join suits outlines
  // made of arcs.
  cairo_set_line_join(d->cr, rectangle ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
  gdi::SetColor(d->cr, pen.color);
  cairo_stroke(d->cr);
  return TRUE;
}

// An open figure drawn with the pen.
void StrokeWithRasterOp(gdi_device* d, const std::vector<POINT>& device) {
  // The pen is realized first because its width decides how far the figure reaches, and so which
  // area the raster operation has to cover.
  const gdi::DevicePen pen = gdi::RealizePen(d);
  const gdi::RasterOpScope rop(d, gdi::FigureReach(device, pen.width));
  gdi::StrokeFigure(d, pen, device, false);
}

}  // namespace

BOOL LineTo(HDC dc, int x, int y) {
  gdi_device* d = AsDevice(dc);
  if (!d) return FALSE;
  const POINT from = d->state.position;
  // The position is kept in logical units and moves even if the pen draws nothing. Both ends are
  // converted only now, so a mapping changed since the last move also shifts where the line
  // starts.
  d->state.position = {x, y};
  const POINT ends[2] = {from, {x, y}};
  StrokeWithRasterOp(d, ToDevice(d, ends, 2));
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  gdi_device* d = AsDevice(dc);
  // A single point makes no line and is refused. The current position is neither used nor moved,
  // in contrast to LineTo.
  if (!d || !points || count < 2) return FALSE;
  StrokeWithRasterOp(d, ToDevice(d, points, count));
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  gdi_device* d = AsDevice(dc);
  if (!d || !points || count < 2) return FALSE;
  const std::vector<POINT> device = ToDevice(d, points, count);
  const gdi::DevicePen pen = gdi::RealizePen(d);
  const gdi::RasterOpScope rop(d, gdi::FigureReach(device, pen.width));
  cairo_new_path(d->cr);
  // On an empty path the first cairo_line_to acts as a move, so the first point needs no case of
  // its own.
  for (const POINT& p : device) cairo_line_to(d->cr, p.x, p.y);
  cairo_close_path(d->cr);
  // The rule matters where the outline crosses itself: in a five-pointed star drawn in one stroke,
  // WINDING fills the middle and the alternate rule leaves it empty.
  FillPathWithBrush(d, d->state.polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  // The outline goes over the fill, and the last argument closes it from the last point back to
  // the first.
  gdi::StrokeFigure(d, pen, device, true);
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return BoxShape(dc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  // Negative corner sizes count as 0. Two zeros take the rectangle branch of BoxShape; a single
  // zero still goes through RoundedPath, which then makes square corners.
  return BoxShape(dc, left, top, right, bottom, std::max(cornerWidth, 0), std::max(cornerHeight, 0));
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  // Corners as large as the box turn the rounded rectangle into an ellipse: 40 by 20 gives radii
  // of 20 and 10. Should rounding make the scaled size exceed the pixel box, RoundedPath cuts it
  // back.
  const double w = std::abs(right - left), h = std::abs(bottom - top);
  return BoxShape(dc, left, top, right, bottom, w, h);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  gdi_device* d = AsDevice(dc);
  auto* b = gdi::As<gdi_brush>(brush, OBJ_BRUSH);
  if (!d || !rect || !b) return FALSE;
  // A brush that paints nothing is a success, not an error; FALSE is kept for a bad context,
  // rectangle or brush.
  if (!gdi::SetBrushSource(d, b)) return TRUE;
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  gdi::FillPixels(d->cr, gdi::ToDeviceRect(d, rect->left, rect->top, rect->right, rect->bottom));
  return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  gdi_device* d = AsDevice(dc);
  auto* r = gdi::As<gdi_region>(region, OBJ_REGION);
  auto* b = gdi::As<gdi_brush>(brush, OBJ_BRUSH);
  if (!d || !r || !b) return FALSE;
  if (!gdi::SetBrushSource(d, b)) return TRUE;
  cairo_set_antialias(d->cr, CAIRO_ANTIALIAS_NONE);
  cairo_new_path(d->cr);
  // The region's rectangles are taken as logical units here, whereas the clip calls read a region
  // as device pixels. All of them go into one path that is filled once, after the loop.
  for (const RECT& logical : r->region.Rects()) {
    const RECT px = gdi::ToDeviceRect(d, logical.left, logical.top, logical.right, logical.bottom);
    cairo_rectangle(d->cr, px.left, px.top, px.right - px.left, px.bottom - px.top);
  }
  cairo_fill(d->cr);
  return TRUE;
}
