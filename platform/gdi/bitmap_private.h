// Internal: the pixels behind a bitmap handle, in DIB layout, and the cairo surface GDI draws them on.
#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

#include "platform/gdi/objects_private.h"
#include "platform/gdi/target.h"

// The bytes are the truth while the bitmap is in no device context; while selected, drawing goes to a
// 24-bit cairo surface that is written back to the bytes when it is deselected, flushed or read.
// 32-bit pixels keep their fourth byte through GDI drawing (GDI has no alpha of its own).
struct gdi_bitmap : gdi_object {
  gdi_bitmap(int w, int h, int bits, bool down) : gdi_object(7), width(w), height(h), bpp(bits), topDown(down) {
    pixels.assign(static_cast<size_t>(Stride()) * static_cast<size_t>(h), 0);
  }
  ~gdi_bitmap() override;
  int Describe(int size, LPVOID buffer) const override;

  int width, height, bpp;
  bool topDown;
  bool dibSection = false;           // its bytes are handed out to the caller
  uint32_t masks[3] = {0, 0, 0};     // red, green, blue for 16 and 32 bits with bit fields; 0 = default
  // The colours of a section of 1, 4 or 8 bits; empty for deeper ones and for a one-bit bitmap of black
  // and white.
  std::vector<RGBQUAD> colors;
  std::vector<uint8_t> pixels;
  cairo_surface_t* surface = nullptr;
  gdi_device* selectedInto = nullptr;

  int Stride() const { return ((width * bpp + 31) / 32) * 4; }
  uint8_t* Row(int yFromTop) {
    return pixels.data() + static_cast<size_t>(topDown ? yFromTop : height - 1 - yFromTop) * Stride();
  }
  // Blue, green and red in each pixel's first three bytes, so rows copy byte for byte.
  bool ByteOrdered() const { return bpp == 24 || (bpp == 32 && !masks[0]); }
  // Black and white bits, which block transfers convert through the contexts' colours.
  bool Monochrome() const { return bpp == 1 && colors.empty(); }
  uint32_t Get(int x, int y);           // 0xRRGGBB
  // A colour-table pixel takes the nearest colour of the table, keeping its index when that already shows
  // the colour.
  void Put(int x, int y, uint32_t rgb);
  void LoadSurface();                   // bytes -> a new surface
  void StoreSurface();                  // surface -> bytes (the surface stays)
  void DropSurface();
};

namespace gdi {

// The drawing target of a memory device context with a bitmap selected.
class BitmapTarget : public Target {
 public:
  BitmapTarget(gdi_bitmap* bitmap, int dpi);
  ~BitmapTarget() override;
  cairo_t* Context() override { return cr_; }
  const DeviceCaps& Caps() const override { return caps_; }

 private:
  DeviceCaps caps_;
  cairo_t* cr_;
};

// Makes sure every bitmap selected into a device context has its drawing written back.
void FlushBitmaps();
// Selection of a bitmap into a memory device context (the previous one is answered).
HGDIOBJ SelectBitmap(gdi_device* d, gdi_bitmap* bitmap);
void ReleaseBitmap(gdi_device* d);

}  // namespace gdi
