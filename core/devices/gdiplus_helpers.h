// CGdiPlus: the static GDI+ helpers through which chart objects draw smooth shapes, clip, paint bitmaps
// and shade bevels on a device context.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/handles.h"
#include "platform/win/icon.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CBitmap;
class CDC;

// Coordinates are integer pixels in the device context's logical space; colours are COLORREF values
// turned into opaque GDI+ colours. Brushes made here belong to the caller, who frees them with
// DestroyBrush. GDI+ failures are not reported: the drawing is simply left unchanged. Helpers that draw
// with the context's pen or brush draw nothing when that is the null pen or a hollow brush. The draw and
// fill helpers antialias when the high-quality flag is set or a printer page (output and attribute
// handles one) is drawn, and otherwise keep the surface's own mode. Painting thread only: the flag and
// the clip-region stack are process-wide and unlocked.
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

  // A saved clip region: null when the context had none; the result of reading it (1 region, 0 none,
  // -1 error).
  struct REGION_INFO {
    HRGN hRgn = nullptr;
    int32_t nResult = 0;
  };
  // The process-wide stack of saved clip regions, two entries per SelectClippingRegion.
  static ARRAY<REGION_INFO> m_RegionStack;

  // A tab side: corner radius in pixels and the side's angle in degrees (90 is upright).
  struct SIDECORNER {
    double radius = 0;
    double angle = 90;
  };
  // Per side, in the order top, left, right, bottom: width in pixels (0: no bevel on that side), offset
  // in pixels, first value, second value.
  struct BEVELS {
    int32_t values[16];
    int32_t Width(int side) const { return values[side * 4]; }
    int32_t Offset(int side) const { return values[side * 4 + 1]; }
    int32_t First(int side) const { return values[side * 4 + 2]; }
    int32_t Second(int side) const { return values[side * 4 + 3]; }
    enum Side { kTop = 0, kLeft = 1, kRight = 2, kBottom = 3 };
    // The set nodes use: every side 5 wide; top and left from 0 to 64, right and bottom from 128 to 64.
    static BEVELS Default() { return {{5, 0, 0, 64, 5, 0, 0, 64, 5, 0, 128, 64, 5, 0, 128, 64}}; }
  };

  // The drawing layer here needs no start of its own; the token records that the library started it.
  static void Startup();
  static void Shutdown();

  // Antialiased drawing everywhere from now on; off until set.
  static void SetGDIPaintQualityHigh(bool high);

  // For a device context whose output and attribute handles are one, one drawing unit becomes one pixel
  // of the device's horizontal resolution (document units, scaled by 300 / LOGPIXELSX); a print preview,
  // whose handles differ, is left alone.
  static void Prep(CDC* dc, Gdiplus::Graphics* graphics);

  // Paths, added to the caller's path; the caller starts and closes figures unless said otherwise.
  static void BuildRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect);
  // Quarter arcs at the corners, the radius held to half the shorter side; closes the figure.
  static void BuildRoundedRectanglePath(Gdiplus::GraphicsPath& path, const CRect& rect, int radius);
  // A tab: sides leaning at their angles from the sharp bottom corners up to rounded top corners.
  static void BuildRectPath(Gdiplus::GraphicsPath& path, const CRect& rect, const SIDECORNER& left,
                            const SIDECORNER& right);

  static Gdiplus::Brush* CreateSolidBrush(COLORREF color);
  // From p1 in `from` to p2 in `to`, the line first lengthened by a pixel at each end (vertically when
  // both points share x, else horizontally) so the end colours reach the edge pixels; tiled beyond.
  static Gdiplus::Brush* CreateLinearBrush(COLORREF from, COLORREF to, CPoint p1, CPoint p2);
  // Over the path: the centre colour at the centre point, one surround colour on the outline.
  static Gdiplus::Brush* CreatePathBrush(Gdiplus::GraphicsPath& path, COLORREF centre, COLORREF surround,
                                         CPoint centrePoint);
  static void DestroyBrush(Gdiplus::Brush*& brush);

  // PS_DASH ... PS_DASHDOTDOT become the GDI+ dash styles of the same numbers; anything else is solid.
  static Gdiplus::DashStyle PenStyleToDashStyle(unsigned style);

  // Draws or fills on a prepared surface, clipped to clip for this call only; a null clip does no
  // clipping.
  static void DrawPath(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, Gdiplus::GraphicsPath& path, CRect& clip);
  static void FillPath(Gdiplus::Graphics& graphics, Gdiplus::Brush& brush, Gdiplus::GraphicsPath& path, CRect* clip);
  // The same on the context's output, with the given pen or brush, or the context's own when null.
  static void DrawPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Pen* pen);
  static void FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect& clip, Gdiplus::Brush* brush);
  // Outlines with the context's pen.
  static void DrawRect(CDC* dc, CRect& rect, CRect& clip);
  static void DrawRect(CDC* dc, CRect& rect, CRect& clip, const SIDECORNER& left, const SIDECORNER& right);
  static void DrawRoundedRect(CDC* dc, CRect& rect, CRect& clip, int radius);
  // Does nothing: tabs are filled through FillPath of their path.
  static void FillRect(CDC* dc, CRect& rect, CRect& clip, const SIDECORNER& left, const SIDECORNER& right);
  // The ellipse inscribed in the rectangle.
  static void FillEllipse(CDC* dc, CRect& ellipse, CRect& clip, Gdiplus::Brush& brush);
  // The ellipse shaded from white a quarter of the way in from its top-left to the colour at its rim.
  static void PaintBubble(CDC* dc, CRect& rect, COLORREF color);
  // A line with the context's pen. On a context zoomed to exactly 50 %, an upright line on an even x
  // moves one to the right, so it does not vanish between two screen pixels. A dashed pen over a valid
  // background colour draws its gaps in that colour.
  static void DrawLine(CDC* dc, int x1, int y1, int x2, int y2);
  // Fills the rectangle (within clip, when given, in clip's coordinates) with a linear gradient from p1
  // in `from` to p2 in `to`, drawn with the window origin at zero.
  static void Gradient(CDC* dc, const CRect& rect, const CRect* clip, const CPoint& p1, const CPoint& p2,
                       COLORREF from, COLORREF to);

  // Saves the output handle's clip region, then the attribute handle's, on the stack, and combines the
  // context's clipping with the region by mode (1 intersect, 2 union, 3 exclusive or, 4 difference,
  // 5 copy). Pair each with one RestoreClippingRegion on the same context, innermost first.
  static void SelectClippingRegion(CDC* dc, Gdiplus::Region* region, int mode);
  static void SelectClippingRegion(CDC* dc, Gdiplus::GraphicsPath* path, int mode);
  // Puts the two saved regions back (no region: no clipping); with an empty stack nothing happens.
  static void RestoreClippingRegion(CDC* dc);

  // The picture in the module's raw-data resource of that name (or MAKEINTRESOURCEW id), which the
  // caller deletes; null when it is missing or does not decode.
  static Gdiplus::Bitmap* LoadFile(HINSTANCE module, const wchar_t* name);
  // That picture over opaque black in a new 32-bit DIB section in out: 1, or 0 when it cannot be loaded
  // or converted.
  static int LoadFileAsDIB(CDC* dc, CBitmap* out, HINSTANCE module, const wchar_t* name);
  // The icon in a new ARGB DIB section of its size in out, drawn over transparent black through its
  // alpha (colours premultiplied, the alpha byte the icon's); 0 for a missing or empty icon.
  static int IconToARGBDib(CDC* dc, CBitmap* out, HICON icon);
  // The bitmap stretched into the rectangle with high-quality interpolation, in the context's logical
  // units as they are; 0 when no picture can be made of the bitmap.
  static int PaintDIB(CDC* dc, CBitmap* bitmap, const CRect& rect);
  // The region (in rect's coordinates, the caller's to delete) of the pixels that are (match) or are not
  // the key colour, the bitmap scaled onto rect; null for anything but a DIB section of 24 or 32 bits.
  // bottomUp says the stored rows start at the bottom.
  static HRGN CreateTransparentRegion(CDC* dc, const CRect& rect, CBitmap* bitmap, COLORREF key, bool match,
                                      bool bottomUp);

  // Adds amount to the red, green and blue of every pixel from p1 to p2 (both included), each held
  // within 0..255. The GDI+ form writes opaque pixels; the CBitmap form takes only 32-bit DIB sections,
  // skips pixels outside the bitmap and writes the fourth byte as 0.
  static void IncIntensity(HDC dc, CPoint p1, CPoint p2, int amount);
  static void IncIntensity(Gdiplus::Bitmap* bitmap, CPoint p1, CPoint p2, int amount);
  static void IncIntensity(CBitmap* bitmap, CPoint p1, CPoint p2, int amount);
  // Lightens the top and left bands (sides 1 top, 2 left) by up to 128 and darkens the bottom and right
  // ones (4 bottom, 8 right) by up to 128, fading to nothing across the band (size.y rows, size.x
  // columns).
  static void AddBevel(HDC dc, CPoint size, CRect rect, unsigned long sides);
  static void AddBevel(Gdiplus::Bitmap* bitmap, Gdiplus::Point size, unsigned long sides);
  // Picture bevels on a 32-bit DIB section: each side's band of width + 1 rows or columns starts at the
  // edge moved by its offset, is mitred where its neighbours have bevels, and changes the intensity by
  // the second value at the outer edge fading to the first at the inner.
  static void AddBevel(CBitmap* bitmap, BEVELS& bevels, CRect rect);
  // Node bevels as one-pixel black lines whose alpha fades across each band: from the second value at the
  // outer edge to the first for top and left, from the first to the second for bottom and right.
  static void DrawBevels(CDC* dc, BEVELS& bevels, CRect rect);

 protected:
  CGdiPlus() = default;
  // The pen selected in the attribute handle (colour, width, dashes); false for the null pen.
  static bool GetPenFromDC(CDC* dc, Gdiplus::Pen& pen);
  // The colour of the brush selected in the attribute handle; false for a hollow brush.
  static bool GetBrushFromDC(CDC* dc, Gdiplus::SolidBrush& brush);
};
