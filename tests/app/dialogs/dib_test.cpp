// CDib over bitmap files the tests write: the palette each depth gets, painting copied, stretched and
// cut by both ways of drawing, an empty object, bitmap resources, and damaged files refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/dialogs/dib.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/res/resources.h"
#include "tests/support/scratch_folder.h"

namespace {

// Builds small bitmap files byte by byte, loads them through CDib and checks the size, palette and
// painted pixels that come out, or that the load is refused. A PictureFile goes through Packed and
// File into the scratch folder and from there into LoadFromFile; the resource test stops at
// Packed, since a bitmap resource has no file header. Painting goes to a 4 x 4 target filled with
// kPaper, whose rows Letters turns into text for comparing.
constexpr COLORREF kPaper = RGB(255, 255, 255);

struct PictureFile {
  int width, height, bpp;
  std::vector<RGBQUAD> table;  // the colour table; empty above 8 bits
  std::vector<uint8_t> rows;   // bottom row first, padded
};

// Appends the bytes in the machine's own order, which gives the little-endian fields of the file
// only on a little-endian machine.
void Put32(std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }

// The packed DIB: a 40-byte header, the table, the rows.
std::string Packed(const PictureFile& p) {
  // The positive height marks the rows as stored bottom first. The table's size goes into the
  // count of colours used, so Three8 announces 3 entries; a 0 there would mean 256 at 8 bits.
  BITMAPINFOHEADER h{40, p.width, p.height, 1, WORD(p.bpp), BI_RGB, DWORD(p.rows.size()), 0, 0, DWORD(p.table.size()), 0};
  std::string s(reinterpret_cast<const char*>(&h), sizeof h);
  s.append(reinterpret_cast<const char*>(p.table.data()), p.table.size() * sizeof(RGBQUAD));
  s.append(p.rows.begin(), p.rows.end());
  return s;
}

// The file: "BM", its size, two reserved words and the offset of the rows, then the packed DIB.
std::string File(const PictureFile& p) {
  const std::string dib = Packed(p);
  std::string s = "BM";
  // 14 is the file header written here: 2 + 4 + 4 + 4 bytes. Three8 comes to 14 + 40 + 12 + 4 = 70
  // bytes, with its rows at offset 66.
  Put32(s, uint32_t(14 + dib.size()));
  Put32(s, 0);
  Put32(s, uint32_t(14 + 40 + p.table.size() * sizeof(RGBQUAD)));
  return s + dib;
}

// A 2 x 2 picture of 24 bits: red, green over blue, yellow (as shown, top row first).
PictureFile Quad24() { return {2, 2, 24, {}, {255, 0, 0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}}; }
PictureFile Grey32() { return {1, 1, 32, {}, {128, 128, 128, 0}}; }
PictureFile Three8() {
  // RGBQUAD stores blue first, so the table reads red, green, blue. The row shows entries 2, 0, 1,
  // and its fourth byte only pads it to a multiple of four.
  return {3, 1, 8, {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}, {2, 0, 1, 0}};
}

class DibFiles : public ::testing::Test {
 protected:
  std::wstring Write(const std::string& name, const std::string& bytes) {
    m_folder.Put(name, bytes);
    return m_folder.Wide(name);
  }
  testing_support::ScratchFolder m_folder;
};

// Needs a dib that has loaded a picture, because the palette pointer is used unchecked. The vector
// is sized from the entry count first, so that the second call has room to fill.
std::vector<PALETTEENTRY> PaletteOf(CDib& dib) {
  std::vector<PALETTEENTRY> entries(static_cast<size_t>(dib.GetPalette()->GetEntryCount()));
  dib.GetPalette()->GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data());
  return entries;
}

TEST_F(DibFiles, TrueColourPicturesGetTheHalftoneSetAndAnIndexedOneItsOwnColours) {
  struct Case {
    const char* what;
    PictureFile file;
    size_t entries;
  } cases[] = {{"24 bits", Quad24(), 256}, {"32 bits", Grey32(), 256}, {"8 bits, 3 colours", Three8(), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDib dib;
    // The temporary path string lives until the whole expression ends, so the pointer from c_str()
    // stays good during the load.
    ASSERT_TRUE(dib.LoadFromFile(Write("picture.bmp", File(c.file)).c_str()));
    EXPECT_EQ(dib.GetSize(), CSize(c.file.width, c.file.height));
    const std::vector<PALETTEENTRY> palette = PaletteOf(dib);
    ASSERT_EQ(palette.size(), c.entries);
    // The pictures with 256 entries have no table of their own, so the comparison below would
    // index an empty vector.
    if (c.entries == 256) {
      EXPECT_EQ(palette[1].peBlue, 51) << "the halftone cube";
      continue;
    }
    for (size_t i = 0; i < c.entries; ++i) {
      const RGBQUAD& colour = c.file.table[i];
      EXPECT_EQ(palette[i].peRed, colour.rgbRed) << i;
      EXPECT_EQ(palette[i].peGreen, colour.rgbGreen) << i;
      EXPECT_EQ(palette[i].peBlue, colour.rgbBlue) << i;
      EXPECT_EQ(palette[i].peFlags, 0) << i;
    }
  }
}

// One letter per pixel of row y: r, g, b, y for the picture's colours, '.' for the paper.
std::string Letters(const gdi::ImageTarget& t, int y) {
  std::string s;
  for (int x = 0; x < t.Caps().width; ++x) {
    const COLORREF p = t.Pixel(x, y);
    // Only exact colours get a letter. A blended or dithered pixel becomes '?' and fails the row.
    s += p == RGB(255, 0, 0) ? 'r' : p == RGB(0, 255, 0) ? 'g' : p == RGB(0, 0, 255) ? 'b' : p == RGB(255, 255, 0) ? 'y'
         : p == kPaper ? '.' : '?';
  }
  return s;
}

TEST_F(DibFiles, PaintsCopiedStretchedOrCutTheSameByBothWays) {
  struct Case {
    const char* what;
    // A null pointer stands for a rectangle the caller leaves out, which is a case of its own
    // here.
    const CRect* destination;
    const CRect* source;
    std::string rows[4];
  };
  // Right and bottom edges are exclusive: topRight is the single pixel (1, 0), the green one, and
  // intoCorner the single pixel (3, 3).
  const CRect four(0, 0, 4, 4), two(1, 1, 3, 3), topRight(1, 0, 2, 1), intoCorner(3, 3, 4, 4);
  const Case cases[] = {
      {"into 4 x 4 each pixel doubles", &four, nullptr, {"rrgg", "rrgg", "bbyy", "bbyy"}},
      {"into 2 x 2 unscaled", &two, nullptr, {"....", ".rg.", ".by.", "...."}},
      {"no rectangles: at its own place", nullptr, nullptr, {"rg..", "by..", "....", "...."}},
      {"a source rectangle paints only that part", &intoCorner, &topRight, {"....", "....", "....", "...g"}},
  };
  // One loaded object serves all eight paintings, so a painting that changed it would spoil the
  // cases after it.
  CDib dib;
  ASSERT_TRUE(dib.LoadFromFile(Write("quad.bmp", File(Quad24())).c_str()));
  for (const bool drawDib : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (drawDib ? ", through DrawDib" : ", by block transfer"));
      // A new target for each case, so that no pixels of the previous one can pass for this one's.
      auto target = std::make_shared<gdi::ImageTarget>(4, 4, kPaper);
      CDC dc;
      dc.CreateOnTarget(target);
      const HGDIOBJ before = GetCurrentObject(dc, OBJ_PAL);
      EXPECT_TRUE(dib.Paint(&dc, c.destination, c.source, drawDib, nullptr, false));
      for (int y = 0; y < 4; ++y) EXPECT_EQ(Letters(*target, y), c.rows[y]) << "row " << y;
      EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), before) << "the context's palette is put back";
    }
  }
}

TEST_F(DibFiles, AnEmptyObjectPaintsNothing) {
  CDib dib;
  auto target = std::make_shared<gdi::ImageTarget>(4, 4, kPaper);
  CDC dc;
  dc.CreateOnTarget(target);
  const CRect all(0, 0, 4, 4);
  // The destination covers the whole target, so the refusal cannot come from an empty rectangle.
  for (const bool drawDib : {false, true}) EXPECT_FALSE(dib.Paint(&dc, &all, nullptr, drawDib, nullptr, true));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Letters(*target, y), "....");
  EXPECT_EQ(dib.GetSize(), CSize(0, 0));
}

TEST_F(DibFiles, ABitmapResourceKeepsItsDepthAndColours) {
  res::ScriptedResources resources;
  const std::string packed = Packed(Three8());
  resources.Add(RT_BITMAP, UINT{7}, std::vector<uint8_t>(packed.begin(), packed.end()));
  CDib dib;
  ASSERT_TRUE(dib.LoadBitmapResource(resources.Module(), MAKEINTRESOURCEW(7)));
  // Zeroed first, so a GetBitmap that fills nothing leaves a depth of 0 and fails the check.
  BITMAP described{};
  dib.GetBitmap(&described);
  EXPECT_EQ(described.bmBitsPixel, 8);
  EXPECT_EQ(PaletteOf(dib).size(), 3u);
  // The object still holds picture 7 at this point, so the failed load has to let go of it and not
  // just leave things as they were.
  EXPECT_FALSE(dib.LoadBitmapResource(resources.Module(), MAKEINTRESOURCEW(8)));
  EXPECT_EQ(dib.GetSize(), CSize(0, 0)) << "a failed load holds nothing";
}

TEST_F(DibFiles, DamagedFilesAreRefusedAndLeaveNothingHeld) {
  const std::string good = File(Three8());
  // Overwrites four bytes in a copy of the good file; at + 4 must stay within its 70 bytes. The
  // offsets used are 10 for the start of the rows, 14 for the header size, 18 for the width and 46
  // (14 + 32) for the count of colours used.
  auto patched = [&good](size_t at, uint32_t value) {
    std::string s = good;
    std::memcpy(s.data() + at, &value, 4);
    return s;
  };
  // Each case breaks one rule of the 70-byte file. A width of 100 needs 100 bytes of rows where 4
  // are present, 300 colours exceed the 256 that 8 bits can index, and 200 colours stay within
  // that limit but need 800 bytes.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"\"BM\" only", "BM"},
      {"another signature", "XY" + good.substr(2)},
      {"an offset past the end", patched(10, uint32_t(good.size() + 1))},
      {"a header larger than the file", patched(14, 124)},
      {"width x height beyond the rows", patched(18, 100)},
      {"a colour table of 300 entries in an 8-bit file", patched(46, 300)},
      {"a colour table beyond the file", patched(46, 200)},
      {"the rows cut short", good.substr(0, good.size() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDib dib;
    // The good picture gives the object something to lose; on a fresh object the checks for
    // nothing held would pass without proving anything.
    ASSERT_TRUE(dib.LoadFromFile(Write("good.bmp", good).c_str()));
    EXPECT_FALSE(dib.LoadFromFile(Write("bad.bmp", c.bytes).c_str()));
    EXPECT_EQ(dib.GetSize(), CSize(0, 0));
    EXPECT_EQ(dib.m_hObject, nullptr);
  }
  CDib dib;
  EXPECT_FALSE(dib.LoadFromFile(m_folder.Wide("missing.bmp").c_str()));
}

}  // namespace
