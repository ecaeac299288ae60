// Bitmap objects: DIB layouts, their drawing surfaces, selection into memory contexts, DIB blocks.
#include "platform/gdi/bitmaps.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <unordered_set>

#include <pixman.h>

#include "platform/bytes/byte_reader.h"
#include "platform/gdi/bitmap_private.h"
#include "platform/gdi/device_private.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/objects.h"
#include "platform/win/read_write_exception.h"

namespace {

std::unordered_set<gdi_bitmap*>& Selected() {
  static std::unordered_set<gdi_bitmap*> selected;
  return selected;
}

int Shift(uint32_t mask) { int s = 0; while (mask && !(mask & 1)) { mask >>= 1; ++s; } return s; }
int Width(uint32_t mask) { mask >>= Shift(mask); int w = 0; while (mask & 1) { mask >>= 1; ++w; } return w; }

// One channel of a masked pixel, scaled to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  const int w = Width(mask);
  if (w == 0) return 0;
  const uint32_t v = (pixel & mask) >> Shift(mask), max = (1u << w) - 1;
  return (v * 255 + max / 2) / max;
}
uint32_t Pack(uint32_t value8, uint32_t mask) {
  const int w = Width(mask);
  if (w == 0) return 0;
  const uint32_t max = (1u << w) - 1;
  return (((value8 * max + 127) / 255) << Shift(mask)) & mask;
}

const uint32_t k555[3] = {0x7C00, 0x03E0, 0x001F};

gdi_bitmap* AsBitmap(HGDIOBJ h) { return gdi::As<gdi_bitmap>(h, OBJ_BITMAP); }

// One row of pixels from one layout to another through pixman, whose converters are vectorised: a
// chart picture passes through here each time it enters or leaves a device context.
void ConvertRow(pixman_format_code_t fromFormat, const void* from, pixman_format_code_t toFormat, void* to, int width) {
  const auto rowBytes = [width](pixman_format_code_t format) { return (width * PIXMAN_FORMAT_BPP(format) + 31) / 32 * 4; };
  pixman_image_t* source = pixman_image_create_bits(fromFormat, width, 1, static_cast<uint32_t*>(const_cast<void*>(from)),
                                                    rowBytes(fromFormat));
  pixman_image_t* target = pixman_image_create_bits(toFormat, width, 1, static_cast<uint32_t*>(to), rowBytes(toFormat));
  if (source && target) pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, 0, 0, width, 1);
  if (source) pixman_image_unref(source);
  if (target) pixman_image_unref(target);
}

}  // namespace

gdi_bitmap::~gdi_bitmap() { DropSurface(); }

int gdi_bitmap::Describe(int size, LPVOID buffer) const {
  BITMAP b{0, width, height, Stride(), 1, static_cast<WORD>(bpp),
           dibSection ? const_cast<uint8_t*>(pixels.data()) : nullptr};
  if (!dibSection || !buffer || size < static_cast<int>(sizeof(DIBSECTION))) return gdi::CopyDescription(b, size, buffer);
  DIBSECTION section{};
  section.dsBm = b;
  section.dsBmih = {40, width, topDown ? -height : height, 1, static_cast<WORD>(bpp),
                    masks[0] ? BI_BITFIELDS : BI_RGB, static_cast<DWORD>(pixels.size()), 0, 0,
                    static_cast<DWORD>(colors.size()), 0};
  std::copy(std::begin(masks), std::end(masks), section.dsBitfields);
  return gdi::CopyDescription(section, size, buffer);
}

uint32_t gdi_bitmap::Get(int x, int y) {
  if (!colors.empty()) {
    const unsigned index = gdi::PixelIndex(Row(y), x, bpp);
    if (index >= colors.size()) return 0;  // past the table: black, as a packed block draws it
    const RGBQUAD& c = colors[index];
    return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
  }
  if (bpp == 1) return (Row(y)[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
  const uint8_t* p = Row(y) + static_cast<size_t>(x) * (bpp / 8);
  if (ByteOrdered()) return p[0] | (p[1] << 8) | (p[2] << 16);
  uint32_t v = 0;
  std::memcpy(&v, p, bpp / 8);
  const uint32_t* m = masks[0] ? masks : k555;
  return Channel(v, m[2]) | (Channel(v, m[1]) << 8) | (Channel(v, m[0]) << 16);
}

void gdi_bitmap::Put(int x, int y, uint32_t rgb) {
  if (!colors.empty()) {
    if (Get(x, y) == rgb) return;
    const auto distance = [rgb](const RGBQUAD& c) {
      const int dr = c.rgbRed - int((rgb >> 16) & 0xFF), dg = c.rgbGreen - int((rgb >> 8) & 0xFF), db = c.rgbBlue - int(rgb & 0xFF);
      return dr * dr + dg * dg + db * db;
    };
    const auto nearest = std::min_element(colors.begin(), colors.end(),
                                          [&](const RGBQUAD& a, const RGBQUAD& b) { return distance(a) < distance(b); });
    gdi::SetPixelIndex(Row(y), x, bpp, static_cast<unsigned>(nearest - colors.begin()));
    return;
  }
  if (bpp == 1) {
    // Drawing on a one-bit picture keeps the nearer of black and white.
    const uint32_t sum = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
    const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
    uint8_t& byte = Row(y)[x / 8];
    byte = static_cast<uint8_t>(sum >= 3 * 128 ? byte | bit : byte & ~bit);
    return;
  }
  uint8_t* p = Row(y) + static_cast<size_t>(x) * (bpp / 8);
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  if (ByteOrdered()) {
    p[0] = static_cast<uint8_t>(b);
    p[1] = static_cast<uint8_t>(g);
    p[2] = static_cast<uint8_t>(r);
    return;
  }
  const uint32_t* m = masks[0] ? masks : k555;
  uint32_t v = 0;
  std::memcpy(&v, p, bpp / 8);
  v = (v & ~(m[0] | m[1] | m[2])) | Pack(r, m[0]) | Pack(g, m[1]) | Pack(b, m[2]);
  std::memcpy(p, &v, bpp / 8);
}

void gdi_bitmap::LoadSurface() {
  if (!surface) surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    if (ByteOrdered()) {
      // The surface's fourth byte is opaque whatever the bitmap's holds.
      ConvertRow(bpp == 24 ? PIXMAN_r8g8b8 : PIXMAN_x8r8g8b8, Row(y), PIXMAN_a8r8g8b8, row, width);
    } else {
      for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | Get(x, y);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void gdi_bitmap::StoreSurface() {
  if (!surface) return;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    if (bpp == 24) {
      ConvertRow(PIXMAN_x8r8g8b8, row, PIXMAN_r8g8b8, Row(y), width);
    } else if (ByteOrdered()) {
      // Blue, green and red come from the surface; the fourth byte stays the bitmap's.
      uint8_t* p = Row(y);
      for (int x = 0; x < width; ++x, p += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, p, 4);
        pixel = (pixel & 0xFF000000u) | (row[x] & 0x00FFFFFFu);
        std::memcpy(p, &pixel, 4);
      }
    } else {
      for (int x = 0; x < width; ++x) Put(x, y, row[x] & 0xFFFFFF);
    }
  }
}

void gdi_bitmap::DropSurface() {
  if (!surface) return;
  cairo_surface_destroy(surface);
  surface = nullptr;
}

namespace gdi {

BitmapTarget::BitmapTarget(gdi_bitmap* bitmap, int dpi) {
  caps_.width = caps_.physicalWidth = bitmap->width;
  caps_.height = caps_.physicalHeight = bitmap->height;
  caps_.dpiX = caps_.dpiY = dpi;
  cr_ = cairo_create(bitmap->surface);
}

BitmapTarget::~BitmapTarget() { cairo_destroy(cr_); }

void FlushBitmaps() {
  for (gdi_bitmap* b : Selected()) b->StoreSurface();
}

void ReleaseBitmap(gdi_device* d) {
  auto* old = d->bitmap.as<gdi_bitmap>();
  if (!old) return;
  Retarget(d, d->emptyTarget);
  old->StoreSurface();
  old->DropSurface();
  old->selectedInto = nullptr;
  Selected().erase(old);
  d->bitmap = ObjectRef();
}

// What a new memory context holds: selecting it again takes the context's bitmap out.
HGDIOBJ Placeholder() {
  static HGDIOBJ placeholder = [] {
    auto* one = new gdi_bitmap(1, 1, 32, true);
    one->stock = true;
    return Register(one);
  }();
  return placeholder;
}

HGDIOBJ SelectBitmap(gdi_device* d, gdi_bitmap* bitmap) {
  // Only a memory context takes a bitmap, and a bitmap sits in one context at a time.
  if (!d->memory || (bitmap->selectedInto && bitmap->selectedInto != d)) return nullptr;
  gdi_bitmap* old = d->bitmap.as<gdi_bitmap>();
  if (old == bitmap) return bitmap;
  ObjectRef keep(old);  // the answer must outlive the release below
  HGDIOBJ previous = old ? static_cast<HGDIOBJ>(old) : Placeholder();
  const int dpi = d->target->Caps().dpiX;
  ReleaseBitmap(d);
  if (bitmap == Placeholder()) return keep.get() && keep.get()->refs > 1 ? previous : nullptr;
  bitmap->LoadSurface();
  bitmap->selectedInto = d;
  Selected().insert(bitmap);
  d->bitmap = ObjectRef(bitmap);
  Retarget(d, std::make_shared<BitmapTarget>(bitmap, dpi));
  return !old || keep.get()->refs > 1 ? previous : nullptr;
}

}  // namespace gdi

namespace {

// Null when the pixels cannot be allocated.
HBITMAP MakeBitmap(const gdi::DibFormat& f, bool dibSection) {
  gdi_bitmap* b = nullptr;
  try {
    b = new gdi_bitmap(f.width, f.height, f.bpp, f.topDown);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  std::copy(std::begin(f.masks), std::end(f.masks), b->masks);
  // Above 8 bits a table is only a hint for palette displays, and drawing needs none.
  if (f.bpp <= 8) b->colors = f.palette;
  b->dibSection = dibSection;
  return gdi::Register(b);
}

// The target (of the source's size) takes the source's colours; a 32-bit target keeps its fourth bytes.
void CopyColors(gdi_bitmap& source, gdi_bitmap& target) {
  // Blue, green and red stand in the same bytes of both: copied straight, as large pictures need.
  const bool straight = source.ByteOrdered() && target.ByteOrdered();
  const size_t fromStep = static_cast<size_t>(source.bpp / 8), toStep = static_cast<size_t>(target.bpp / 8);
  for (int y = 0; y < source.height; ++y) {
    if (straight) {
      const uint8_t* from = source.Row(y);
      uint8_t* to = target.Row(y);
      for (int x = 0; x < source.width; ++x, from += fromStep, to += toStep) std::memcpy(to, from, 3);
    } else {
      for (int x = 0; x < source.width; ++x) target.Put(x, y, source.Get(x, y));
    }
  }
}

// The target (of the format's size) takes the colours of the rows, laid out as the format says.
void CopyColors(const gdi::DibFormat& f, const uint8_t* rows, gdi_bitmap* target) {
  if (f.bpp > 8) {
    gdi_bitmap source(f.width, f.height, f.bpp, f.topDown);
    std::copy(std::begin(f.masks), std::end(f.masks), source.masks);
    std::memcpy(source.pixels.data(), rows, source.pixels.size());
    CopyColors(source, *target);
    return;
  }
  for (int y = 0; y < f.height; ++y) {
    const uint8_t* row = rows + static_cast<size_t>(f.topDown ? y : f.height - 1 - y) * f.Stride();
    for (int x = 0; x < f.width; ++x) target->Put(x, y, f.PaletteColor(row, x));
  }
}

}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, void*, DWORD) {
  if (bits) *bits = nullptr;
  gdi::DibFormat f;
  // A section's bytes are the caller's to write, so it keeps its format, colour table and all.
  if (!info || usage != DIB_RGB_COLORS || !gdi::ReadDibFormat(info, gdi::InfoLength(info), f)) return nullptr;
  HBITMAP h = MakeBitmap(f, true);
  if (bits && h) *bits = static_cast<gdi_bitmap*>(h)->pixels.data();
  return h;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 28)) return nullptr;
  return gdi::Register(new gdi_bitmap(width, height, 32, true));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || bitsPerPixel != 1 || width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 28))
    return nullptr;
  auto* b = new gdi_bitmap(width, height, 1, true);
  if (bits) {
    // The caller's rows are padded to 16 bits, the bitmap's own to 32.
    const size_t rowBytes = static_cast<size_t>((width + 15) / 16 * 2);
    for (int y = 0; y < height; ++y)
      std::memcpy(b->Row(y), static_cast<const uint8_t*>(bits) + static_cast<size_t>(y) * rowBytes, rowBytes);
  }
  return gdi::Register(b);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (!header) return nullptr;
  const LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  HBITMAP h = CreateCompatibleBitmap(dc, header->biWidth, height);
  if (!h || !(init & CBM_INIT)) return h;
  gdi::DibFormat f;
  if (!bits || !info || usage != DIB_RGB_COLORS || !gdi::ReadDibFormat(info, gdi::InfoLength(info), f) ||
      f.width != header->biWidth || f.height != height) {
    DeleteObject(h);
    return nullptr;
  }
  CopyColors(f, static_cast<const uint8_t*>(bits), static_cast<gdi_bitmap*>(h));
  return h;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  gdi_bitmap* b = AsBitmap(bitmap);
  if (!b || !info || usage != DIB_RGB_COLORS || info->bmiHeader.biSize < 40) return 0;
  b->StoreSurface();
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (!bits && h.biBitCount == 0) {
    h.biWidth = b->width;
    h.biHeight = b->topDown ? -b->height : b->height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(b->bpp);
    h.biCompression = b->masks[0] ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = static_cast<DWORD>(b->pixels.size());
    h.biClrUsed = h.biClrImportant = 0;
    return b->height;
  }
  if ((h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth != b->width || h.biCompression != BI_RGB) return 0;
  const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  if (height != b->height || start >= UINT(height)) return 0;
  const UINT rows = std::min<UINT>(lines, UINT(height) - start);
  if (!bits) return static_cast<int>(rows);
  gdi_bitmap out(b->width, height, h.biBitCount, h.biHeight < 0);
  if (h.biBitCount == 32 && b->bpp == 32 && !b->masks[0]) {  // the fourth byte travels with the pixel
    for (int y = 0; y < height; ++y) std::memcpy(out.Row(y), b->Row(y), static_cast<size_t>(b->width) * 4);
  } else {
    CopyColors(*b, out);
  }
  // start counts from the bottom row; in a top-down buffer that bottom row comes last.
  const size_t stride = static_cast<size_t>(out.Stride());
  for (UINT i = 0; i < rows; ++i) {
    const int fromTop = height - 1 - static_cast<int>(start + i);
    const size_t slot = out.topDown ? static_cast<size_t>(fromTop) - (height - start - rows) : i;
    std::memcpy(static_cast<uint8_t*>(bits) + slot * stride, out.Row(fromTop), stride);
  }
  h.biSizeImage = static_cast<DWORD>(stride * rows);
  return static_cast<int>(rows);
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  const gdi_device* d = gdi::AsDevice(dc);
  const auto* b = d ? d->bitmap.as<gdi_bitmap>() : nullptr;
  if (!b || !colors || start >= b->colors.size()) return 0;
  const size_t copied = std::min<size_t>(count, b->colors.size() - start);
  std::copy_n(b->colors.begin() + static_cast<std::ptrdiff_t>(start), copied, colors);
  return static_cast<UINT>(copied);
}

BOOL GdiFlush() {
  gdi::FlushBitmaps();
  return TRUE;
}

namespace gdi {

// A packed block starts with the header's own bytes, which are stored little-endian.
static_assert(std::endian::native == std::endian::little);

std::vector<uint8_t> PackDib(HBITMAP bitmap) {
  gdi_bitmap* b = AsBitmap(bitmap);
  if (!b) return {};
  b->StoreSurface();
  BITMAPINFOHEADER h{40, b->width, b->topDown ? -b->height : b->height, 1, static_cast<WORD>(b->bpp),
                     b->masks[0] ? BI_BITFIELDS : BI_RGB, static_cast<DWORD>(b->pixels.size()), 3780, 3780,
                     b->Monochrome() ? 2u : static_cast<DWORD>(b->colors.size()), 0};
  std::vector<uint8_t> block(sizeof h);
  std::memcpy(block.data(), &h, sizeof h);
  // A black-and-white picture's bits are black and white; a section's table is its own.
  const std::vector<RGBQUAD> blackAndWhite{{0, 0, 0, 0}, {255, 255, 255, 0}};
  const std::vector<RGBQUAD>& table = b->Monochrome() ? blackAndWhite : b->colors;
  const auto* tableBytes = reinterpret_cast<const uint8_t*>(table.data());
  block.insert(block.end(), tableBytes, tableBytes + table.size() * sizeof(RGBQUAD));
  if (b->masks[0]) block.insert(block.end(), reinterpret_cast<uint8_t*>(b->masks), reinterpret_cast<uint8_t*>(b->masks) + 12);
  block.insert(block.end(), b->pixels.begin(), b->pixels.end());
  return block;
}

namespace {

// The block's format, with rows a reader at its rows, which are all there; false for a malformed block.
bool FindRows(const void* block, size_t length, DibFormat& f, bytes::ByteReader& rows) {
  if (!ReadDibFormat(block, length, f)) return false;
  try {
    rows.Skip(f.headerBytes);
    rows.Require(f.ImageBytes());  // before the bitmap takes its memory
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
  return true;
}

// A section of the format's own depth whose rows come from the reader; null when they do not all come.
HBITMAP SectionFromRows(const DibFormat& f, bytes::ByteReader& rows) {
  HBITMAP h = MakeBitmap(f, true);
  if (!h) return nullptr;
  auto* b = static_cast<gdi_bitmap*>(h);
  try {
    rows.Raw(b->pixels.data(), b->pixels.size());
  } catch (CReadWriteException* e) {
    e->Delete();
    DeleteObject(h);
    return nullptr;
  }
  return h;
}

}  // namespace

HBITMAP UnpackDib(const void* block, size_t length) {
  DibFormat f;
  bytes::ByteReader pixels(block, length);
  if (!FindRows(block, length, f, pixels)) return nullptr;
  if (f.bpp <= 8) {
    // Colour-table rows become a 32-bit section of their colours.
    DibFormat wide = f;
    wide.bpp = 32;
    HBITMAP h = MakeBitmap(wide, true);
    if (h) CopyColors(f, static_cast<const uint8_t*>(block) + f.headerBytes, static_cast<gdi_bitmap*>(h));
    return h;
  }
  return SectionFromRows(f, pixels);
}

HBITMAP UnpackDibSection(const void* block, size_t length) {
  DibFormat f;
  bytes::ByteReader rows(block, length);
  return FindRows(block, length, f, rows) ? SectionFromRows(f, rows) : nullptr;
}

HBITMAP ReadBitmapFile(bytes::ByteReader& file) {
  constexpr uint16_t kBitmapFileType = 0x4D42;  // "BM"
  constexpr uint32_t kFileHeaderBytes = 14;
  // The largest header, its masks and a full colour table; what lies between them and the rows (a colour
  // profile) is passed over.
  constexpr uint32_t kMostInfoBytes = 124 + 12 + 256 * sizeof(RGBQUAD);
  try {
    if (file.U16() != kBitmapFileType) return nullptr;
    file.Skip(8);  // the file's size and two reserved words: the offset alone places the rows
    const uint32_t rowsAt = file.U32();
    if (rowsAt < kFileHeaderBytes) return nullptr;
    // The header and its colour table lie before the rows, so the offset bounds them.
    const uint32_t beforeRows = rowsAt - kFileHeaderBytes;
    const std::string info = file.Block(std::min(beforeRows, kMostInfoBytes));
    file.Skip(beforeRows - info.size());
    DibFormat f;
    if (!ReadDibFormat(info.data(), info.size(), f)) return nullptr;
    file.Require(f.ImageBytes());
    return SectionFromRows(f, file);
  } catch (CReadWriteException* e) {
    e->Delete();
    return nullptr;
  }
}

}  // namespace gdi
