// Logical palettes as records: their entries, the halftone and default sets, their place on a context.
#include "platform/gdi/palette.h"

#include <algorithm>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/device_private.h"
#include "platform/gdi/objects_private.h"

namespace gdi {

// Builds palettes as plain lists of colours, copies entries out of them and keeps the selected one
// on a device context. The two public creators register what they make, while the default palette
// is returned unregistered because the stock object path registers it. Selection moves references
// between the old and new palette and leaves drawing alone.
gdi_object* MakeDefaultPalette() {
  // The sixteen colours of the first display adapters, with the four the system added between them.
  return new gdi_palette({{0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
                          {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
                          {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
                          {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
                          {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}});
}

}  // namespace gdi

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette || palette->palVersion != kLogPaletteVersion || palette->palNumEntries == 0) return nullptr;
  const PALETTEENTRY* first = palette->palPalEntry;
  // The entries are copied, so the caller may free its LOGPALETTE afterwards.
  return gdi::Register(new gdi_palette({first, first + palette->palNumEntries}));
}

HPALETTE CreateHalftonePalette(HDC dc) {
  // The context is only checked for validity; the colours do not depend on it.
  if (!gdi::AsDevice(dc)) return nullptr;
  std::vector<PALETTEENTRY> entries;
  entries.reserve(256);
  // Blue varies fastest, so a cube colour sits at 36r + 6g + b: r = 1, g = 2, b = 3 gives entry
  // 51, colour (51, 102, 153).
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        entries.push_back({static_cast<BYTE>(51 * r), static_cast<BYTE>(51 * g), static_cast<BYTE>(51 * b), 0});
  for (int i = 0; i < 40; ++i) {
    // Adding 19, about half of 39, rounds to the nearest level: i = 1 gives 274 / 39 = 7, and i =
    // 39 gives 255.
    const auto grey = static_cast<BYTE>((i * 255 + 19) / 39);
    entries.push_back({grey, grey, grey, 0});
  }
  return gdi::Register(new gdi_palette(std::move(entries)));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
  const auto* p = gdi::As<gdi_palette>(palette, OBJ_PAL);
  if (!p) return 0;
  const size_t size = p->entries.size();
  if (!entries) return static_cast<UINT>(size);
  // Keeps the subtraction below from wrapping around. Of 256 entries, start 250 with count 10
  // copies 6.
  if (start >= size) return 0;
  const size_t copied = std::min<size_t>(count, size - start);
  std::copy_n(p->entries.begin() + static_cast<std::ptrdiff_t>(start), copied, entries);
  return static_cast<UINT>(copied);
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  gdi_device* d = gdi::AsDevice(dc);
  if (!d || !gdi::As<gdi_palette>(palette, OBJ_PAL) || palette->deleted) return nullptr;
  // As with SelectObject, a previous palette whose last reference goes here is gone.
  HGDIOBJ previous = d->state.palette.get();
  // Read before the assignment, which may free the previous palette. A count of 1 means this
  // context is its last holder.
  const bool previousSurvives = previous && previous->refs > 1;
  d->state.palette = gdi::ObjectRef(palette);
  // Null can therefore also follow a successful selection, when the replaced palette went away
  // with it.
  return previousSurvives ? previous : nullptr;
}

UINT RealizePalette(HDC dc) { return gdi::AsDevice(dc) ? 0 : GDI_ERROR; }
