// Bitmap resources as DIB sections.
#include "platform/mfc/image_resource.h"

#include "platform/gdi/bitmaps.h"
#include "platform/res/resources.h"

HBITMAP LoadImage(HINSTANCE module, const wchar_t* name, UINT type, int cx, int cy, UINT) {
  // Only the picture's own size: nothing asks for a stretched copy.
  if (type != IMAGE_BITMAP || cx != 0 || cy != 0) return nullptr;
  const std::span<const uint8_t> bytes = res::FindResourceData(module, name, RT_BITMAP);
  if (bytes.empty()) return nullptr;
  return gdi::UnpackDib(bytes.data(), bytes.size());
}
