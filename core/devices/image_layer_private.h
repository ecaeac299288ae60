// Internal: what the image layer's calls share: FreeImage pictures to and from handles, resolutions and
// the exact copy of a bitmap.
#pragma once

#include "core/devices/free_image.h"

#include <memory>

#include "core/devices/image_layer.h"

namespace imagelayer {

struct FreeImageDeleter {
  void operator()(FIBITMAP* dib) const { FreeImage_Unload(dib); }
};
using Picture = std::unique_ptr<FIBITMAP, FreeImageDeleter>;

// The most pixels a decoded picture may have (8192 x 8192), so a file cannot make the layer hold more
// than a few hundred megabytes.
inline constexpr int64_t kMaxPixels = int64_t(1) << 26;

// Dots per metre to dots per inch, truncated after adding a half.
int32_t DotsPerInch(unsigned dotsPerMetre);
unsigned DotsPerMetre(int32_t dotsPerInch);

// The palette of the picture in the handle's order (red, green, blue, 0), a new array, or null.
PALETTEENTRY* CopyPalette(const RGBQUAD* colors, int count);
PALETTEENTRY* CopyPalette(const PALETTEENTRY* entries, int count);

// A new bitmap like the screen's holding the same pixels; null when it cannot be made.
HBITMAP DuplicateBitmap(HBITMAP bitmap);
// The handle's pixels as a FreeImage picture at the handle's resolution, at the handle's bits per pixel
// (8 with its palette when it states none but has one, else the bitmap's own); a depth of a colour table
// without a palette to index with becomes 24. Null when it has no pixels.
Picture PictureOfHandle(const _BITMAPHANDLE& handle);

}  // namespace imagelayer
