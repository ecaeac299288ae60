// Sections of 1, 4 and 8 bits: their colour table as drawing, GetObject and GetDIBColorTable see it,
// drawing on them, their packed form, and bitmap files read into them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/bytes/byte_reader.h"

namespace {

using gditest::Canvas;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// A header of a 3 x 1 picture with a table of red, green and blue (and black for the rest of a
// one-bit table).
struct IndexedInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colors[3];
};

IndexedInfo ThreeColours(int bpp) {
  const DWORD used = bpp == 1 ? 2 : 3;
  return {{40, 3, -1, 1, WORD(bpp), BI_RGB, 0, 0, 0, used, 0}, {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}};
}

// The first row's bytes of blue, red, green (one bit: red, green, red).
std::vector<uint8_t> FirstRow(int bpp) {
  if (bpp == 8) return {2, 0, 1, 0};
  if (bpp == 4) return {0x20, 0x10, 0, 0};
  return {0x40, 0, 0, 0};
}

// The section's pixels as a block transfer puts them on a white canvas.
std::vector<COLORREF> Shown(HBITMAP section, int width) {
  Canvas canvas(width, 1);
  CDC memory;
  memory.CreateCompatibleDC(&canvas.dc);
  HGDIOBJ old = SelectObject(memory, section);
  canvas.dc.BitBlt(0, 0, width, 1, &memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  std::vector<COLORREF> pixels;
  for (int x = 0; x < width; ++x) pixels.push_back(canvas.target->Pixel(x, 0));
  return pixels;
}

TEST(ColourTableSections, DrawThroughTheirTableAndDescribeIt) {
  struct Case {
    int bpp;
    std::vector<COLORREF> shown;
  } cases[] = {{8, {kBlue, kRed, kGreen}}, {4, {kBlue, kRed, kGreen}}, {1, {kRed, kGreen, kRed}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bpp);
    IndexedInfo info = ThreeColours(c.bpp);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    const std::vector<uint8_t> row = FirstRow(c.bpp);
    std::memcpy(bits, row.data(), row.size());
    EXPECT_EQ(Shown(section, 3), c.shown);

    DIBSECTION described{};
    ASSERT_EQ(GetObjectW(section, sizeof described, &described), int(sizeof described));
    EXPECT_EQ(described.dsBm.bmBitsPixel, c.bpp);
    EXPECT_EQ(described.dsBmih.biClrUsed, info.header.biClrUsed);

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDIBColorTable(memory, 0, 256, info.colors), 0u) << "nothing selected yet";
    HGDIOBJ old = SelectObject(memory, section);
    RGBQUAD table[4]{};
    EXPECT_EQ(GetDIBColorTable(memory, 1, 4, table), info.header.biClrUsed - 1) << "from the second entry";
    EXPECT_EQ(table[0].rgbGreen, 255);
    EXPECT_EQ(GetDIBColorTable(memory, 3, 4, table), 0u) << "past the table";
    SelectObject(memory, old);
    DeleteObject(section);
  }
}

TEST(ColourTableSections, ATrueColourSectionHasNoTable) {
  BITMAPINFO info{};
  info.bmiHeader = {40, 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, section);
  RGBQUAD table[4]{};
  EXPECT_EQ(GetDIBColorTable(memory, 0, 4, table), 0u);
  SelectObject(memory, old);
  DeleteObject(section);
}

// Drawing keeps the nearest colour of the table, and a pixel whose colour is drawn again keeps its index
// even where the table holds that colour twice.
TEST(ColourTableSections, DrawingKeepsTheNearestTableColour) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[4];
  } info{{40, 4, -1, 1, 8, BI_RGB, 0, 0, 0, 4, 0}, {{0, 0, 0, 0}, {0, 0, 200, 0}, {200, 200, 200, 0}, {0, 0, 200, 0}}};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(section, nullptr);
  auto* indexes = static_cast<uint8_t*>(bits);
  indexes[0] = 0, indexes[1] = 0, indexes[2] = 3, indexes[3] = 0;
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, section);
  memory.SetPixel(0, 0, RGB(230, 10, 10));    // nearest: the dark red
  memory.SetPixel(1, 0, RGB(180, 190, 210));  // nearest: the grey
  SelectObject(memory, old);
  EXPECT_EQ(std::vector<uint8_t>(indexes, indexes + 4), (std::vector<uint8_t>{1, 2, 3, 0}));
  DeleteObject(section);
}

TEST(ColourTableSections, PackAndUnpackKeepDepthTableAndRows) {
  IndexedInfo info = ThreeColours(4);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  const std::vector<uint8_t> row = FirstRow(4);
  std::memcpy(bits, row.data(), row.size());
  const std::vector<uint8_t> block = gdi::PackDib(section);
  ASSERT_EQ(block.size(), 40u + 3 * 4 + 4);
  EXPECT_EQ(0, std::memcmp(block.data() + 40, info.colors, sizeof info.colors));
  HBITMAP back = gdi::UnpackDibSection(block.data(), block.size());
  ASSERT_NE(back, nullptr);
  BITMAP described{};
  GetObjectW(back, sizeof described, &described);
  EXPECT_EQ(described.bmBitsPixel, 4);
  EXPECT_EQ(gdi::PackDib(back), block);
  // The 32-bit form the older callers take shows the same colours.
  HBITMAP wide = gdi::UnpackDib(block.data(), block.size());
  EXPECT_EQ(Shown(wide, 3), Shown(back, 3));
  for (HBITMAP h : {section, back, wide}) DeleteObject(h);
}

// A bitmap file of the 8-bit picture, with gap bytes between the colour table and the rows.
std::string BitmapFile(uint32_t gap) {
  IndexedInfo info = ThreeColours(8);
  info.header.biHeight = 1;
  std::string file = "BM";
  const uint32_t rowsAt = 14 + sizeof info + gap;
  const uint32_t sizes[3] = {rowsAt + 4, 0, rowsAt};  // the file's size, two reserved words, the offset
  file.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
  file.append(reinterpret_cast<const char*>(&info), sizeof info);
  file.append(gap, '\x7F');
  const std::vector<uint8_t> row = FirstRow(8);
  file.append(row.begin(), row.end());
  return file;
}

TEST(BitmapFiles, TheOffsetPlacesTheRowsAndBoundsTheHeader) {
  for (uint32_t gap : {0u, 2000u}) {
    SCOPED_TRACE(gap);
    const std::string file = BitmapFile(gap);
    bytes::ByteReader reader(file);
    HBITMAP section = gdi::ReadBitmapFile(reader);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(Shown(section, 3), (std::vector<COLORREF>{kBlue, kRed, kGreen}));
    DeleteObject(section);
  }
  // An offset inside the colour table cuts the table short of its count.
  std::string cut = BitmapFile(0);
  const uint32_t intoTheTable = 14 + 40 + 4;
  std::memcpy(cut.data() + 10, &intoTheTable, 4);
  bytes::ByteReader reader(cut);
  EXPECT_EQ(gdi::ReadBitmapFile(reader), nullptr);
}

}  // namespace
