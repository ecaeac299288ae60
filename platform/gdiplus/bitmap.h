// Gdiplus::Image and Bitmap: 32-bit ARGB pictures in memory, from and to DIBs, with locked pixel access.
#pragma once

#include <vector>

#include <cairo.h>

#include "platform/gdi/gdi_types.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Image {
 public:
  virtual ~Image();
  UINT GetWidth() const;
  UINT GetHeight() const;
  REAL GetHorizontalResolution() const { return dpiX_; }
  REAL GetVerticalResolution() const { return dpiY_; }
  Status GetLastStatus() const { return status_; }
  // Premultiplied ARGB32, the form cairo draws; null when construction failed.
  cairo_surface_t* Surface() const { return surface_; }

 protected:
  Image() = default;
  cairo_surface_t* surface_ = nullptr;
  REAL dpiX_ = 96, dpiY_ = 96;
  Status status_ = Ok;
};

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  // A copy of a GDI bitmap's colours, opaque (the DIB's fourth bytes are not alpha to GDI).
  Bitmap(HBITMAP bitmap, HPALETTE palette);
  static Bitmap* FromHBITMAP(HBITMAP bitmap, HPALETTE palette) { return new Bitmap(bitmap, palette); }
  // A picture decoded from the bytes of a PNG file, as a stream would hand them over; always a new
  // bitmap (the caller deletes it), whose status says UnknownImageFormat or GenericError when the bytes
  // are not a picture this layer reads.
  static Bitmap* FromEncoded(const void* data, size_t size);

  Status SetResolution(REAL dpiX, REAL dpiY);
  Status GetPixel(INT x, INT y, Color* color) const;
  Status SetPixel(INT x, INT y, const Color& color);
  // A new 32-bit DIB section of the picture over the background colour; the caller deletes it.
  Status GetHBITMAP(const Color& background, HBITMAP* out) const;
  // 32bppARGB hands out straight (not premultiplied) pixels, 32bppPARGB and 32bppRGB cairo's own.
  Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
  Status UnlockBits(BitmapData* data);

 private:
  Bitmap() = default;
  struct Lock {
    Rect rect;
    UINT flags = 0;
    PixelFormat format = 0;
    std::vector<uint32_t> pixels;
  };
  Lock lock_;
  bool locked_ = false;
};

}  // namespace Gdiplus
