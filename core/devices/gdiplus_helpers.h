// CGdiPlus: the GDI+ start and stop, paths, brushes and path filling that chart objects draw fills with.
#pragma once

#include <cstdint>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;

// Coordinates are integer pixels in the device context's logical space; colours are COLORREF values
// turned into opaque GDI+ colours. Brushes made here belong to the caller, who frees them with
// DestroyBrush. GDI+ failures are not reported: the drawing is simply left unchanged.
class CGdiPlus {
 public:
  virtual ~CGdiPlus() = default;

  // The GDI+ start-up input: version 1, no debug callback, background thread and external codecs not
  // suppressed.
  struct StartupInput {
    uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
  };
  static StartupInput gdiplusStartupInput;
  static ULONG_PTR gdiplusToken;  // 0 until Startup, and again after Shutdown

  // The drawing layer here needs no start of its own; the token records that the library started it.
  static void Startup();
  static void Shutdown();

  // Antialiased drawing everywhere from now on; off until set.
  static void SetGDIPaintQualityHigh(bool high);

  // For a device context whose output and attribute handles are one, one drawing unit becomes one pixel
  // of the device's horizontal resolution (document units, scaled by 300 / LOGPIXELSX); a print preview,
  // whose handles differ, is left alone.
  static void Prep(CDC* dc, Gdiplus::Graphics* graphics);

  static void BuildRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect);
  // Quarter arcs at the corners, the radius held to half the shorter side; closes the figure.
  static void BuildRoundedRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect, int radius);

  static Gdiplus::Brush* CreateSolidBrush(COLORREF color);
  // From p1 in `from` to p2 in `to`, the line first lengthened by a pixel at each end (vertically when
  // both points share x, else horizontally) so the end colours reach the edge pixels; tiled beyond.
  static Gdiplus::Brush* CreateLinearBrush(COLORREF from, COLORREF to, CPoint p1, CPoint p2);
  // Over the path: the centre colour at the centre point, one surround colour on the outline.
  static Gdiplus::Brush* CreatePathBrush(Gdiplus::GraphicsPath& path, COLORREF centre, COLORREF surround,
                                         CPoint centrePoint);
  static void DestroyBrush(Gdiplus::Brush*& brush);

  // Fills the path on the device context's output, clipped to clip for the fill only, antialiased when
  // the high-quality flag is set or a printer page is drawn. A null brush takes the device context's
  // brush; nothing is filled when that is hollow.
  static void FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Brush* brush);
  // The same on a prepared surface; a null clip does no clipping.
  static void FillPath(Gdiplus::Graphics& graphics, Gdiplus::Brush& brush, Gdiplus::GraphicsPath& path, CRect* clip);

 protected:
  CGdiPlus() = default;
  // The colour of the brush selected in the attribute handle; false for a hollow brush.
  static bool GetBrushFromDC(CDC* dc, Gdiplus::SolidBrush& brush);
};
