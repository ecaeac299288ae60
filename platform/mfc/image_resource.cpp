// Bitmap resources and bitmap files as DIB sections.
#include "platform/mfc/image_resource.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/bytes/byte_reader.h"
#include "platform/gdi/bitmaps.h"
#include "platform/io/wide_file.h"
#include "platform/res/resources.h"

namespace {

HBITMAP LoadBitmapFile(const wchar_t* path) {
  if (!path) return nullptr;
  FILE* file = _wfopen(path, L"rb");
  if (!file) return nullptr;
  struct stat status {};
  HBITMAP bitmap = nullptr;
  // Every size and offset in the file is checked against what the file holds.
  if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
    bytes::ByteReader reader([file](void* target, size_t want) { return std::fread(target, 1, want, file); },
                             static_cast<uint64_t>(status.st_size));
    bitmap = gdi::ReadBitmapFile(reader);
  }
  std::fclose(file);
  return bitmap;
}

}  // namespace

HBITMAP LoadImage(HINSTANCE module, const wchar_t* name, UINT type, int cx, int cy, UINT flags) {
  // Only the picture's own size: nothing asks for a stretched copy.
  if (type != IMAGE_BITMAP || cx != 0 || cy != 0) return nullptr;
  if (flags & LR_LOADFROMFILE) return LoadBitmapFile(name);
  const std::span<const uint8_t> bytes = res::FindResourceData(module, name, RT_BITMAP);
  if (bytes.empty()) return nullptr;
  return (flags & LR_CREATEDIBSECTION) ? gdi::UnpackDibSection(bytes.data(), bytes.size())
                                       : gdi::UnpackDib(bytes.data(), bytes.size());
}
