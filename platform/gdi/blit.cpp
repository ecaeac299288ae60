// Block transfers through cairo patterns, and bitwise raster operations on readable pixels.
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmap_private.h"
#include "platform/gdi/device_private.h"
#include "platform/gdi/raster_private.h"

namespace {

// Copies blocks of pixels from one device context to another. Each public call has Prepare turn
// its logical rectangles into device pixels; the two plain copies then go on to Transfer_, while
// the blend calls Paint itself. Transfer_ first swaps in a recoloured source when just one side is
// one-bit, then paints SRCCOPY through cairo or combines pixels in a loop. Results land on the
// destination's cairo surface, so the bytes of a selected bitmap follow only once StoreSurface
// runs.
struct Transfer {
  gdi_device* dest;
  gdi_device* source;
  RECT to, from;  // device pixels
};

// Negative or zero extents are refused, so no call here mirrors a block.
bool Prepare(HDC dest, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh, Transfer& t) {
  t.dest = gdi::AsDevice(dest);
  t.source = gdi::AsDevice(source);
  if (!t.dest || !t.source || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
  t.to = gdi::ToDeviceRect(t.dest, x, y, x + w, y + h);
  t.from = gdi::ToDeviceRect(t.source, sx, sy, sx + sw, sy + sh);
  // Mapping can shrink a small block to nothing. Refusing that here keeps Paint from dividing by a
  // zero source extent.
  return t.to.right > t.to.left && t.to.bottom > t.to.top && t.from.right > t.from.left && t.from.bottom > t.from.top;
}

// Paints the source rectangle into the destination rectangle with pattern source.
void Paint(const Transfer& t, cairo_surface_t* source, cairo_filter_t filter, cairo_operator_t op, double alpha) {
  cairo_t* cr = t.dest->cr;
  // The clip, scale, source and operator set below must not leak into later drawing. The path is
  // not part of cairo's saved state, so leftovers are dropped separately before the clip is built.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, t.to.left, t.to.top, t.to.right - t.to.left, t.to.bottom - t.to.top);
  cairo_clip(cr);
  // With from 5..105 and to 10..210 the scale is 2: source column 55 lands at 10 + 2 * (55 - 5) =
  // 110.
  cairo_translate(cr, t.to.left, t.to.top);
  cairo_scale(cr, double(t.to.right - t.to.left) / (t.from.right - t.from.left),
              double(t.to.bottom - t.to.top) / (t.from.bottom - t.from.top));
  cairo_set_source_surface(cr, source, -t.from.left, -t.from.top);
  cairo_pattern_set_filter(cairo_get_source(cr), filter);
  // Samples past the surface's edge repeat the edge pixel; otherwise smooth scaling would mix
  // transparency into the border.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, op);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The surface still belongs to the source context, so callers must not destroy it. The flush
// completes pending drawing before its bytes are read directly.
cairo_surface_t* SourceSurface(const Transfer& t) {
  cairo_surface_t* s = cairo_get_target(t.source->cr);
  cairo_surface_flush(s);
  return s;
}

// A context with no bitmap selected counts as colour.
bool OneBit(const gdi_device* d) {
  const auto* bitmap = d->bitmap.as<gdi_bitmap>();
  return bitmap && bitmap->Monochrome();
}

// COLORREF keeps red in the low byte, the surface in bits 16..23: 0x000000FF becomes 0xFFFF0000.
uint32_t Opaque(COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// What a block between a one-bit and a colour picture copies: from colour, the source's background
// colour gives white (1) and every other colour black (0); from one bit, black takes the destination's
// text colour and white its background colour (drawing on a one-bit picture counts as the nearer of the
// two). Null when both sides are alike.
cairo_surface_t* ConvertedSource(const Transfer& t, cairo_surface_t* from) {
  const bool toOneBit = OneBit(t.dest), fromOneBit = OneBit(t.source);
  if (toOneBit == fromOneBit || cairo_surface_get_type(from) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  // The whole surface is converted, not just the block, so t.from still addresses the same pixels
  // in the copy. The caller owns that copy.
  const int w = cairo_image_surface_get_width(from), h = cairo_image_surface_get_height(from);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  const unsigned char* fd = cairo_image_surface_get_data(from);
  unsigned char* od = cairo_image_surface_get_data(out);
  const int fs = cairo_image_surface_get_stride(from), os = cairo_image_surface_get_stride(out);
  const uint32_t key = Opaque(t.source->state.bkColor) & 0xFFFFFF;
  const uint32_t black = Opaque(t.dest->state.textColor), white = Opaque(t.dest->state.bkColor);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t pixel;
      std::memcpy(&pixel, fd + y * fs + x * 4, 4);
      pixel &= 0xFFFFFF;
      // Grey 128 sums to 384 and counts as white, grey 127 to 381 and counts as black, the same
      // threshold gdi_bitmap::Put uses.
      const uint32_t sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
      const uint32_t converted = toOneBit ? (pixel == key ? 0xFFFFFFFFu : 0xFF000000u) : (sum >= 3 * 128 ? white : black);
      std::memcpy(od + y * os + x * 4, &converted, 4);
    }
  cairo_surface_mark_dirty(out);
  return out;
}

// SRCAND, SRCPAINT, SRCINVERT on the colour bits of an image destination.
BOOL Bitwise(const Transfer& t, DWORD rop, cairo_surface_t* from) {
  cairo_surface_t* to = cairo_get_target(t.dest->cr);
  if (cairo_surface_get_type(to) != CAIRO_SURFACE_TYPE_IMAGE || cairo_surface_get_type(from) != CAIRO_SURFACE_TYPE_IMAGE)
    return FALSE;
  cairo_surface_flush(to);
  const int tw = cairo_image_surface_get_width(to), th = cairo_image_surface_get_height(to);
  const int fw = cairo_image_surface_get_width(from), fh = cairo_image_surface_get_height(from);
  unsigned char* td = cairo_image_surface_get_data(to);
  const unsigned char* fd = cairo_image_surface_get_data(from);
  const int ts = cairo_image_surface_get_stride(to), fs = cairo_image_surface_get_stride(from);
  // Writing bytes directly bypasses cairo's clip, so each pixel is tested against the visible
  // region instead.
  const gdi::Region visible = gdi::VisibleRegion(t.dest);
  for (int y = std::max<LONG>(t.to.top, 0); y < std::min<LONG>(t.to.bottom, th); ++y)
    for (int x = std::max<LONG>(t.to.left, 0); x < std::min<LONG>(t.to.right, tw); ++x) {
      // Pixels map one to one: with to.left 10 and from.left 4, x = 12 reads u = 6. Pixels whose
      // source lies outside its surface stay unchanged.
      const int u = t.from.left + (x - t.to.left), v = t.from.top + (y - t.to.top);
      if (u < 0 || v < 0 || u >= fw || v >= fh || !visible.Contains(x, y)) continue;
      uint32_t a, b;
      std::memcpy(&a, td + y * ts + x * 4, 4);
      std::memcpy(&b, fd + v * fs + u * 4, 4);
      const uint32_t colour = rop == SRCAND ? (a & b) : rop == SRCPAINT ? (a | b) : (a ^ b);
      // The destination keeps its top byte, which an exclusive or of two opaque pixels would
      // otherwise clear.
      const uint32_t out = (a & 0xFF000000u) | (colour & 0xFFFFFF);
      std::memcpy(td + y * ts + x * 4, &out, 4);
    }
  cairo_surface_mark_dirty(to);
  return TRUE;
}

BOOL Transfer_(const Transfer& t, DWORD rop, bool stretched) {
  const bool copy = rop == SRCCOPY;
  // Bitwise has no scaling, so stretched blocks are accepted for SRCCOPY alone.
  if (!copy && (stretched || (rop != SRCAND && rop != SRCPAINT && rop != SRCINVERT))) return FALSE;
  cairo_surface_t* source = SourceSurface(t);
  cairo_surface_t* converted = ConvertedSource(t, source);
  cairo_surface_t* from = converted ? converted : source;
  BOOL done = TRUE;
  if (copy) {
    // Unscaled copies stay on the nearest filter, which reproduces pixels exactly.
    const bool smooth = stretched && t.dest->state.stretchMode == HALFTONE;
    Paint(t, from, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST, CAIRO_OPERATOR_SOURCE, 1.0);
  } else {
    done = Bitwise(t, rop, from);
  }
  if (converted) cairo_surface_destroy(converted);
  return done;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int w, int h, HDC source, int sx, int sy, DWORD rop) {
  Transfer t;
  if (!Prepare(dest, x, y, w, h, source, sx, sy, w, h, t)) return FALSE;
  // The source keeps the destination's size in device pixels when the two mappings differ.
  t.from.right = t.from.left + (t.to.right - t.to.left);
  t.from.bottom = t.from.top + (t.to.bottom - t.to.top);
  // Both rectangles now have equal size, so nothing is stretched and Paint's scale is 1.
  return Transfer_(t, rop, false);
}

BOOL StretchBlt(HDC dest, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh, DWORD rop) {
  Transfer t;
  if (!Prepare(dest, x, y, w, h, source, sx, sy, sw, sh, t)) return FALSE;
  // Sizes are compared in device pixels, so a call that turns out unscaled may still use the
  // bitwise operations.
  const bool same = t.to.right - t.to.left == t.from.right - t.from.left && t.to.bottom - t.to.top == t.from.bottom - t.from.top;
  return Transfer_(t, rop, !same);
}

BOOL AlphaBlend(HDC dest, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh, BLENDFUNCTION blend) {
  Transfer t;
  if (blend.BlendOp != AC_SRC_OVER || !Prepare(dest, x, y, w, h, source, sx, sy, sw, sh, t)) return FALSE;
  cairo_surface_t* from = SourceSurface(t);
  cairo_surface_t* withAlpha = nullptr;
  auto* bitmap = t.source->bitmap.as<gdi_bitmap>();
  // Without this flag, or at another depth, only the constant alpha applies.
  if ((blend.AlphaFormat & AC_SRC_ALPHA) && bitmap && bitmap->bpp == 32) {
    // The bitmap's bytes are premultiplied BGRA, cairo's own ARGB32 order.
    bitmap->StoreSurface();
    // The selected bitmap's drawing surface is RGB24 and carries no alpha, so the blend reads the
    // bitmap's bytes, just brought up to date by StoreSurface, which leaves their fourth byte
    // alone.
    withAlpha = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height);
    unsigned char* data = cairo_image_surface_get_data(withAlpha);
    const int stride = cairo_image_surface_get_stride(withAlpha);
    for (int row = 0; row < bitmap->height; ++row)
      std::memcpy(data + row * stride, bitmap->Row(row), static_cast<size_t>(bitmap->width) * 4);
    cairo_surface_mark_dirty(withAlpha);
    from = withAlpha;
  }
  // The constant multiplies any per-pixel alpha: 255 leaves it as it is, 128 gives about 0.5, and
  // 0 leaves the destination unchanged.
  Paint(t, from, CAIRO_FILTER_GOOD, CAIRO_OPERATOR_OVER, blend.SourceConstantAlpha / 255.0);
  if (withAlpha) cairo_surface_destroy(withAlpha);
  return TRUE;
}
