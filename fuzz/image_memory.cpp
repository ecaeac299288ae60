// Pictures decoded from memory by the image layer, as files other people made reach it.
#include <cstddef>
#include <cstdint>

#include "core/devices/image_layer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILEINFO info;
  L_FileInfoMemory(data, &info, sizeof info, size);
  _BITMAPHANDLE handle;
  if (L_LoadMemory(data, &handle, kBitmapHandleStamp, 0, 1, 0, nullptr, nullptr, size) == kImageSuccess) {
    _BITMAPHANDLE copy;
    L_CopyBitmap(&copy, &handle, kBitmapHandleStamp);
    L_FreeBitmap(&copy);
  }
  L_FreeBitmap(&handle);
  return 0;
}
