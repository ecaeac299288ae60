// Decoding pictures from memory through FreeImage into image-layer handles.
#include "core/devices/image_layer_private.h"

#include <limits>

#include "platform/bytes/byte_reader.h"
#include "platform/gdi/bitmaps.h"
#include "platform/win/read_write_exception.h"

namespace {

using imagelayer::Picture;

// The raster formats pictures come in. FreeImage reads many more (camera raw, PSD, OpenEXR, ...), each
// through a decoder of its own; outside bytes reach only the ones pictures on a chart need.
bool Readable(FREE_IMAGE_FORMAT format) {
  switch (format) {
    case FIF_BMP: case FIF_ICO: case FIF_JPEG: case FIF_PNG: case FIF_GIF: case FIF_TIFF:
      return FreeImage_FIFSupportsReading(format) != 0;
    default:
      return false;
  }
}

uint32_t BigEndian(uint32_t stored) { return __builtin_bswap32(stored); }

// Whether a PNG states its resolution (a pHYs chunk in metres before the pixels): FreeImage gives a PNG
// without one 72 dots per inch, where a picture that states none is taken at 96.
bool PngStatesResolution(const void* data, size_t size) {
  constexpr uint32_t kPhys = 0x73594870, kIdat = 0x54414449, kIend = 0x444E4549;  // as read little-endian
  try {
    bytes::ByteReader reader(data, size);
    reader.Skip(8);  // the signature
    for (;;) {
      const uint32_t length = BigEndian(reader.U32());
      const uint32_t type = reader.U32();
      if (type == kIdat || type == kIend) return false;
      if (type == kPhys && length == 9) {
        const uint32_t x = BigEndian(reader.U32()), y = BigEndian(reader.U32());
        return reader.U8() == 1 && x != 0 && y != 0;
      }
      reader.Skip(uint64_t{length} + 4);  // the data and its CRC
    }
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
}

// Whether an uncompressed BMP holds fewer bytes than its rows need. FreeImage decodes such a file anyway,
// with whatever lies past the end, so a hundred bytes could claim fifty million pixels of nothing.
bool TruncatedBmp(const void* data, size_t size) {
  constexpr uint32_t kUncompressed = 0, kBitFields = 3;
  try {
    bytes::ByteReader reader(data, size);
    reader.Skip(10);
    const uint64_t pixelOffset = reader.U32();
    const uint32_t headerSize = reader.U32();
    int64_t width = 0, height = 0;
    uint32_t bitCount = 0, compression = kUncompressed;
    if (headerSize == 12) {
      width = reader.U16();
      height = reader.U16();
      reader.Skip(2);
      bitCount = reader.U16();
    } else {
      width = reader.I32();
      height = reader.I32();
      reader.Skip(2);
      bitCount = reader.U16();
      compression = reader.U32();
    }
    if (compression != kUncompressed && compression != kBitFields) return false;
    const uint64_t stride = (static_cast<uint64_t>(width < 0 ? -width : width) * bitCount + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    return pixelOffset + stride * rows > size;
  } catch (CReadWriteException* e) {
    e->Delete();
    return true;
  }
}

// Whether a GIF's first picture claims more pixels than its bytes can encode, read from its image
// descriptor before FreeImage allocates the picture. A code of the GIF's compression stands for at most
// 4096 pixels and takes more than a byte, so a few hundred bytes that claim millions of pixels are a cut or
// forged file, which FreeImage would allocate in full and fill out with the background colour.
bool GifClaimsMoreThanItHolds(const void* data, size_t size) {
  constexpr uint64_t kMostPixelsPerByte = 4096;
  constexpr uint8_t kExtension = 0x21, kImageDescriptor = 0x2C, kHasColourTable = 0x80;
  try {
    bytes::ByteReader reader(data, size);
    reader.Skip(10);  // the signature and the screen's size
    const uint8_t flags = reader.U8();
    reader.Skip(2);
    if (flags & kHasColourTable) reader.Skip(uint64_t{3} << ((flags & 7) + 1));
    for (;;) {
      const uint8_t block = reader.U8();
      if (block == kExtension) {
        reader.Skip(1);  // the label, then sized blocks up to an empty one
        for (uint8_t length = reader.U8(); length != 0; length = reader.U8()) reader.Skip(length);
        continue;
      }
      if (block != kImageDescriptor) return false;
      reader.Skip(4);  // the picture's place on the screen
      const uint64_t width = reader.U16(), height = reader.U16();
      return width * height > uint64_t{size} * kMostPixelsPerByte;
    }
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
}

bool StatesResolution(FREE_IMAGE_FORMAT format, const void* data, size_t size) {
  if (format == FIF_GIF || format == FIF_ICO) return false;
  return format != FIF_PNG || PngStatesResolution(data, size);
}

bool TooLarge(FIBITMAP* dib) {
  return int64_t{FreeImage_GetWidth(dib)} * int64_t{FreeImage_GetHeight(dib)} > imagelayer::kMaxPixels;
}

// The picture in a form the drawing layer takes: plain 1, 4, 8, 24 or 32 bits, transparency laid on white
// (the drawing layer has no alpha, and the colour under a transparent pixel is often black). Null when a
// conversion fails.
Picture Drawable(Picture picture) {
  if (FreeImage_GetImageType(picture.get()) != FIT_BITMAP)
    picture.reset(FreeImage_ConvertToType(picture.get(), FIT_BITMAP, TRUE));
  if (picture && FreeImage_GetBPP(picture.get()) == 16) picture.reset(FreeImage_ConvertTo24Bits(picture.get()));
  if (picture && FreeImage_IsTransparent(picture.get())) {
    RGBQUAD white{255, 255, 255, 0};
    Picture flat(FreeImage_ConvertTo32Bits(picture.get()));
    picture.reset(flat ? FreeImage_Composite(flat.get(), FALSE, &white, nullptr) : nullptr);
  }
  return picture;
}

// Step one of loading: -9 for bytes of no format read here, 0 when they do not decode.
int Decode(const void* buffer, size_t size, Picture& out) {
  FIMEMORY* memory = FreeImage_OpenMemory(static_cast<BYTE*>(const_cast<void*>(buffer)), static_cast<DWORD>(size));
  if (!memory) return kImageFailure;
  const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
  int result = kImageUnsupportedFormat;
  if (Readable(format)) {
    result = kImageFailure;
    if ((format == FIF_BMP && TruncatedBmp(buffer, size)) || (format == FIF_GIF && GifClaimsMoreThanItHolds(buffer, size))) {
      FreeImage_CloseMemory(memory);
      return result;
    }
    // The header alone first, so a picture too large to hold is refused before its pixels are allocated.
    Picture header(FreeImage_FIFSupportsNoPixels(format) ? FreeImage_LoadFromMemory(format, memory, FIF_LOAD_NOPIXELS)
                                                          : nullptr);
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    if (!header || !TooLarge(header.get())) {
      out.reset(FreeImage_LoadFromMemory(format, memory, format == FIF_JPEG ? JPEG_ACCURATE : 0));
      if (out && !TooLarge(out.get())) out = Drawable(std::move(out));
      else out.reset();
      if (out && !StatesResolution(format, buffer, size)) {
        FreeImage_SetDotsPerMeterX(out.get(), 0);
        FreeImage_SetDotsPerMeterY(out.get(), 0);
      }
      if (out) result = kImageSuccess;
    }
  }
  FreeImage_CloseMemory(memory);
  return result;
}

}  // namespace

int L_LoadMemory(const void* buffer, pBITMAPHANDLE handle, uint32_t structSize, int bitsPerPixel, int order, int,
                 void*, void*, size_t bufferSize) {
  if (!handle || !buffer || bufferSize == 0 || bufferSize > std::numeric_limits<DWORD>::max()) return kImageFailure;
  Picture picture;
  const int decoded = Decode(buffer, bufferSize, picture);
  if (decoded != kImageSuccess) return decoded;
  FIBITMAP* dib = picture.get();
  HBITMAP bitmap = CreateDIBitmap(nullptr, FreeImage_GetInfoHeader(dib), CBM_INIT, FreeImage_GetBits(dib),
                                  FreeImage_GetInfo(dib), DIB_RGB_COLORS);
  if (!bitmap) return kImageFailure;
  int32_t dpiX = imagelayer::DotsPerInch(FreeImage_GetDotsPerMeterX(dib));
  int32_t dpiY = imagelayer::DotsPerInch(FreeImage_GetDotsPerMeterY(dib));
  if (dpiX == 0 || dpiY == 0) dpiX = dpiY = 96;
  handle->m_nStructSize = structSize;
  handle->m_hBitmap = bitmap;
  handle->m_nWidth = static_cast<int32_t>(FreeImage_GetWidth(dib));
  handle->m_nHeight = static_cast<int32_t>(FreeImage_GetHeight(dib));
  handle->m_nSize = int64_t{FreeImage_GetPitch(dib)} * handle->m_nHeight;
  handle->m_nBitsPerPixel = bitsPerPixel;
  handle->m_nOrder = order;
  handle->m_nColors = static_cast<int32_t>(FreeImage_GetColorsUsed(dib));
  handle->m_pPalette = imagelayer::CopyPalette(FreeImage_GetPalette(dib), handle->m_nColors);
  if (!handle->m_pPalette) handle->m_nColors = 0;
  handle->m_nXResolution = dpiX;
  handle->m_nYResolution = dpiY;
  return kImageSuccess;
}

int L_FileInfoMemory(const void*, FILEINFO* info, uint32_t, size_t bufferSize) {
  if (!info) return kImageFailure;
  info->m_nFormat = kImageDecodable;
  info->m_nSizeDisk = static_cast<int64_t>(bufferSize);
  return kImageSuccess;
}
