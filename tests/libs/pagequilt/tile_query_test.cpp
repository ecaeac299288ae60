// The tile record the preview answers for a page: column, row, the window origin from the print areas
// before it, the picture, the extents and the print area on a printer DC and on a preview DC.
#include "libs/pagequilt/tpp_messages.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/registered_message.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"

namespace pagequilt_test {
namespace {

// Unequal printer: frame 360, printable 4240 x 6295, physical offsets (60, 90). A picture of
// 1000 x 1200 units (6250 x 7500 printer pixels at scale 1) takes a 2 x 2 grid.
class TileQueryTest : public PrintersTest {
 protected:
  TileQueryTest() {
    m_preview.UsePrinter(L"Unequal Margins");
    m_preview.m_rectMargins = CRect();
    m_preview.m_dImageWidth = 1000;
    m_preview.m_dImageHeight = 1200;
    m_printer.CreateDC(nullptr, L"Unequal Margins", nullptr, nullptr);
    // A preview DC: drawing goes to the screen picture, measuring to the printer.
    m_screenDC.CreateOnTarget(m_screen);
    m_previewDC.SetOutputDC(m_screenDC.m_hDC);
    m_previewDC.SetAttribDC(m_printer.m_hDC);
  }

  const TPP_TILE_DESC& Query(WPARAM page, CDC& dc) {
    return *reinterpret_cast<const TPP_TILE_DESC*>(m_preview.Query(page, &dc));
  }

  TestPreview m_preview;
  CDC m_printer;
  std::shared_ptr<gdi::ImageTarget> m_screen = std::make_shared<gdi::ImageTarget>(50, 50);
  CDC m_screenDC;
  CDC m_previewDC;
};

struct Expected {
  WPARAM page;
  int column, row;
  RECT window, printerArea, previewArea;
};

// The window origin is the picture already printed left and above: 4240 and 6295 printer pixels are
// 678.4 and 1007.2 units (96 / 600 of them), rounded.
TEST_F(TileQueryTest, RecordsOfAGridOfFour) {
  ASSERT_EQ(m_preview.nTilesWide(), 2);
  ASSERT_EQ(m_preview.nTilesHigh(), 2);
  const Expected cases[] = {
      {0, 0, 0, {0, 0, 96, 96}, {300, 270, 4540, 6565}, {0, 0, 4240, 6295}},
      {1, 0, 0, {0, 0, 96, 96}, {300, 270, 4540, 6565}, {0, 0, 4240, 6295}},
      {2, 1, 0, {678, 0, 96, 96}, {300, 270, 4540, 6565}, {0, 0, 4240, 6295}},
      {4, 1, 1, {678, 1007, 96, 96}, {300, 270, 4540, 6565}, {0, 0, 4240, 6295}},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(testing::Message() << "page " << e.page);
    const TPP_TILE_DESC& onPrinter = Query(e.page, m_printer);
    EXPECT_EQ(onPrinter.nColumn, e.column);
    EXPECT_EQ(onPrinter.nRow, e.row);
    EXPECT_EQ(onPrinter.dScale, 1.0);
    EXPECT_EQ(CRect(onPrinter.rcWindow), CRect(e.window));
    EXPECT_EQ(CRect(onPrinter.rcImage), CRect(0, 0, 1000, 1200));
    EXPECT_EQ(CSize(onPrinter.sizeViewportExt), CSize(600, 600));
    // The frame's corner (360, 360) less the physical offsets (60, 90).
    EXPECT_EQ(CRect(onPrinter.rcPrintArea), CRect(e.printerArea));
    const TPP_TILE_DESC& onPreview = Query(e.page, m_previewDC);
    EXPECT_EQ(CRect(onPreview.rcPrintArea), CRect(e.previewArea));
    EXPECT_EQ(CRect(onPreview.rcWindow), CRect(e.window));
  }
}

// With margins (300, 150, 600, 450) the sheets before page 4 print 3940 across and 6145 down:
// 630.4 and 983.2 units.
TEST_F(TileQueryTest, WindowOriginFollowsTheMarginsOfTheSheetsBefore) {
  m_preview.m_rectMargins = CRect(300, 150, 600, 450);
  const TPP_TILE_DESC& last = Query(4, m_previewDC);
  EXPECT_EQ(CRect(last.rcWindow), CRect(630, 983, 96, 96));
  EXPECT_EQ(CRect(last.rcPrintArea), CRect(0, 0, 3640, 5845));
  const TPP_TILE_DESC& first = Query(1, m_printer);
  EXPECT_EQ(CRect(first.rcPrintArea), CRect(600, 420, 4540, 6565));
}

TEST_F(TileQueryTest, RectanglesEndInTheTargetsLogicalUnits) {
  m_printer.SetMapMode(MM_ANISOTROPIC);
  m_printer.SetWindowExt(1, 1);
  m_printer.SetViewportExt(2, 2);  // one logical unit is two pixels
  const TPP_TILE_DESC& record = Query(1, m_printer);
  EXPECT_EQ(record.rcPrintArea.left, 150);
  EXPECT_EQ(record.rcPrintArea.top, 135);
  EXPECT_EQ(record.rcPrintArea.right, 2270);
  EXPECT_EQ(CRect(record.rcImage), CRect(0, 0, 500, 600));
}

// A page past the grid is not refused: its row lies below the last.
TEST_F(TileQueryTest, PageBeyondTheGridIsAnsweredForItsPosition) {
  const TPP_TILE_DESC& record = Query(7, m_previewDC);
  EXPECT_EQ(record.nColumn, 0);
  EXPECT_EQ(record.nRow, 3);
}

TEST_F(TileQueryTest, TheRegisteredQueryReachesTheHandler) {
  ASSERT_NE(CTilePrintPreview::GetThisMessageMap(), nullptr);
  ASSERT_NE(__TPP_QUERY_TILE_DESC, 0u);
  EXPECT_EQ(__TPP_QUERY_TILE_DESC, RegisterWindowMessage(L"01549749-AB41-4ae2-96DA-B9175404E3F5"));
  const LRESULT answer = m_preview.SendMessage(__TPP_QUERY_TILE_DESC, 2, reinterpret_cast<LPARAM>(&m_printer));
  EXPECT_EQ(answer, reinterpret_cast<LRESULT>(&m_preview.m_TileDesc));
  EXPECT_EQ(m_preview.m_TileDesc.nColumn, 1);
  EXPECT_EQ(m_preview.SendMessage(__TPP_SET_IMAGE_SIZE, 0, 50), 0);
  EXPECT_EQ(m_preview.m_dImageWidth, 1000);
  m_preview.SendMessage(__TPP_SET_IMAGE_SIZE, 40, 50);
  EXPECT_EQ(m_preview.m_dImageWidth, 40);
  EXPECT_EQ(m_preview.m_dImageHeight, 50);
}

}  // namespace
}  // namespace pagequilt_test
