// The keyed blend over the two bitmaps' own pixel bytes.
#include "libs/pagequilt/blend_bitmap_keyed.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/bitmaps.h"

namespace {

// A DIB section's pixels, addressed by picture row from the top.
struct Pixels {
  uint8_t* bits = nullptr;
  int width = 0, height = 0, stride = 0, bytesPerPixel = 0;
  bool bottomUp = false;

  uint8_t* At(int x, int y) const {
    // In a bottom-up bitmap 4 rows high, picture row 0 is stored row 3.
    const int row = bottomUp ? height - 1 - y : y;
    return bits + static_cast<ptrdiff_t>(row) * stride + static_cast<ptrdiff_t>(x) * bytesPerPixel;
  }
};

bool Read(const CBitmap& bitmap, Pixels& pixels) {
  DIBSECTION section{};
  // A bitmap that is not a DIB section answers with fewer bytes than a DIBSECTION, so it is
  // refused here.
  if (!bitmap.m_hObject || bitmap.GetObject(sizeof section, &section) != static_cast<int>(sizeof section)) return false;
  const BITMAP& bm = section.dsBm;
  if (!bm.bmBits || (bm.bmBitsPixel != 24 && bm.bmBitsPixel != 32)) return false;
  pixels.bits = static_cast<uint8_t*>(bm.bmBits);
  pixels.width = bm.bmWidth;
  pixels.height = bm.bmHeight;
  pixels.stride = bm.bmWidthBytes;
  pixels.bytesPerPixel = bm.bmBitsPixel / 8;
  // A positive height in the header means that the last picture row is stored first.
  pixels.bottomUp = section.dsBmih.biHeight > 0;
  return true;
}

}  // namespace

void BlendBitmapKeyed(CBitmap& destination, CBitmap& source, CPoint at, int weight, BOOL, COLORREF key) {
  Pixels to, from;
  if (!Read(destination, to) || !Read(source, from)) return;
  const uint8_t keyBlue = GetBValue(key), keyGreen = GetGValue(key), keyRed = GetRValue(key);
  // Only the part of the source that lands inside the destination.
  const int firstX = std::max(0, -at.x), lastX = std::min(from.width, to.width - at.x);
  // With at.y = -5 the loop starts at source row 5. Without an overlap the end is not past the
  // start and nothing is drawn.
  const int firstY = std::max(0, -at.y), lastY = std::min(from.height, to.height - at.y);
  for (int y = firstY; y < lastY; ++y) {
    for (int x = firstX; x < lastX; ++x) {
      const uint8_t* s = from.At(x, y);
      // The bytes of a pixel lie in the order blue, green, red.
      if (s[0] == keyBlue && s[1] == keyGreen && s[2] == keyRed) continue;
      uint8_t* d = to.At(x + at.x, y + at.y);
      // With d = 100, s = 200 and weight 128 this is 100 + (12800 >> 8) = 150. The difference is
      // taken as int, so a darker source gives a negative step.
      for (int channel = 0; channel < 3; ++channel) d[channel] = static_cast<uint8_t>(d[channel] + ((weight * (s[channel] - d[channel])) >> 8));
    }
  }
}
