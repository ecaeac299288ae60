// Packed DIB blocks as clipboards and files carry them.
#include <cstddef>
#include <cstdint>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HBITMAP bitmap = gdi::UnpackDib(data, size);
  if (!bitmap) return 0;
  gdi::PackDib(bitmap);
  DeleteObject(bitmap);
  return 0;
}
