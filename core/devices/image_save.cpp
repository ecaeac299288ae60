// Saving image-layer pictures to files through FreeImage, and as enhanced metafiles of our own.
#include <cstdio>
#include <string>
#include <utility>

#include "core/devices/image_layer_private.h"
#include "platform/gdi/enh_metafile.h"
#include "platform/io/atomic_file.h"

namespace {

// The FreeImage format a code writes, FIF_UNKNOWN for codes of no such format.
FREE_IMAGE_FORMAT FormatOfCode(int code) {
  switch (code) {
    case kImageGif: return FIF_GIF;
    case 3: case 11: case 17: case 85: case 86: case 94: return FIF_TIFF;
    case kImageBmp: return FIF_BMP;
    case kImageJpeg: return FIF_JPEG;
    case kImagePng: return FIF_PNG;
    default: return FIF_UNKNOWN;
  }
}

// The whole content, or nothing: the file keeps its old content unless the new one is complete.
bool WriteFile(const wchar_t* path, const void* data, size_t size) {
  io::AtomicFile file(path);
  if (!file.file()) return false;
  if (std::fwrite(data, 1, size, file.file()) != size) return false;
  return file.Commit();
}

int SaveMetafile(const wchar_t* path, const _BITMAPHANDLE& handle) {
  const std::string metafile = gdi::BitmapMetafile(handle.m_hBitmap);
  if (metafile.empty()) return kImageFailure;
  return WriteFile(path, metafile.data(), metafile.size()) ? kImageSuccess : kImageFailure;
}

// The picture in a depth the format writes: a JPEG has 24 bits, a GIF a colour table of at most 256
// colours (Wu quantisation of a picture of more bits); other formats keep the depth they can hold.
imagelayer::Picture AsTheFormatNeeds(imagelayer::Picture picture, FREE_IMAGE_FORMAT format) {
  const unsigned bpp = FreeImage_GetBPP(picture.get());
  const bool toRgb = format == FIF_JPEG ? bpp != 24 : format == FIF_GIF ? bpp > 8 : !FreeImage_FIFSupportsExportBPP(format, static_cast<int>(bpp));
  if (toRgb) picture.reset(FreeImage_ConvertTo24Bits(picture.get()));
  if (picture && format == FIF_GIF && bpp > 8) picture.reset(FreeImage_ColorQuantize(picture.get(), FIQ_WUQUANT));
  return picture;
}

int SaveThroughFreeImage(const wchar_t* path, const _BITMAPHANDLE& handle, FREE_IMAGE_FORMAT format) {
  imagelayer::Picture picture = imagelayer::PictureOfHandle(handle);
  if (picture) picture = AsTheFormatNeeds(std::move(picture), format);
  if (!picture) return kImageFailure;
  FIMEMORY* memory = FreeImage_OpenMemory(nullptr, 0);
  if (!memory) return kImageFailure;
  BYTE* data = nullptr;
  DWORD size = 0;
  const bool written = FreeImage_SaveToMemory(format, picture.get(), memory, 0) &&
                       FreeImage_AcquireMemory(memory, &data, &size) && WriteFile(path, data, size);
  FreeImage_CloseMemory(memory);
  return written ? kImageSuccess : kImageFailure;
}

}  // namespace

int L_SaveFile(const wchar_t* path, pBITMAPHANDLE handle, int format, int, int) {
  if (!path || !handle) return kImageFailure;
  if (format == kImageEmf || format == kImageEmfToo) return SaveMetafile(path, *handle);
  const FREE_IMAGE_FORMAT type = FormatOfCode(format);
  if (type == FIF_UNKNOWN) return kImageUnsupportedFormat;
  return SaveThroughFreeImage(path, *handle, type);
}

HENHMETAFILE L_ConvertToEMF(pBITMAPHANDLE handle) {
  if (!handle) return nullptr;
  std::string metafile = gdi::BitmapMetafile(handle->m_hBitmap);
  if (metafile.empty()) return nullptr;
  return new gdi_enh_metafile{std::move(metafile)};
}
