// Bitmaps on cairo image surfaces; straight and premultiplied alpha are converted at the edges.
#include "platform/gdiplus/bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/objects.h"

namespace Gdiplus {

namespace {

// Keeps a picture in a cairo image surface and moves pixels between it and colours, DIBs, PNG
// bytes and a lock buffer. A constructor cannot answer an error, so bad input leaves the surface
// null and sets the status, and the pixel methods then refuse to work. Code that touches the
// surface's memory directly flushes cairo's pending drawing first and marks the surface dirty
// after writing. LockBits and UnlockBits form a pair around one buffer: the first fills it, the
// second may write it back.
uint32_t* PixelAt(cairo_surface_t* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)) + x;
}
// Adding 127 rounds the division to the nearest value: 0x80FF0000 gives (255 * 128 + 127) / 255 =
// 128 for red, so 0x80800000. Low alpha loses detail: at alpha 1 a channel of 200 is stored as 1
// and comes back from Straighten as 255.
uint32_t Premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  auto c = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
  return (a << 24) | c(16) | c(8) | c(0);
}
uint32_t Straighten(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  // A channel larger than its alpha would exceed 255 and spill into its neighbour, hence the cap:
  // 200 at alpha 100 works out as 510 and becomes 255.
  auto c = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
  return (a << 24) | c(16) | c(8) | c(0);
}

}  // namespace

Image::~Image() {
  if (surface_) cairo_surface_destroy(surface_);
}

UINT Image::GetWidth() const { return surface_ ? UINT(cairo_image_surface_get_width(surface_)) : 0; }
UINT Image::GetHeight() const { return surface_ ? UINT(cairo_image_surface_get_height(surface_)) : 0; }

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
  // The product is taken in 64 bits so that it cannot wrap before the test. The limit is 2^28
  // pixels, 1 GiB at four bytes each: 16384 x 16384 still passes.
  if (width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 28)) {
    status_ = InvalidParameter;
    return;
  }
  // An RGB24 surface leaves the top byte of each pixel undefined, which is why GetPixel and
  // LockBits set it to 255 when they read.
  surface_ = cairo_image_surface_create(format == PixelFormat32bppRGB ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                        width, height);
}

Bitmap::Bitmap(HBITMAP bitmap, HPALETTE) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = 40;
  // Without a buffer this call only fills in the header, which gives the size needed for the
  // second call.
  if (!GetDIBits(nullptr, bitmap, 0, 0, nullptr, &info, DIB_RGB_COLORS)) {
    status_ = InvalidParameter;
    return;
  }
  // A DIB's height is negative when its rows are stored top first, so only its magnitude is the
  // picture's height.
  const int w = info.bmiHeader.biWidth, h = std::abs(info.bmiHeader.biHeight);
  // Asking for height -h delivers the top row first, the order of cairo's rows; at 32 bits a row
  // has no padding, so rows can be indexed by y * w + x.
  info.bmiHeader = {40, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
  GetDIBits(nullptr, bitmap, 0, UINT(h), rows.data(), &info, DIB_RGB_COLORS);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(surface_);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) *PixelAt(surface_, x, y) = 0xFF000000u | (rows[size_t(y) * w + x] & 0xFFFFFF);
  cairo_surface_mark_dirty(surface_);
}

Bitmap* Bitmap::FromEncoded(const void* data, size_t size) {
  static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto* bitmap = new Bitmap();
  // The size is tested before the comparison, so a short buffer is not read past its end.
  if (!data || size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0) {
    bitmap->status_ = UnknownImageFormat;
    return bitmap;
  }
  // The reader can live on the stack because cairo finishes reading the stream before the create
  // call returns.
  struct Reader {
    const uint8_t* at;
    size_t left;
  } reader{static_cast<const uint8_t*>(data), size};
  // The reader never hands out more than the bytes there are; a short picture fails to decode.
  const auto read = [](void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (length > r->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->at, length);
    r->at += length;
    r->left -= length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(read, &reader);
  // On failure cairo answers a surface in an error state, not null, so it still has to be
  // destroyed. The pixel limit is the same as for a new bitmap.
  if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(decoded) <= 0 ||
      int64_t(cairo_image_surface_get_width(decoded)) * cairo_image_surface_get_height(decoded) > (int64_t(1) << 28)) {
    cairo_surface_destroy(decoded);
    bitmap->status_ = GenericError;
    return bitmap;
  }
  // Drawing and pixel access expect 32-bit pixels; a grey or other PNG decodes to another format.
  bitmap->surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(decoded),
                                                cairo_image_surface_get_height(decoded));
  cairo_t* cr = cairo_create(bitmap->surface_);
  cairo_set_source_surface(cr, decoded, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(decoded);
  return bitmap;
}

Status Bitmap::SetResolution(REAL dpiX, REAL dpiY) {
  // Only the stored resolution changes; the pixels are not resampled.
  if (dpiX <= 0 || dpiY <= 0) return InvalidParameter;
  dpiX_ = dpiX;
  dpiY_ = dpiY;
  return Ok;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  // The signs are tested before the casts, since a negative coordinate would turn into a huge
  // unsigned one.
  if (!surface_ || !color || x < 0 || y < 0 || UINT(x) >= GetWidth() || UINT(y) >= GetHeight()) return InvalidParameter;
  cairo_surface_flush(surface_);
  uint32_t p = *PixelAt(surface_, x, y);
  // Without this an undefined top byte of 0 would make Straighten answer transparent black.
  if (cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24) p |= 0xFF000000u;
  color->SetValue(Straighten(p));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
  if (!surface_ || x < 0 || y < 0 || UINT(x) >= GetWidth() || UINT(y) >= GetHeight()) return InvalidParameter;
  cairo_surface_flush(surface_);
  *PixelAt(surface_, x, y) = Premultiply(color.GetValue());
  cairo_surface_mark_dirty(surface_);
  return Ok;
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* out) const {
  if (!surface_ || !out) return InvalidParameter;
  const int w = int(GetWidth()), h = int(GetHeight());
  BITMAPINFO info{};
  info.bmiHeader = {40, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  *out = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!*out) return OutOfMemory;
  // The view draws straight into the DIB section's memory and does not own it, so destroying the
  // view leaves the bits to the bitmap handle.
  cairo_surface_t* view = cairo_image_surface_create_for_data(static_cast<unsigned char*>(bits), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(view);
  cairo_set_source_rgba(cr, background.GetR() / 255.0, background.GetG() / 255.0, background.GetB() / 255.0,
                        background.GetA() / 255.0);
  cairo_paint(cr);
  // The default operator blends the picture over the background: half-transparent red, 0x80800000,
  // over opaque white ends as 0xFFFF7F7F.
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(view);
  cairo_surface_destroy(view);
  return Ok;
}

Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
  // A bitmap holds one lock at a time; a second attempt answers WrongState whatever its other
  // arguments are.
  if (!surface_ || !data || locked_) return locked_ ? WrongState : InvalidParameter;
  if (format != PixelFormat32bppARGB && format != PixelFormat32bppPARGB && format != PixelFormat32bppRGB) return NotImplemented;
  const Rect r = rect ? *rect : Rect(0, 0, INT(GetWidth()), INT(GetHeight()));
  if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || UINT(r.X + r.Width) > GetWidth() ||
      UINT(r.Y + r.Height) > GetHeight())
    return InvalidParameter;
  // The caller works on this copy, not on the surface, so drawing done while the lock is held does
  // not show in it.
  lock_ = Lock{r, flags, format, std::vector<uint32_t>(size_t(r.Width) * r.Height)};
  cairo_surface_flush(surface_);
  for (int y = 0; y < r.Height; ++y)
    for (int x = 0; x < r.Width; ++x) {
      uint32_t p = *PixelAt(surface_, r.X + x, r.Y + y);
      if (cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24) p |= 0xFF000000u;
      lock_.pixels[size_t(y) * r.Width + x] = format == PixelFormat32bppARGB ? Straighten(p) : p;
    }
  data->Width = UINT(r.Width);
  data->Height = UINT(r.Height);
  data->Stride = r.Width * 4;
  data->PixelFormat_ = format;
  // Scan0 points into the lock's own buffer and is valid only until UnlockBits clears it.
  data->Scan0 = lock_.pixels.data();
  locked_ = true;
  return Ok;
}

Status Bitmap::UnlockBits(BitmapData* data) {
  if (!locked_ || !data) return WrongState;
  // Without the write flag, changes made in the buffer are dropped. The format remembered from
  // LockBits decides whether the pixels must be premultiplied again.
  if (lock_.flags & ImageLockModeWrite) {
    for (int y = 0; y < lock_.rect.Height; ++y)
      for (int x = 0; x < lock_.rect.Width; ++x) {
        const uint32_t p = lock_.pixels[size_t(y) * lock_.rect.Width + x];
        *PixelAt(surface_, lock_.rect.X + x, lock_.rect.Y + y) = lock_.format == PixelFormat32bppARGB ? Premultiply(p) : p;
      }
    cairo_surface_mark_dirty(surface_);
  }
  locked_ = false;
  lock_.pixels.clear();
  return Ok;
}

}  // namespace Gdiplus
