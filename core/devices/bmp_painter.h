// BmpPainter: a chart rendered into an image-layer picture, whole, in part or as a thumbnail, and the
// operations on DIB sections that the picture device and the GDI+ helpers share.
#pragma once

#include "core/devices/image_layer.h"
#include "core/foundations/geometry.h"
#include "platform/win/types.h"

class CBitmap;
class CReportEngine;

class BmpPainter {
 public:
  // Results of draw.
  static constexpr int kDrawn = 1, kNoDrawingBitmap = 3, kOutOfMemory = 4;

  // Keeps the chart (not owned); the chart's own drawing stays the chart's.
  explicit BmpPainter(CReportEngine* engine = nullptr) : m_pEngine(engine) {}
  BmpPainter(const BmpPainter&) = default;
  BmpPainter& operator=(const BmpPainter&) = default;
  virtual ~BmpPainter() = default;

  // The part of the chart in the rectangle (inches; an empty one means the chart's own rectangle) at the
  // screen's resolution, on white, into a new picture in the handle, which the caller frees with
  // L_FreeBitmap. kDrawn; kNoDrawingBitmap or kOutOfMemory (the layer's -1) when no drawing picture could
  // be made; the layer's own result when the picture cannot be copied into the handle (which then holds
  // none).
  int draw(pBITMAPHANDLE handle, const CTRect<double>& rect, void* unused = nullptr);
  // A width x height inch thumbnail of the whole chart, reduced by the scale factor at most, top-left on
  // white and keeping its proportions; false (the handle holding nothing) on failure.
  bool drawThumbnail(pBITMAPHANDLE handle, double width, double height, double scale);

  // Moves each target pixel toward the source pixel over it (the source placed at x, y of the target)
  // by intensity / 256: 0 changes nothing, 256 copies. Source pixels of the key colour (0xRRGGBB) are
  // left out. Both must be DIB sections of 16 (5-5-5, or the masks they were made with), 24 or 32 bits;
  // each channel blends in the target's own depth, and a 32-bit pixel's fourth byte stays. Rows count
  // from the top of each picture, however it stores them. Answers the last target row blended, -1 when
  // none was or either picture is not a DIB section. Call GdiFlush first if either was drawn on.
  static int BlendIndirect(CBitmap* target, CBitmap* source, int x, int y, int intensity, COLORREF key);
  // Replace the bitmap's GDI object by a new bottom-up DIB section of that size: 32 bits, or 32 bits with
  // red, green, blue and alpha masks and every alpha byte 0. When the section cannot be made (a size of
  // 0 or less, or too large) the bitmap is left without a GDI object.
  static void Create32BitDIBSection(CBitmap& bitmap, int width, int height);
  static void CreateARGBDIBSection(CBitmap& bitmap, int width, int height);

 private:
  CReportEngine* m_pEngine;
};
