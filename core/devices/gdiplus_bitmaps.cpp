// The GDI+ helpers for pictures: loading raw-data resources, icons into ARGB DIB sections, painting DIBs
// and transparency regions.
#include "core/devices/gdiplus_helpers.h"

#include <memory>
#include <span>

#include "core/devices/bmp_painter.h"
#include "platform/gdi/dc.h"
#include "platform/res/resources.h"

// Moves pictures between resources, icons, DIB sections and regions. LoadFileAsDIB builds on
// LoadFile, flattens the decoded picture and copies its rows into a section created in out.
// IconToARGBDib and CreateTransparentRegion address section memory themselves, so stride and row
// order matter there. The section in out is created before the last checks, so out may already
// have changed when a call answers 0.
Gdiplus::Bitmap* CGdiPlus::LoadFile(HINSTANCE module, const wchar_t* name) {
  const std::span<const uint8_t> bytes = res::FindResourceData(module, name, RT_RCDATA);
  if (bytes.empty()) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromEncoded(bytes.data(), bytes.size()));
  if (picture->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return picture.release();
}

int CGdiPlus::LoadFileAsDIB(CDC*, CBitmap* out, HINSTANCE module, const wchar_t* name) {
  if (!out) return 0;
  std::unique_ptr<Gdiplus::Bitmap> picture(LoadFile(module, name));
  if (!picture) return 0;
  CBitmap converted;
  HBITMAP handle = nullptr;
  if (picture->GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &handle) != Gdiplus::Ok) return 0;
  converted.Attach(handle);
  const int width = static_cast<int>(picture->GetWidth()), height = static_cast<int>(picture->GetHeight());
  BmpPainter::Create32BitDIBSection(*out, width, height);
  BITMAP section{};
  // The copy below writes straight into the section's memory, so a section that could not be made
  // has to end the call here.
  if (!out->GetSafeHandle() || !out->GetBitmap(&section) || !section.bmBits) return 0;
  BITMAPINFO info{};
  // The positive height asks for bottom-up rows, and at 32 bits a row is width * 4 bytes without
  // padding. This layout must agree with the section's, because GetDIBits knows only this header.
  info.bmiHeader = {40, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  // GetDIBits answers the number of rows copied, so a partial copy counts as failure.
  return ::GetDIBits(nullptr, converted, 0, static_cast<UINT>(height), section.bmBits, &info, DIB_RGB_COLORS) == height;
}

int CGdiPlus::IconToARGBDib(CDC*, CBitmap* out, HICON icon) {
  // The pixel count is checked against the size so the loops cannot read past the end of the
  // array; the product is taken in size_t so that large sizes do not overflow an int.
  if (!out || !icon || icon->width <= 0 || icon->height <= 0 ||
      icon->pixels.size() < static_cast<size_t>(icon->width) * static_cast<size_t>(icon->height))
    return 0;
  BmpPainter::CreateARGBDIBSection(*out, icon->width, icon->height);
  BITMAP section{};
  if (!out->GetSafeHandle() || !out->GetBitmap(&section) || !section.bmBits) return 0;
  auto* bits = static_cast<uint8_t*>(section.bmBits);
  for (int y = 0; y < icon->height; ++y)
    for (int x = 0; x < icon->width; ++x) {
      const uint32_t argb = icon->pixels[static_cast<size_t>(y) * icon->width + x];
      const uint32_t alpha = argb >> 24;
      // The section is bottom-up; over its transparent black the icon leaves premultiplied colours.
      uint8_t* p = bits + static_cast<size_t>(icon->height - 1 - y) * section.bmWidthBytes + static_cast<size_t>(x) * 4;
      // Shifts of 0, 8 and 16 yield blue, green and red, the byte order of a DIB. Adding 127
      // rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((((argb >> (8 * c)) & 0xFF) * alpha + 127) / 255);
      p[3] = static_cast<uint8_t>(alpha);
    }
  return 1;
}

int CGdiPlus::PaintDIB(CDC* dc, CBitmap* bitmap, const CRect& rect) {
  if (!dc || !bitmap || !bitmap->GetSafeHandle()) return 0;
  std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromHBITMAP(*bitmap, nullptr));
  if (picture->GetLastStatus() != Gdiplus::Ok) return 0;
  Gdiplus::Graphics graphics(dc->m_hDC);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
  graphics.DrawImage(picture.get(), Gdiplus::Rect(rect.left, rect.top, rect.Width(), rect.Height()));
  return 1;
}

HRGN CGdiPlus::CreateTransparentRegion(CDC*, const CRect& rect, CBitmap* bitmap, COLORREF key, bool match,
                                       bool bottomUp) {
  BITMAP b{};
  // The comparison reads three colour bytes per pixel straight from memory, which palette bitmaps
  // and bitmaps without accessible bits cannot offer.
  if (!bitmap || !bitmap->GetSafeHandle() || !bitmap->GetBitmap(&b) || !b.bmBits || b.bmBitsPixel < 24) return nullptr;
  const int width = b.bmWidth, height = b.bmHeight, bytes = b.bmBitsPixel / 8;
  const double fx = double(rect.Width()) / width, fy = double(rect.Height()) / height;
  // CombineRgn needs an existing region as its target, so this starts as an empty one; it is still
  // empty on return when no pixel qualifies.
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  const auto add = [&](int from, int to, int row) {
    // Neighbouring runs and rows compute their shared edge from the same integer, so truncation
    // leaves no gaps: 3 rows on a height of 10 have edges at 0, 3, 6 and 10.
    HRGN run = ::CreateRectRgn(int(from * fx), int(row * fy), int(to * fx), int((row + 1) * fy));
    ::CombineRgn(region, region, run, RGN_OR);
    ::DeleteObject(run);
  };
  const uint8_t* pixels = static_cast<const uint8_t*>(b.bmBits);
  for (int i = 0; i < height; ++i) {
    const uint8_t* row = pixels + static_cast<size_t>(bottomUp ? height - 1 - i : i) * b.bmWidthBytes;
    int run = 0;
    for (int k = 0; k < width; ++k) {
      const uint8_t* p = row + static_cast<size_t>(k) * bytes;
      const bool matches = p[2] == GetRValue(key) && p[1] == GetGValue(key) && p[0] == GetBValue(key);
      if (matches == match) {
        ++run;
        continue;
      }
      // k is the first pixel after the run: pixels 2 to 4 end at k = 5 with run = 3, giving the
      // half-open span 2 to 5.
      if (run) add(k - run, k, i);
      run = 0;
    }
    // A run that touches the right edge meets no pixel to end it, so it is added here.
    if (run) add(width - run, width, i);
  }
  ::OffsetRgn(region, rect.left, rect.top);
  return region;
}
