// The direct tiled print: the sample's chart over 2 x 2 sheets of the PDF printer, each page its own
// tile of the chart with crop marks on the shared edges and its number; a second print does it again.
#include <algorithm>
#include <memory>
#include <vector>

#include "libs/pagequilt/tile_print_preview.h"
#include "tests/app/mainwnd/printing/chart_print_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/reference.h"
#include "tests/support/test_output.h"

namespace chartprint {
namespace {

// A sheet of 5.5 x 12.5 inches at 96 dpi: the frame is the quarter inch for the crop marks (24 pixels)
// and a tile 480 x 1152 pixels, so the chart of 783 x 1957 pixels takes two tiles each way.
// A page rastered from the PDF against the picture: smooth edges of text and dotted lines differ.
constexpr double kPrintedTolerance = 0.06;
constexpr int kSheetWidth = 528, kSheetHeight = 1200, kSheetFrame = 24, kTileWidth = 480, kTileHeight = 1152;

int DarkestIn(const gdi::ImageTarget& page, const CRect& box) {
  int darkest = 255;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF c = page.Pixel(x, y);
      darkest = std::min({darkest, int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c))});
    }
  return darkest;
}

class TiledPrintTest : public ChartPrintTest {
 protected:
  // Print, as the menu sends it, and the hidden preview's own Print that follows.
  std::vector<std::unique_ptr<gdi::ImageTarget>> PrintPages(const std::string& pdf) {
    std::remove(pdf.c_str());
    m_view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_NE(m_view->m_pDirectPrint, nullptr);
    EXPECT_TRUE(m_view->m_bPageRangeReady);
    mfctest::Pump(100);
    EXPECT_EQ(m_view->m_pDirectPrint, nullptr);
    EXPECT_FALSE(m_view->m_bPageRangeReady);
    std::vector<std::unique_ptr<gdi::ImageTarget>> pages;
    EXPECT_EQ(testing_support::PdfPageCount(pdf), 4);
    for (int page = 1; page <= 4; ++page)
      pages.push_back(testing_support::RasterOfPdfPage(pdf, page, kSheetWidth, kSheetHeight));
    return pages;
  }
};

TEST_F(TiledPrintTest, EachPageIsItsTileWithMarksOnSharedEdgesAndItsNumberAndASecondPrintDoesItAgain) {
  ASSERT_EQ(m_view->GetChartPixelSize(), CSize(783, 1957));
  UseSheet(5.5, 12.5, 96);
  const std::string pdf = testing_support::OutputPath("chart_tiles.pdf");
  SavePdfsTo(pdf);
  const std::unique_ptr<gdi::ImageTarget> whole = FullRender();
  const auto pages = PrintPages(pdf);
  ASSERT_EQ(pages.size(), 4u);

  // The frame's edges as the crop marks run along them, one pixel outside the print area.
  const int left = kSheetFrame - 1, right = kSheetWidth - kSheetFrame + 1;
  const int top = kSheetFrame - 1, bottom = kSheetHeight - kSheetFrame + 1;
  struct Sheet {
    int column, row;
    int markedColumn, unmarkedColumn;  // the frame's edge with vertical marks, and the one without
    int markedRow, unmarkedRow;
    CRect number;  // where the page's digit lies, in the frame's band
  } sheets[] = {
      {0, 0, right, left, bottom, top, {right - 30, bottom + 2, right - 2, bottom + 20}},
      {1, 0, left, right, bottom, top, {right - 30, bottom + 2, right - 2, bottom + 20}},
      {0, 1, right, left, top, bottom, {right - 30, 2, right - 2, top - 1}},
      {1, 1, left, right, top, bottom, {right - 30, 2, right - 2, top - 1}},
  };
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "page " << i + 1);
    ASSERT_TRUE(pages[i]);
    const gdi::ImageTarget& page = *pages[i];
    const Sheet& s = sheets[i];
    const POINT from{s.column * kTileWidth, s.row * kTileHeight};
    const SIZE shown{std::min(kTileWidth, 783 - from.x), std::min(kTileHeight, 1957 - from.y)};
    EXPECT_LT(testing_support::ShareOfDifferentPixels(page, {kSheetFrame, kSheetFrame}, *whole, from, shown),
              kPrintedTolerance);
    // Vertical marks cross the top and bottom bands (looked for in the one without the number),
    // horizontal ones the left band.
    const int band = s.row == 0 ? 4 : bottom + 4;
    EXPECT_LT(DarkestIn(page, CRect(s.markedColumn - 1, band, s.markedColumn + 2, band + 16)), 128);
    EXPECT_EQ(DarkestIn(page, CRect(s.unmarkedColumn - 1, band, s.unmarkedColumn + 2, band + 16)), 255);
    EXPECT_LT(DarkestIn(page, CRect(4, s.markedRow - 1, 20, s.markedRow + 2)), 128);
    EXPECT_EQ(DarkestIn(page, CRect(4, s.unmarkedRow - 1, 20, s.unmarkedRow + 2)), 255);
    EXPECT_LT(DarkestIn(page, s.number), 128);
  }

  const auto again = PrintPages(pdf);
  ASSERT_EQ(again.size(), 4u);
  for (size_t i = 0; i < again.size(); ++i) {
    ASSERT_TRUE(again[i]);
    EXPECT_EQ(testing_support::ShareOfDifferentPixels(*again[i], {0, 0}, *pages[i], {0, 0}, {kSheetWidth, kSheetHeight}), 0)
        << "page " << i + 1;
  }
}

}  // namespace
}  // namespace chartprint
