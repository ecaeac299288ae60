// The GDI+ value types and enumerations: status codes, units, modes, colours, points and rectangles.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace Gdiplus {

using REAL = float;
using ARGB = uint32_t;

// Result codes for the calls in this namespace. Ok is zero, so a bare truth test on a Status is
// true on failure; compare with Ok instead.
enum Status {
  Ok = 0, GenericError = 1, InvalidParameter = 2, OutOfMemory = 3, ObjectBusy = 4, InsufficientBuffer = 5,
  NotImplemented = 6, Win32Error = 7, WrongState = 8, Aborted = 9, FileNotFound = 10, ValueOverflow = 11,
  AccessDenied = 12, UnknownImageFormat = 13, FontFamilyNotFound = 14, FontStyleNotFound = 15,
  NotTrueTypeFont = 16, UnsupportedGdiplusVersion = 17, GdiplusNotInitialized = 18, PropertyNotFound = 19,
  PropertyNotSupported = 20
};

// As a page unit, UnitPoint to UnitMillimeter scale by the target's resolution, while UnitDisplay
// and UnitPixel leave lengths alone. At 96 dpi one UnitInch is 96 logical units and one UnitPoint
// is 96 / 72 = 1.33. SetPageUnit refuses UnitWorld.
enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3, UnitInch = 4, UnitDocument = 5, UnitMillimeter = 6 };
// Graphics antialiases only for HighQuality and AntiAlias. In the other modes FillPath also rounds
// the path's points to whole device pixels.
enum SmoothingMode {
  SmoothingModeInvalid = -1, SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3, SmoothingModeAntiAlias = 4
};
// DrawImage reduces these to three cairo filters: nearest for NearestNeighbor, best for the three
// HighQuality modes and good for the rest.
enum InterpolationMode {
  InterpolationModeInvalid = -1, InterpolationModeDefault = 0, InterpolationModeLowQuality = 1,
  InterpolationModeHighQuality = 2, InterpolationModeBilinear = 3, InterpolationModeBicubic = 4,
  InterpolationModeNearestNeighbor = 5, InterpolationModeHighQualityBilinear = 6, InterpolationModeHighQualityBicubic = 7
};
enum DashStyle { DashStyleSolid = 0, DashStyleDash = 1, DashStyleDot = 2, DashStyleDashDot = 3, DashStyleDashDotDot = 4, DashStyleCustom = 5 };
enum LineCap { LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3 };
enum DashCap { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };
enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };
enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
enum WrapMode { WrapModeTile = 0, WrapModeTileFlipX = 1, WrapModeTileFlipY = 2, WrapModeTileFlipXY = 3, WrapModeClamp = 4 };
// Exclude and Complement are the two opposite differences: Exclude keeps the current clip minus
// the new shape, Complement keeps the new shape minus the current clip.
enum CombineMode { CombineModeReplace = 0, CombineModeIntersect = 1, CombineModeUnion = 2, CombineModeXor = 3, CombineModeExclude = 4, CombineModeComplement = 5 };
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };
enum LinearGradientMode { LinearGradientModeHorizontal = 0, LinearGradientModeVertical = 1, LinearGradientModeForwardDiagonal = 2, LinearGradientModeBackwardDiagonal = 3 };
// The low three bits hold the kind of point and 0x80 is a flag on a figure's last point, so 0x81
// is a line end that also closes the figure. Mask the flag off before comparing kinds.
enum PathPointType { PathPointTypeStart = 0, PathPointTypeLine = 1, PathPointTypeBezier = 3, PathPointTypeCloseSubpath = 0x80 };
enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2, ImageLockModeUserInputBuf = 4 };

using PixelFormat = int;
inline constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
inline constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
// Here the colour channels are premultiplied by alpha, unlike in Color: half-transparent white is
// 0x80808080, not 0x80FFFFFF.
inline constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// A colour as 0xAARRGGBB, not premultiplied.
class Color {
 public:
  Color() : argb_(0xFF000000) {}
  Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
  explicit Color(ARGB argb) : argb_(argb) {}
  BYTE GetA() const { return static_cast<BYTE>(argb_ >> 24); }
  BYTE GetR() const { return static_cast<BYTE>(argb_ >> 16); }
  BYTE GetG() const { return static_cast<BYTE>(argb_ >> 8); }
  BYTE GetB() const { return static_cast<BYTE>(argb_); }
  ARGB GetValue() const { return argb_; }
  void SetValue(ARGB argb) { argb_ = argb; }
  // COLORREF keeps red in its low byte, so the channels are reordered rather than copied:
  // 0x000000FF (red) becomes 0xFFFF0000. It carries no alpha, hence the fixed 255.
  void SetFromCOLORREF(COLORREF c) { argb_ = MakeARGB(255, GetRValue(c), GetGValue(c), GetBValue(c)); }
  COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }
  // Each byte is widened to ARGB before its shift, because a plain BYTE promotes to signed int and
  // an alpha of 128 or more would not fit there after a shift by 24.
  static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) { return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | b; }

 private:
  ARGB argb_;
};

struct PointF {
  PointF() = default;
  PointF(REAL x0, REAL y0) : X(x0), Y(y0) {}
  REAL X = 0, Y = 0;
};
struct Point {
  Point() = default;
  Point(INT x0, INT y0) : X(x0), Y(y0) {}
  INT X = 0, Y = 0;
};
struct SizeF {
  REAL Width = 0, Height = 0;
};
struct RectF {
  RectF() = default;
  RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
  REAL GetLeft() const { return X; }
  REAL GetTop() const { return Y; }
  REAL GetRight() const { return X + Width; }
  REAL GetBottom() const { return Y + Height; }
  REAL X = 0, Y = 0, Width = 0, Height = 0;
};
struct Rect {
  Rect() = default;
  Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
  INT X = 0, Y = 0, Width = 0, Height = 0;
};

// What LockBits hands out: Stride bytes per row, Scan0 the first row, in PixelFormat.
struct BitmapData {
  UINT Width = 0, Height = 0;
  INT Stride = 0;
  PixelFormat PixelFormat_ = 0;
  void* Scan0 = nullptr;
  UINT_PTR Reserved = 0;
};

}  // namespace Gdiplus
