// What the image layer's calls share: resolutions, palettes, exact bitmap copies and FreeImage pictures
// of handles.
#include "core/devices/image_layer_private.h"

#include <climits>
#include <unordered_map>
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

namespace {

// The bitmap's rows as a FreeImage picture of 24 or 32 bits (the fourth byte as the bitmap holds it).
Picture Rows(HBITMAP bitmap, int bpp) {
  BITMAPINFO info;
  if (!DescribeAs(bitmap, bpp, false, info)) return nullptr;
  const int width = info.bmiHeader.biWidth, height = info.bmiHeader.biHeight;
  Picture picture(FreeImage_Allocate(width, height, bpp));
  // FreeImage keeps its rows bottom-up on 4-byte boundaries, as a DIB does.
  if (!picture || GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(height), FreeImage_GetBits(picture.get()), &info,
                            DIB_RGB_COLORS) != height)
    return nullptr;
  return picture;
}

// GDI drawing never writes the fourth byte: a picture whose fourth bytes are all 0 has no alpha and is
// opaque, not invisible.
void OpaqueUnlessItHasAlpha(FIBITMAP* picture) {
  const unsigned width = FreeImage_GetWidth(picture), height = FreeImage_GetHeight(picture);
  for (unsigned y = 0; y < height; ++y) {
    const BYTE* row = FreeImage_GetScanLine(picture, static_cast<int>(y));
    for (unsigned x = 0; x < width; ++x)
      if (row[x * 4 + 3] != 0) return;
  }
  for (unsigned y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(picture, static_cast<int>(y));
    for (unsigned x = 0; x < width; ++x) row[x * 4 + 3] = 0xFF;
  }
}

BYTE NearestEntry(const RGBQUAD* palette, int count, BYTE red, BYTE green, BYTE blue) {
  int best = 0, bestDistance = INT32_MAX;
  for (int i = 0; i < count; ++i) {
    const int dr = palette[i].rgbRed - red, dg = palette[i].rgbGreen - green, db = palette[i].rgbBlue - blue;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<BYTE>(best);
}

// The 24-bit rows as indices into the handle's palette: each colour's own entry, else the nearest one.
Picture Indexed(FIBITMAP* rgb, const _BITMAPHANDLE& handle, int bpp) {
  const unsigned width = FreeImage_GetWidth(rgb), height = FreeImage_GetHeight(rgb);
  Picture picture(FreeImage_Allocate(static_cast<int>(width), static_cast<int>(height), bpp));
  if (!picture) return nullptr;
  RGBQUAD* palette = FreeImage_GetPalette(picture.get());
  const int count = handle.m_nColors;
  for (int i = 0; i < count; ++i)
    palette[i] = {handle.m_pPalette[i].peBlue, handle.m_pPalette[i].peGreen, handle.m_pPalette[i].peRed, 0};
  BITMAPINFOHEADER* header = FreeImage_GetInfoHeader(picture.get());
  header->biClrUsed = header->biClrImportant = static_cast<DWORD>(count);
  std::unordered_map<uint32_t, BYTE> entries;
  for (unsigned y = 0; y < height; ++y) {
    const BYTE* from = FreeImage_GetScanLine(rgb, static_cast<int>(y));
    for (unsigned x = 0; x < width; ++x, from += 3) {
      const BYTE red = from[FI_RGBA_RED], green = from[FI_RGBA_GREEN], blue = from[FI_RGBA_BLUE];
      const auto [entry, fresh] = entries.try_emplace(uint32_t{red} << 16 | uint32_t{green} << 8 | blue, BYTE{0});
      if (fresh) entry->second = NearestEntry(palette, count, red, green, blue);
      BYTE index = entry->second;
      FreeImage_SetPixelIndex(picture.get(), x, y, &index);
    }
  }
  return picture;
}

bool Indexable(const _BITMAPHANDLE& handle, int bpp) {
  return handle.m_pPalette && handle.m_nColors > 0 && handle.m_nColors <= (1 << bpp);
}

// The handle's bits per pixel when it states a depth a file can hold; else 8 with a palette, else the
// bitmap's own.
int DepthOf(const _BITMAPHANDLE& handle) {
  switch (handle.m_nBitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32:
      return handle.m_nBitsPerPixel;
    default:
      break;
  }
  if (Indexable(handle, 8)) return 8;
  BITMAP b{};
  if (!handle.m_hBitmap || !GetObjectW(handle.m_hBitmap, sizeof b, &b)) return 0;
  return b.bmBitsPixel;
}

}  // namespace

Picture PictureOfHandle(const _BITMAPHANDLE& handle) {
  int bpp = DepthOf(handle);
  if (bpp <= 8 && !Indexable(handle, bpp)) bpp = 24;  // no colour table to index with
  Picture picture = Rows(handle.m_hBitmap, bpp == 32 ? 32 : 24);
  if (!picture) return nullptr;
  if (bpp == 32) OpaqueUnlessItHasAlpha(picture.get());
  if (bpp <= 8) picture = Indexed(picture.get(), handle, bpp);
  if (picture && bpp == 16) picture.reset(FreeImage_ConvertTo16Bits555(picture.get()));
  if (!picture) return nullptr;
  FreeImage_SetDotsPerMeterX(picture.get(), DotsPerMetre(handle.m_nXResolution));
  FreeImage_SetDotsPerMeterY(picture.get(), DotsPerMetre(handle.m_nYResolution));
  return picture;
}

}  // namespace imagelayer
