// What the image layer's calls share: resolutions, palettes, exact bitmap copies and FreeImage pictures
// of handles.
#include "core/devices/image_layer_private.h"

#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/objects.h"

namespace imagelayer {

namespace {

// A 32-bit top-down header of the bitmap's size; false when it is no bitmap.
bool DescribeAs(HBITMAP bitmap, int bpp, bool topDown, BITMAPINFO& info) {
  BITMAP b{};
  if (!bitmap || !GetObjectW(bitmap, sizeof b, &b) || b.bmWidth <= 0 || b.bmHeight <= 0) return false;
  info = {};
  info.bmiHeader = {40, b.bmWidth, topDown ? -b.bmHeight : b.bmHeight, 1, static_cast<WORD>(bpp), BI_RGB, 0, 0, 0, 0, 0};
  return true;
}

}  // namespace

int32_t DotsPerInch(unsigned dotsPerMetre) { return static_cast<int32_t>(dotsPerMetre / 100.0 * 2.54 + 0.5); }

unsigned DotsPerMetre(int32_t dotsPerInch) {
  return dotsPerInch > 0 ? static_cast<unsigned>(dotsPerInch * 100 / 2.54 + 0.5) : 0;
}

PALETTEENTRY* CopyPalette(const RGBQUAD* colors, int count) {
  if (!colors || count <= 0) return nullptr;
  auto* entries = new PALETTEENTRY[static_cast<size_t>(count)];
  for (int i = 0; i < count; ++i) entries[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, 0};
  return entries;
}

PALETTEENTRY* CopyPalette(const PALETTEENTRY* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  auto* copy = new PALETTEENTRY[static_cast<size_t>(count)];
  std::copy(entries, entries + count, copy);
  return copy;
}

HBITMAP DuplicateBitmap(HBITMAP bitmap) {
  BITMAPINFO info;
  if (!DescribeAs(bitmap, 32, true, info)) return nullptr;
  const int height = -info.bmiHeader.biHeight;
  std::vector<uint8_t> rows(size_t{4} * static_cast<size_t>(info.bmiHeader.biWidth) * static_cast<size_t>(height));
  if (GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(height), rows.data(), &info, DIB_RGB_COLORS) != height) return nullptr;
  return CreateDIBitmap(nullptr, &info.bmiHeader, CBM_INIT, rows.data(), &info, DIB_RGB_COLORS);
}

Picture PictureOfHandle(const _BITMAPHANDLE& handle) {
  BITMAPINFO info;
  if (!DescribeAs(handle.m_hBitmap, 24, false, info)) return nullptr;
  const int width = info.bmiHeader.biWidth, height = info.bmiHeader.biHeight;
  Picture picture(FreeImage_Allocate(width, height, 24));
  if (!picture) return nullptr;
  // FreeImage keeps its rows bottom-up on 4-byte boundaries, as a DIB does.
  if (GetDIBits(nullptr, handle.m_hBitmap, 0, static_cast<UINT>(height), FreeImage_GetBits(picture.get()), &info,
                DIB_RGB_COLORS) != height)
    return nullptr;
  FreeImage_SetDotsPerMeterX(picture.get(), DotsPerMetre(handle.m_nXResolution));
  FreeImage_SetDotsPerMeterY(picture.get(), DotsPerMetre(handle.m_nYResolution));
  return picture;
}

}  // namespace imagelayer
