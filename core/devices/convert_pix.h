// ConvertPix: inches, typographic points (1/72 inch) and device pixels turned into one another.
#pragma once

#include "core/foundations/geometry.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;

// Every conversion uses the screen's logical resolution, read once by InitDC (or on first use); the
// device context argument is accepted and ignored, so a printer or a zoomed view gets the screen's pixel
// values and its user maps them. Whole-pixel results are truncated toward zero, each edge on its own;
// values beyond the 32-bit range are clamped and a NaN gives 0.
class ConvertPix {
 public:
  enum _AXIS : int32_t { AXIS_X = 0, AXIS_Y = 1 };  // X uses LOGPIXELSX, Y uses LOGPIXELSY

  // Reads the screen's resolution when none is cached yet; later calls change nothing.
  static void InitDC();

  static CPoint InchToPix(const CTPoint<double>& inches, CDC* dc);
  static CSize InchToPix(const CTSize<double>& inches, CDC* dc);
  static CRect InchToPix(const CTRect<double>& inches, CDC* dc);
  static LONG InchToPix(const double& inches, CDC* dc, _AXIS axis);
  // Fractional pixels, not rounded.
  static void InchToPix(CDC* dc, const CTPoint<double>& inches, CTPoint<double>& pixels);
  static void InchToPix(CDC* dc, const CTRect<double>& inches, CTRect<double>& pixels);
  static void InchToPix(CDC* dc, const CTSize<double>& inches, CTSize<double>& pixels);
  static void InchToPix(CDC* dc, _AXIS axis, const double& inches, double& pixels);

  static CTPoint<double> PixToInch(const CPoint& pixels, CDC* dc);
  static CTSize<double> PixToInch(const CSize& pixels, CDC* dc);
  static CTRect<double> PixToInch(const CRect& pixels, CDC* dc);
  static double PixToInch(const double& pixels, CDC* dc, _AXIS axis);
  static void PixToInch(CDC* dc, const CTPoint<double>& pixels, CTPoint<double>& inches);
  static void PixToInch(CDC* dc, const CTRect<double>& pixels, CTRect<double>& inches);
  static void PixToInch(CDC* dc, const CTSize<double>& pixels, CTSize<double>& inches);
  static void PixToInch(CDC* dc, _AXIS axis, const double& pixels, double& inches);

  static double PixToPoint(const double& pixels, CDC* dc, _AXIS axis);
  static void PixToPoint(CDC* dc, _AXIS axis, const double& pixels, double& points);
  static LONG PointToPix(const double& points, CDC* dc, _AXIS axis);
  static void PointToPix(CDC* dc, _AXIS axis, const double& points, double& pixels);  // not rounded

  static double InchToPoint(const double& inches) { return inches * kPointsPerInch; }
  static double PointToInch(const double& points) { return points / kPointsPerInch; }

  // The pointer forms of the reference forms above.
  static CPoint InchToPix(const CTPoint<double>* inches, CDC* dc) { return InchToPix(*inches, dc); }
  static CSize InchToPix(const CTSize<double>* inches, CDC* dc) { return InchToPix(*inches, dc); }
  static CRect InchToPix(const CTRect<double>* inches, CDC* dc) { return InchToPix(*inches, dc); }
  static LONG InchToPix(const double* inches, CDC* dc, _AXIS axis) { return InchToPix(*inches, dc, axis); }
  static void InchToPix(CDC* dc, const CTPoint<double>* in, CTPoint<double>* out) { InchToPix(dc, *in, *out); }
  static void InchToPix(CDC* dc, const CTRect<double>* in, CTRect<double>* out) { InchToPix(dc, *in, *out); }
  static void InchToPix(CDC* dc, const CTSize<double>* in, CTSize<double>* out) { InchToPix(dc, *in, *out); }
  static void InchToPix(CDC* dc, _AXIS axis, const double* in, double* out) { InchToPix(dc, axis, *in, *out); }
  static CTPoint<double> PixToInch(const CPoint* pixels, CDC* dc) { return PixToInch(*pixels, dc); }
  static CTSize<double> PixToInch(const CSize* pixels, CDC* dc) { return PixToInch(*pixels, dc); }
  static CTRect<double> PixToInch(const CRect* pixels, CDC* dc) { return PixToInch(*pixels, dc); }
  static double PixToInch(const double* pixels, CDC* dc, _AXIS axis) { return PixToInch(*pixels, dc, axis); }
  static void PixToInch(CDC* dc, const CTPoint<double>* in, CTPoint<double>* out) { PixToInch(dc, *in, *out); }
  static void PixToInch(CDC* dc, const CTRect<double>* in, CTRect<double>* out) { PixToInch(dc, *in, *out); }
  static void PixToInch(CDC* dc, const CTSize<double>* in, CTSize<double>* out) { PixToInch(dc, *in, *out); }
  static void PixToInch(CDC* dc, _AXIS axis, const double* in, double* out) { PixToInch(dc, axis, *in, *out); }
  static double PixToPoint(const double* pixels, CDC* dc, _AXIS axis) { return PixToPoint(*pixels, dc, axis); }
  static void PixToPoint(CDC* dc, _AXIS axis, const double* in, double* out) { PixToPoint(dc, axis, *in, *out); }
  static LONG PointToPix(const double* points, CDC* dc, _AXIS axis) { return PointToPix(*points, dc, axis); }
  static void PointToPix(CDC* dc, _AXIS axis, const double* in, double* out) { PointToPix(dc, axis, *in, *out); }
  static double InchToPoint(const double* inches) { return InchToPoint(*inches); }
  static double PointToInch(const double* points) { return PointToInch(*points); }

  static constexpr double kPointsPerInch = 72.0;

 protected:
  ConvertPix() = default;
};
