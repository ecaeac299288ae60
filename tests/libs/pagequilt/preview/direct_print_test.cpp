// The direct tiled print: a hidden preview prints a picture of 1200 x 1600 units over 2 x 2 Letter
// sheets into a PDF file, each page with its own part, its crop marks and its number.
#include <algorithm>

#include "platform/gdi/image_target.h"
#include "platform/mfc/control_bar.h"
#include "platform/text/encoding.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"
#include "tests/libs/pagequilt/preview/preview_host.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/test_output.h"

namespace preview_test {
namespace {

// Letter at 300 dpi without hard margins: the frame is the quarter inch for the crop marks, 75 printer
// pixels, and the printable area 2400 x 3150 (768 x 1008 picture units at scale 1). At 96 dpi a picture
// unit is one pixel of the raster and the print area starts 24 pixels in.
constexpr int kPageWidth = 816, kPageHeight = 1056, kFrame = 24;
constexpr COLORREF kWhite = RGB(255, 255, 255);

class DirectPrintTest : public PreviewHostTest {
 protected:
  void AddPrinters() override {
    m_printers.Add(LetterPrinter());
    m_printers.Add(pagequilt_test::SmallPrinter());
  }
};

// The darkest of the raster's pixels in the box.
int Darkest(const gdi::ImageTarget& page, const CRect& box) {
  int darkest = 255;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF c = page.Pixel(x, y);
      darkest = std::min({darkest, int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c))});
    }
  return darkest;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

TEST_F(DirectPrintTest, FourSheetsEachWithItsPartCropMarksOnSharedEdgesAndItsNumber) {
  const std::string pdf = testing_support::OutputPath("tiled_direct_2x2.pdf");
  std::remove(pdf.c_str());
  m_view->m_picture = CSize(3 * kCell, 4 * kCell);
  m_view->m_strPdf = CString(text::FromUtf8(pdf));
  CTilePrintPreview* preview = CTilePrintPreview::StartDirectPrint(m_view, &m_view->m_picture);
  ASSERT_NE(preview, nullptr);
  m_view->m_pDirect = preview;
  // Hidden: the frame keeps its view and shows no bar.
  EXPECT_EQ(m_frame->GetActiveView(), m_view);
  EXPECT_FALSE(preview->IsWindowVisible());
  EXPECT_EQ(preview->GetMinPage(), 1u);
  EXPECT_EQ(preview->GetMaxPage(), 4u);
  mfctest::Pump(300);  // the posted Print runs the job
  EXPECT_EQ(m_view->m_printedPages, (std::vector<UINT>{1, 2, 3, 4}));
  ASSERT_EQ(testing_support::PdfPageCount(pdf), 4);

  struct Sheet {
    int page;
    CPoint inside;      // a point of the picture on the raster
    COLORREF colour;    // the cell shown there
    CPoint beyond;      // a point of the print area past the picture, white
    bool marksLeft, marksRight, marksTop, marksBottom;
    CRect number;       // where the number's digit lies
  };
  // Sheet 2 starts 768 units into the picture (cell 1 of its row), sheet 3 1008 units down (row 2).
  const Sheet sheets[] = {
      {1, {kFrame + 200, kFrame + 200}, CellColour(0, 0), {0, 0}, false, true, false, true, {770, 1034, 791, 1052}},
      {2, {kFrame + 10, kFrame + 200}, CellColour(1, 0), {kFrame + 450, kFrame + 200}, true, false, false, true, {770, 1034, 791, 1052}},
      {3, {kFrame + 700, kFrame + 10}, CellColour(1, 2), {kFrame + 200, kFrame + 620}, false, true, true, false, {770, 4, 793, 23}},
      {4, {kFrame + 10, kFrame + 10}, CellColour(1, 2), {kFrame + 450, kFrame + 10}, true, false, true, false, {770, 4, 793, 23}},
  };
  for (const Sheet& s : sheets) {
    SCOPED_TRACE(testing::Message() << "page " << s.page);
    const auto page = testing_support::RasterOfPdfPage(pdf, s.page, kPageWidth, kPageHeight);
    ASSERT_TRUE(page);
    EXPECT_TRUE(Near(page->Pixel(s.inside.x, s.inside.y), s.colour));
    if (s.beyond != CPoint(0, 0)) EXPECT_EQ(page->Pixel(s.beyond.x, s.beyond.y), kWhite);
    // Outside the print area nothing of the picture: the frame band is white but for marks and number.
    EXPECT_EQ(Darkest(*page, CRect(300, 5, 500, 20)), 255);
    // Marks are a quarter inch (24 pixels) each way from the frame's corners, on shared edges only.
    const int left = kFrame - 1, right = kPageWidth - kFrame, top = kFrame - 1, bottom = kPageHeight - kFrame;
    EXPECT_EQ(Darkest(*page, CRect(left - 1, bottom + 4, left + 2, bottom + 20)) < 200, s.marksLeft);
    EXPECT_EQ(Darkest(*page, CRect(right - 1, bottom + 4, right + 2, bottom + 20)) < 200, s.marksRight);
    EXPECT_EQ(Darkest(*page, CRect(right + 4, top - 1, right + 20, top + 2)) < 200, s.marksTop);
    EXPECT_EQ(Darkest(*page, CRect(right + 4, bottom - 1, right + 20, bottom + 2)) < 200, s.marksBottom);
    EXPECT_LT(Darkest(*page, s.number), 128);
  }

  CTilePrintPreview* kept = preview;
  CTilePrintPreview::EndDirectPrint(preview);
  EXPECT_EQ(preview, kept);  // the host clears its own pointer
  m_view->m_pDirect = nullptr;
  mfctest::Pump(50);
  EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_PREVIEW_BAR), nullptr);
  EXPECT_EQ(m_frame->GetActiveView(), m_view);
}

}  // namespace
}  // namespace preview_test
