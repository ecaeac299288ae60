// Internal: GDI's pixel rules on cairo: pens as drawn pixels, brush sources, integer rectangles.
#pragma once

#include <vector>

#include "platform/gdi/device_private.h"

namespace gdi {

// The selected pen as it draws on the device: width in device pixels (1 for cosmetic pens).
struct DevicePen {
  bool visible = false;
  int width = 1;
  UINT style = PS_SOLID;
  COLORREF color = 0;
};
DevicePen RealizePen(const gdi_device* d);

void SetColor(cairo_t* cr, COLORREF color);
// Makes the brush the source; false (nothing to paint) for a hollow brush or an invalid one.
bool SetBrushSource(gdi_device* d, const gdi_brush* brush);
// Fills the device pixels left <= x < right, top <= y < bottom with the current source.
void FillPixels(cairo_t* cr, const RECT& r);

// Strokes a figure of device points with the pen: one-pixel pens pixel by pixel (the end point of an
// open figure left out, dash gaps painted with the background colour in OPAQUE mode), wider pens as
// cairo strokes on pixel centres for odd widths. squareCorners draws the joins mitred (rectangles).
void StrokeFigure(gdi_device* d, const DevicePen& pen, const std::vector<POINT>& points, bool closed,
                  bool squareCorners = false);

// Whether SetROP2 takes the operation: copying the pen, inverting, and the two exclusive-or forms.
bool IsRasterOp(int rop);

// The device pixels a figure through the points may touch with a pen of the width.
RECT FigureReach(const std::vector<POINT>& points, int penWidth);

// Around the drawing of one pen or brush shape: with a raster operation other than R2_COPYPEN the shape
// is drawn aside and then combined with the pixels under it. Only pictures in memory (a view's back
// buffer, a bitmap) have pixels to combine with; on a PDF, a printer page or a window's own context the
// shape is drawn as R2_COPYPEN draws it. reach bounds the device pixels the shape may touch, so the
// aside picture and the combining cover the shape, not the whole clip box (a drag's marks are many
// small shapes on a large back buffer).
class RasterOpScope {
 public:
  RasterOpScope(gdi_device* d, const RECT& reach);
  ~RasterOpScope();
  RasterOpScope(const RasterOpScope&) = delete;
  RasterOpScope& operator=(const RasterOpScope&) = delete;

 private:
  cairo_t* m_cr;
  int m_rop;
  bool m_grouped = false;
};

// Logical rectangle -> device rectangle with left <= right and top <= bottom.
RECT ToDeviceRect(const gdi_device* d, int left, int top, int right, int bottom);

}  // namespace gdi
