// The GDI+ helpers that shade pictures and nodes: intensity changes, bevel bands and drawn bevels.
#include "core/devices/gdiplus_helpers.h"

#include <algorithm>

#include "core/devices/gdiplus_private.h"
#include "platform/gdi/pixels.h"

namespace {

// Shading here means adding a signed amount to pixel channels, held within 0 and 255, or drawing
// black lines of varying alpha. The AddBevel forms for a context and a GDI+ bitmap go through
// BevelBands, which picks the IncIntensity overload by its target and calls it one row or column
// at a time. The BEVELS form works out its own mitred runs and calls the CBitmap overload. Each
// run reads back what earlier runs wrote, so where bands meet at a corner their amounts
// accumulate. DrawBevels reads no pixels and leaves the blending to GDI+.
uint8_t Shifted(uint32_t channel, int amount) { return static_cast<uint8_t>(std::clamp(int(channel) + amount, 0, 255)); }

// The corners as an inclusive box, whichever way round they were given.
struct Box {
  int left, top, right, bottom;
  Box(CPoint a, CPoint b)
      : left(std::min(a.x, b.x)), top(std::min(a.y, b.y)), right(std::max(a.x, b.x)), bottom(std::max(a.y, b.y)) {}
};

// The top and left bands lighten, the bottom and right ones darken, each fading to nothing across its
// width; the rectangle is in the target's pixels, its right and bottom edges outside it.
template <class Target>
void BevelBands(Target target, const CRect& rect, CPoint size, unsigned long sides) {
  // A width of 4 gives 128, 96, 64 and 32 for distances 0 to 3, so the innermost row still changes
  // a little. The loops run only for a positive size, which keeps the division from meeting a
  // width of 0.
  const auto amount = [](int width, int distance) { return 128 * (width - distance) / width; };
  for (int d = 0; d < size.y; ++d) {
    if (sides & 1) CGdiPlus::IncIntensity(target, CPoint(rect.left, rect.top + d), CPoint(rect.right - 1, rect.top + d), amount(size.y, d));
    if (sides & 4)
      CGdiPlus::IncIntensity(target, CPoint(rect.left, rect.bottom - 1 - d), CPoint(rect.right - 1, rect.bottom - 1 - d), -amount(size.y, d));
  }
  // Columns come after rows and cover the full height, so corner pixels are changed twice.
  // Clamping makes that order matter: at the top-right corner a channel of 200 goes to 255 with
  // +128 and then to 127 with -128, not back to 200.
  for (int d = 0; d < size.x; ++d) {
    if (sides & 2) CGdiPlus::IncIntensity(target, CPoint(rect.left + d, rect.top), CPoint(rect.left + d, rect.bottom - 1), amount(size.x, d));
    if (sides & 8)
      CGdiPlus::IncIntensity(target, CPoint(rect.right - 1 - d, rect.top), CPoint(rect.right - 1 - d, rect.bottom - 1), -amount(size.x, d));
  }
}

// The fades of a bevel band, steps of width from the first value toward the second, and back from the
// second; in single precision and truncated, as the shading always was.
int Fade(int steps, int width, int first, int second) { return int(float(steps * (second - first)) / float(width) + float(first)); }
// Counts from the second value: with steps equal to width it gives the first, and with 0 steps the
// second. For 128 to 64 over a width of 5, 5 steps give 128 and 1 step gives 76 (76.8 truncated).
int FadeBack(int steps, int width, int first, int second) { return int(float(second) - float(steps * (second - first)) / float(width)); }

}  // namespace

void CGdiPlus::IncIntensity(HDC dc, CPoint p1, CPoint p2, int amount) {
  const Box box(p1, p2);
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) {
      const COLORREF color = ::GetPixel(dc, x, y);
      // GetPixel answers CLR_INVALID for a point outside the clipping; taken as a colour it would
      // read as white.
      if (color == CLR_INVALID) continue;
      ::SetPixel(dc, x, y, RGB(Shifted(GetRValue(color), amount), Shifted(GetGValue(color), amount), Shifted(GetBValue(color), amount)));
    }
}

void CGdiPlus::IncIntensity(Gdiplus::Bitmap* bitmap, CPoint p1, CPoint p2, int amount) {
  if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) return;
  const Box box(p1, p2);
  // Cut to the bitmap first, because LockBits refuses an area that reaches outside it.
  const int left = std::max(box.left, 0), top = std::max(box.top, 0);
  const int right = std::min<int>(box.right, int(bitmap->GetWidth()) - 1), bottom = std::min<int>(box.bottom, int(bitmap->GetHeight()) - 1);
  if (left > right || top > bottom) return;
  // The box includes both ends and the Rect takes sizes, hence the + 1: left 3 and right 3 make a
  // width of 1.
  const Gdiplus::Rect area(left, top, right - left + 1, bottom - top + 1);
  Gdiplus::BitmapData data{};
  // Asking for 32-bit ARGB lets the loop treat each pixel as one integer whatever format the
  // bitmap has; GDI+ converts on locking and again on unlocking.
  if (bitmap->LockBits(&area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &data) != Gdiplus::Ok) return;
  for (UINT y = 0; y < data.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + static_cast<size_t>(y) * data.Stride);
    for (UINT x = 0; x < data.Width; ++x) {
      const uint32_t p = row[x];
      row[x] = 0xFF000000u | (uint32_t(Shifted((p >> 16) & 0xFF, amount)) << 16) |
               (uint32_t(Shifted((p >> 8) & 0xFF, amount)) << 8) | Shifted(p & 0xFF, amount);
    }
  }
  // Needed for the changes to reach a bitmap of another format, and to let the bitmap be used
  // again.
  bitmap->UnlockBits(&data);
}

void CGdiPlus::IncIntensity(CBitmap* bitmap, CPoint p1, CPoint p2, int amount) {
  DIBSECTION section{};
  // GetObject fills a whole DIBSECTION only for a DIB section; for a device-dependent bitmap it
  // answers the smaller size of a BITMAP, and the call ends here.
  if (!bitmap || bitmap->GetObject(sizeof section, &section) != int(sizeof section)) return;
  const BITMAP& b = section.dsBm;
  if (!b.bmBits || b.bmBitsPixel != 32) return;
  const bool topDown = section.dsBmih.biHeight < 0;
  const Box box(p1, p2);
  for (int y = std::max(box.top, 0); y <= std::min<int>(box.bottom, b.bmHeight - 1); ++y) {
    // Bottom-up sections store the last row first: with a height of 10, row 0 of the picture is
    // stored row 9.
    uint8_t* row = static_cast<uint8_t*>(b.bmBits) + static_cast<size_t>(topDown ? y : b.bmHeight - 1 - y) * b.bmWidthBytes;
    for (int x = std::max(box.left, 0); x <= std::min<int>(box.right, b.bmWidth - 1); ++x) {
      uint8_t* p = row + static_cast<size_t>(x) * 4;
      for (int c = 0; c < 3; ++c) p[c] = Shifted(p[c], amount);
      p[3] = 0;
    }
  }
}

void CGdiPlus::AddBevel(HDC dc, CPoint size, CRect rect, unsigned long sides) { BevelBands(dc, rect, size, sides); }

void CGdiPlus::AddBevel(Gdiplus::Bitmap* bitmap, Gdiplus::Point size, unsigned long sides) {
  if (!bitmap) return;
  BevelBands(bitmap, CRect(0, 0, LONG(bitmap->GetWidth()), LONG(bitmap->GetHeight())), CPoint(size.X, size.Y), sides);
}

void CGdiPlus::AddBevel(CBitmap* bitmap, BEVELS& bevels, CRect rect) {
  // Read before any band is drawn, since each band's ends depend on whether its neighbours exist.
  const bool top = bevels.Width(BEVELS::kTop) > 0, left = bevels.Width(BEVELS::kLeft) > 0;
  const bool right = bevels.Width(BEVELS::kRight) > 0, bottom = bevels.Width(BEVELS::kBottom) > 0;
  // Each band, d rows or columns in from its outer edge, is mitred by d where its neighbours have bevels.
  const auto band = [&](BEVELS::Side side, auto ends) {
    const int width = bevels.Width(side);
    // Runs width + 1 times so that the last pass reaches the first value exactly: a top band of 5
    // from 0 to 64 adds 64, 51, 38, 25, 12 and 0. Testing width > 0 keeps Fade from dividing by 0.
    for (int d = 0; d <= width && width > 0; ++d) {
      const auto [from, to] = ends(bevels.Offset(side), d);
      IncIntensity(bitmap, from, to, Fade(width - d, width, bevels.First(side), bevels.Second(side)));
    }
  };
  // With zero offsets, row d of this band and column d of the left one share the pixel at (d, d)
  // from the corner, so the diagonal receives both amounts.
  band(BEVELS::kTop, [&](int offset, int d) {
    const int y = rect.top + offset + d;
    return std::pair(CPoint(rect.left + (left ? d : 0), y), CPoint(rect.right - 1 - (right ? d : 0), y));
  });
  band(BEVELS::kLeft, [&](int offset, int d) {
    const int x = rect.left + offset + d;
    return std::pair(CPoint(x, rect.top + (top ? d : 0)), CPoint(x, rect.bottom - 1 - (bottom ? d : 0)));
  });
  band(BEVELS::kRight, [&](int offset, int d) {
    // The offset is added on all four sides, so a positive one moves the top and left bands inward
    // but the right and bottom bands outward.
    const int x = rect.right - 1 + offset - d;
    return std::pair(CPoint(x, rect.top + (top ? d : 0)), CPoint(x, rect.bottom - 1 - (bottom ? d : 0)));
  });
  band(BEVELS::kBottom, [&](int offset, int d) {
    const int y = rect.bottom - 1 + offset - d;
    return std::pair(CPoint(rect.left + (left ? d : 0), y), CPoint(rect.right - 1 - (right ? d : 0), y));
  });
}

void CGdiPlus::DrawBevels(CDC* dc, BEVELS& bevels, CRect rect) {
  if (!dc) return;
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  devices::SmoothingRule smoothing(dc, graphics, false);
  const auto line = [&](int x1, int y1, int x2, int y2, int alpha) {
    // Clamped before the cast, because bevel values are plain 32-bit integers and a BYTE would
    // wrap 256 round to 0, making the darkest line vanish.
    Gdiplus::Pen pen(Gdiplus::Color(BYTE(std::clamp(alpha, 0, 255)), 0, 0, 0), 1);
    graphics.DrawLine(&pen, Gdiplus::REAL(x1), Gdiplus::REAL(y1), Gdiplus::REAL(x2), Gdiplus::REAL(y2));
  };
  const bool top = bevels.Width(BEVELS::kTop) > 0, left = bevels.Width(BEVELS::kLeft) > 0;
  const bool right = bevels.Width(BEVELS::kRight) > 0, bottom = bevels.Width(BEVELS::kBottom) > 0;
  const auto first = [&](BEVELS::Side s) { return bevels.First(s); };
  const auto second = [&](BEVELS::Side s) { return bevels.Second(s); };
  // Top and left: the second value at the outer edge, fading to the first at the inner one.
  if (const int n = bevels.Width(BEVELS::kTop); n > 0)
    for (int g = 0; g <= n; ++g)
      line(rect.left + (left ? g : 0), rect.top + g, rect.right - (right ? g : 0), rect.top + g,
           Fade(n - g, n, first(BEVELS::kTop), second(BEVELS::kTop)));
  // Draws n + 1 lines, the last with the first value as its alpha; for the default bevel that is
  // 0, so it leaves no mark.
  if (const int n = bevels.Width(BEVELS::kLeft); n > 0)
    for (int g = 0; g <= n; ++g)
      line(rect.left + g, rect.top + (top ? g : 0), rect.left + g, rect.bottom - (bottom ? g : 0),
           Fade(n - g, n, first(BEVELS::kLeft), second(BEVELS::kLeft)));
  // Bottom and right: the first value at the outer edge, the second one band-width in.
  if (const int n = bevels.Width(BEVELS::kBottom); n > 0)
    for (int g = 0; g < n; ++g)
      line(rect.left + (left ? g : 0), rect.bottom - g, rect.right - (right ? g : 0), rect.bottom - g,
           FadeBack(n - g, n, first(BEVELS::kBottom), second(BEVELS::kBottom)));
  // Stops one line short of the second value: the default right side draws alphas 128, 115, 102,
  // 89 and 76, and 64 is not reached.
  if (const int n = bevels.Width(BEVELS::kRight); n > 0)
    for (int g = 0; g < n; ++g)
      line(rect.right - g, rect.top + (top ? g : 0), rect.right - g, rect.bottom - (bottom ? g : 0),
           FadeBack(n - g, n, first(BEVELS::kRight), second(BEVELS::kRight)));
}
