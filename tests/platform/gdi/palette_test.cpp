// Logical palettes: the halftone set, made palettes and their entries, and their selection on a context,
// which changes no colour drawn.
#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"

namespace {

using gditest::Canvas;

// Compares the flags along with the three colours, so an entry with the right colour but other
// flags counts as different.
bool operator==(const PALETTEENTRY& a, const PALETTEENTRY& b) {
  return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue && a.peFlags == b.peFlags;
}

// Reads a whole palette in two calls: a null buffer asks for the count, then the entries are
// copied. Resizing to the second answer makes a short read show up as a smaller vector.
std::vector<PALETTEENTRY> Entries(HPALETTE palette) {
  std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
  entries.resize(GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data()));
  return entries;
}

TEST(Palettes, TheHalftoneSetIsTheColourCubeThenFortyGreys) {
  Canvas canvas;
  CPalette halftone;
  ASSERT_TRUE(halftone.CreateHalftonePalette(&canvas.dc));
  ASSERT_EQ(halftone.GetEntryCount(), 256);
  const std::vector<PALETTEENTRY> entries = Entries(halftone);
  // In the cube an index is 36 x red + 6 x green + blue, each from 0 to 5 in steps of 51: 3, 4 and
  // 5 give index 137 and the colour 153, 204, 255. The 40 greys from 216 on spread 0 to 255 over
  // 39 steps, rounded: grey 20 is 130.8, stored as 131.
  struct Case {
    size_t index;
    PALETTEENTRY expected;
  } cases[] = {{0, {0, 0, 0, 0}},         {1, {0, 0, 51, 0}},    {6, {0, 51, 0, 0}},      {36, {51, 0, 0, 0}},
               {3 * 36 + 4 * 6 + 5, {153, 204, 255, 0}}, {215, {255, 255, 255, 0}}, {216, {0, 0, 0, 0}},
               {216 + 13, {85, 85, 85, 0}}, {216 + 20, {131, 131, 131, 0}}, {255, {255, 255, 255, 0}}};
  for (const Case& c : cases) EXPECT_TRUE(entries[c.index] == c.expected) << c.index;
  EXPECT_EQ(CreateHalftonePalette(nullptr), nullptr);
}

TEST(Palettes, MadeFromTheirEntriesAndReadBackInParts) {
  // Laid out like a LOGPALETTE but with room for three entries, since LOGPALETTE itself declares
  // just one. The cast below depends on the version, count and entries keeping this order.
  struct {
    WORD version, count;
    PALETTEENTRY entries[3];
  } logical{kLogPaletteVersion, 3, {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}};
  CPalette palette;
  ASSERT_TRUE(palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
  EXPECT_EQ(palette.GetEntryCount(), 3);
  PALETTEENTRY read[4]{};
  // Four entries are asked for from index 1 of 3, so two come back. Starting at 3, just past the
  // end, gives none.
  EXPECT_EQ(palette.GetPaletteEntries(1, 4, read), 2u) << "clipped to the palette";
  EXPECT_TRUE(read[0] == logical.entries[1]);
  EXPECT_TRUE(read[1] == logical.entries[2]);
  EXPECT_EQ(palette.GetPaletteEntries(3, 1, read), 0u);
  // Another version or no entries make no palette.
  for (auto [version, count] : {std::pair<WORD, WORD>{0x200, 3}, {kLogPaletteVersion, 0}}) {
    // Both fields are set on each round, so just one of them is wrong at a time.
    logical.version = version;
    logical.count = count;
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)), nullptr) << version << " " << count;
  }
}

TEST(Palettes, SelectedAndRealizedAsRecordsThatChangeNoColour) {
  Canvas canvas(4, 4);
  HGDIOBJ first = GetCurrentObject(canvas.dc, OBJ_PAL);
  ASSERT_EQ(first, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(Entries(first).size(), 20u);
  EXPECT_TRUE(DeleteObject(first)) << "a stock object answers as deleted";
  EXPECT_EQ(Entries(first).size(), 20u) << "and stays";

  CPalette halftone;
  halftone.CreateHalftonePalette(&canvas.dc);
  CPalette* previous = canvas.dc.SelectPalette(&halftone, TRUE);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->m_hObject, first);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PAL), halftone.m_hObject);
  EXPECT_EQ(canvas.dc.RealizePalette(), 0u);
  canvas.dc.FillSolidRect(0, 0, 4, 4, RGB(17, 99, 201));  // not a colour of the set
  EXPECT_EQ(canvas.target->Pixel(1, 1), RGB(17, 99, 201));

  // SaveDC keeps the selection; a palette deleted while selected lives on until it is replaced.
  const int saved = canvas.dc.SaveDC();
  // Replaces the palette after the save, so that finding the halftone one again proves the restore
  // brought it back.
  canvas.dc.SelectPalette(previous, TRUE);
  canvas.dc.RestoreDC(saved);
  EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PAL), halftone.m_hObject);
  // Detaching leaves the deletion to the call below; the wrapper no longer owns the handle.
  HPALETTE kept = halftone.Detach();
  DeleteObject(kept);
  EXPECT_EQ(GetPaletteEntries(kept, 0, 0, nullptr), 256u);
  EXPECT_EQ(SelectPalette(canvas.dc, kept, TRUE), nullptr) << "a deleted palette is not selected again";
  // The answer is null although the call succeeds in replacing it: the outgoing palette was
  // already deleted and its last hold ends here.
  EXPECT_EQ(SelectPalette(canvas.dc, first, TRUE), nullptr) << "the deleted one goes as it is replaced";
  EXPECT_EQ(RealizePalette(nullptr), GDI_ERROR);
}

}  // namespace
