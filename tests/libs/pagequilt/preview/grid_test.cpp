// The tiled preview of a picture of 1600 x 1200 units on the small sheet (643 x 835 screen pixels a
// sheet): a grid of 3 x 2 sheets with a solid outline, dotted seams, the numbers 001 to 006 and the
// host's picture split across the sheets.
#include <cwchar>

#include "platform/gdi/image_target.h"
#include "tests/libs/pagequilt/preview/preview_host.h"
#include "tests/platform/mfc/toolkit.h"

namespace preview_test {
namespace {

constexpr COLORREF kOutline = RGB(0, 0, 0), kSeam = RGB(160, 160, 160);

// How many of the rows from top to bottom show the colour within a pixel of column x.
int RowsShowing(const gdi::ImageTarget& picture, int x, int top, int bottom, COLORREF colour) {
  int rows = 0;
  for (int y = top; y < bottom; ++y) {
    bool found = false;
    for (int dx = -1; dx <= 1; ++dx) found = found || picture.Pixel(x + dx, y) == colour;
    rows += found ? 1 : 0;
  }
  return rows;
}

int ColumnsShowing(const gdi::ImageTarget& picture, int y, int left, int right, COLORREF colour) {
  int columns = 0;
  for (int x = left; x < right; ++x) {
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) found = found || picture.Pixel(x, y + dy) == colour;
    columns += found ? 1 : 0;
  }
  return columns;
}

// The sheet number as the preview writes it, on the colour under it, from the picture's corner.
std::unique_ptr<gdi::ImageTarget> NumberOn(int number, COLORREF under) {
  auto picture = std::make_unique<gdi::ImageTarget>(24, 14);
  CDC dc;
  dc.CreateOnTarget(std::shared_ptr<gdi::ImageTarget>(picture.get(), [](gdi::ImageTarget*) {}));
  dc.FillSolidRect(0, 0, 24, 14, under);
  CFont font;
  font.CreateFont(-8, 0, 0, 0, FW_THIN, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  CFont* old = dc.SelectObject(&font);
  dc.SetTextColor(RGB(128, 128, 128));
  dc.SetBkMode(TRANSPARENT);
  wchar_t text[8];
  std::swprintf(text, 8, L"%03d", number);
  dc.TextOut(0, 0, text, 3);
  dc.SelectObject(old);
  dc.DeleteDC();
  return picture;
}

TEST_F(PreviewHostTest, AThreeByTwoGridShowsItsOutlineSeamsNumbersAndThePictureSplit) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->nTilesWide(), 3);
  ASSERT_EQ(preview->nTilesHigh(), 2);
  ASSERT_EQ(preview->m_nMaxPages, 6u);
  mfctest::Screenshot("tiled_preview_3x2.png");
  const std::shared_ptr<gdi::ImageTarget> shown = preview->GetBackBuffer();
  ASSERT_TRUE(shown);
  const auto sheet = [&](int i) { return preview->m_pPageInfo[i].rectScreen; };

  // The outline is solid (the marquee covers the grid's top-left corner, so the right and bottom
  // edges are looked at).
  const CRect last = sheet(5), first = sheet(0);
  const int height = last.bottom - first.top, width = last.right - first.left;
  EXPECT_EQ(RowsShowing(*shown, last.right - 1, first.top + 2, last.bottom - 2, kOutline), height - 4);
  EXPECT_EQ(ColumnsShowing(*shown, last.bottom - 1, first.left + 2, last.right - 2, kOutline), width - 4);
  // Two vertical and one horizontal seam, dotted: grey dots with gaps between them.
  for (int column : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "seam after column " << column);
    const CRect s = sheet(column);
    const int dots = RowsShowing(*shown, s.right - 3, s.top + 2, s.bottom - 4, kSeam);
    EXPECT_GT(dots, s.Height() / 5);
    EXPECT_LT(dots, s.Height() - 10);
  }
  const int dots = ColumnsShowing(*shown, first.bottom - 3, first.left + 2, first.right - 4, kSeam);
  EXPECT_GT(dots, first.Width() / 5);
  EXPECT_LT(dots, first.Width() - 10);

  // Each sheet begins where the one before ends: 643 and 835 screen pixels of the picture a sheet,
  // so the sheets' corners show cells (0, 0), (1, 0), (3, 0), then the same columns of row 2.
  const int cellColumn[3] = {0, 1, 3};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(testing::Message() << "sheet " << i + 1);
    const CRect s = sheet(i);
    const COLORREF under = CellColour(cellColumn[i % 3], i < 3 ? 0 : 2);
    EXPECT_EQ(shown->Pixel(s.left + 12, s.top + 20), under);
    // The number "00n" in grey at the sheet's corner, over the picture.
    const std::unique_ptr<gdi::ImageTarget> number = NumberOn(i + 1, under);
    int differing = 0;
    for (int y = 2; y < 12; ++y)
      for (int x = 2; x < 22; ++x) differing += shown->Pixel(s.left + x, s.top + y) != number->Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
  }
  // The picture ends inside the last column: its right part is white.
  EXPECT_EQ(shown->Pixel(sheet(2).right - 20, sheet(2).top + 20), RGB(255, 255, 255));
}

}  // namespace
}  // namespace preview_test
