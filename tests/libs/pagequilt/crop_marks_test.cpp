// Crop marks and page numbers drawn on a printer page in memory, checked at the pixels the sheet's
// frame gives. Small printer: 800 x 1000 sheet at 100 dpi, offsets (20, 10), printable 750 x 950; its
// frame is 0.4 + 0.25 in = 65 pixels, so the frame rectangle in device pixels is (65, 65, 735, 935)
// moved by (-20, -10) and grown by one: (44, 54, 716, 926). Marks are a quarter inch, 25 pixels.
#include <algorithm>

#include "libs/pagequilt/tpp_messages.h"
#include "platform/gdi/printer_dc.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"
#include "tests/support/test_output.h"

namespace pagequilt_test {
namespace {

constexpr int kLeft = 44, kTop = 54, kRight = 716, kBottom = 926;

// The printable part of one printer page as a picture: device pixel (0, 0) is the printable corner.
class PrinterPage : public gdi::Target {
 public:
  explicit PrinterPage(const gdi::DeviceCaps& caps)
      : m_caps(caps), m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, caps.width, caps.height)), m_cr(cairo_create(m_surface)) {
    cairo_set_source_rgb(m_cr, 1, 1, 1);
    cairo_paint(m_cr);
  }
  ~PrinterPage() override {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
  }
  PrinterPage(const PrinterPage&) = delete;
  PrinterPage& operator=(const PrinterPage&) = delete;
  cairo_t* Context() override { return m_cr; }
  const gdi::DeviceCaps& Caps() const override { return m_caps; }

  // Pixels darker than mid-grey in the rectangle.
  int DarkIn(int left, int top, int right, int bottom) const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    int dark = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, m_caps.height); ++y)
      for (int x = std::max(left, 0); x < std::min(right, m_caps.width); ++x)
        if (data[y * stride + x * 4 + 1] < 128) ++dark;
    return dark;
  }
  bool Dark(int x, int y) const { return DarkIn(x, y, x + 1, y + 1) == 1; }
  void Save(const std::string& name) const {
    cairo_surface_write_to_png(m_surface, testing_support::OutputPath(name).c_str());
  }

 private:
  gdi::DeviceCaps m_caps;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

class CropMarksTest : public PrintersTest {
 protected:
  CropMarksTest() { m_preview.UsePrinter(L"Small Sheet"); }

  // The grid of across x down sheets: the picture is sized to need exactly that many.
  void Grid(int across, int down) {
    m_preview.m_rectMargins = CRect();
    // Printable 670 x 870 printer pixels; one picture unit is 100 / 96 of them.
    m_preview.m_dImageWidth = (670.0 * across - 300) * 0.96;
    m_preview.m_dImageHeight = (870.0 * down - 300) * 0.96;
    ASSERT_EQ(m_preview.nTilesWide(), across);
    ASSERT_EQ(m_preview.nTilesHigh(), down);
  }

  std::shared_ptr<PrinterPage> Print(WPARAM page) {
    const std::optional<ui::PageMetrics> metrics = ui::Printers().Metrics(L"Small Sheet", nullptr);
    auto target = std::make_shared<PrinterPage>(gdi::PrinterCaps(*metrics));
    CDC dc;
    dc.CreateOnTarget(target);
    // The host's own mapping is still set when it asks for the marks.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(678, 1007);
    dc.SetWindowExt(96, 96);
    dc.SetViewportExt(100, 100);
    dc.SetViewportOrg(300, 270);
    m_preview.SendMessage(__TPP_PRINT_CROP_AND_PAGE, page, reinterpret_cast<LPARAM>(&dc));
    dc.DeleteDC();
    return target;
  }

  TestPreview m_preview;
};

TEST_F(CropMarksTest, ASingleSheetGetsNeitherMarksNorNumber) {
  Grid(1, 1);
  EXPECT_EQ(Print(1)->DarkIn(0, 0, 750, 950), 0);
}

// Across two sheets: marks on the shared edge only, "1" right of sheet 1's bottom-right corner and
// "2" left of sheet 2's bottom-left corner, their bottoms on the frame's bottom edge.
TEST_F(CropMarksTest, TwoSheetsAcross) {
  Grid(2, 1);
  const std::shared_ptr<PrinterPage> first = Print(1);
  first->Save("pagequilt_crop_2x1_sheet1.png");
  // Right edge: 29 below to 79 at the top corner's mark (LineTo leaves out its end), 901 to 950 at the bottom.
  EXPECT_TRUE(first->Dark(kRight, 30));
  EXPECT_TRUE(first->Dark(kRight, 79));
  EXPECT_FALSE(first->Dark(kRight, 80));
  EXPECT_FALSE(first->Dark(kRight, 500));
  EXPECT_TRUE(first->Dark(kRight, 901));
  EXPECT_FALSE(first->Dark(kRight, 900));
  EXPECT_EQ(first->DarkIn(kLeft - 30, 0, kLeft + 1, 950), 0);      // no marks on the outer left edge
  EXPECT_EQ(first->DarkIn(0, kTop - 30, kRight - 1, kTop + 1), 0);  // nor on top
  EXPECT_GT(first->DarkIn(kRight + 2, kBottom - 16, kRight + 20, kBottom), 0);  // the number
  EXPECT_EQ(first->DarkIn(kRight + 2, kBottom, kRight + 20, kBottom + 20), 0);
  EXPECT_EQ(first->DarkIn(kLeft - 30, kBottom - 16, kLeft, kBottom), 0);

  const std::shared_ptr<PrinterPage> second = Print(2);
  second->Save("pagequilt_crop_2x1_sheet2.png");
  EXPECT_TRUE(second->Dark(kLeft, 30));
  EXPECT_TRUE(second->Dark(kLeft, 925));
  EXPECT_EQ(second->DarkIn(kRight, 0, 750, 950), 0);
  EXPECT_GT(second->DarkIn(kLeft - 20, kBottom - 16, kLeft - 2, kBottom), 0);
}

// Two rows: sheet 1 carries its number below its bottom-right corner, sheet 2 (the last row) above
// its top-right corner.
TEST_F(CropMarksTest, TwoSheetsDown) {
  Grid(1, 2);
  const std::shared_ptr<PrinterPage> first = Print(1);
  first->Save("pagequilt_crop_1x2_sheet1.png");
  EXPECT_TRUE(first->Dark(20, kBottom));   // from 19 (left out) to 69 around the left corner
  EXPECT_TRUE(first->Dark(69, kBottom));
  EXPECT_FALSE(first->Dark(70, kBottom));
  EXPECT_TRUE(first->Dark(691, kBottom));  // from 691 to 740 around the right corner
  EXPECT_TRUE(first->Dark(740, kBottom));
  EXPECT_EQ(first->DarkIn(0, kTop - 30, 750, kTop + 1), 0);
  EXPECT_EQ(first->DarkIn(kRight, 100, 750, 800), 0);
  EXPECT_GT(first->DarkIn(kRight - 20, kBottom + 2, kRight - 2, kBottom + 20), 0);
  EXPECT_EQ(first->DarkIn(kRight + 1, kBottom - 20, 750, kBottom), 0);

  const std::shared_ptr<PrinterPage> second = Print(2);
  second->Save("pagequilt_crop_1x2_sheet2.png");
  EXPECT_TRUE(second->Dark(40, kTop));
  EXPECT_EQ(second->DarkIn(0, kBottom - 1, 750, 950), 0);
  EXPECT_GT(second->DarkIn(kRight - 20, kTop - 20, kRight, kTop - 2), 0);
  EXPECT_EQ(second->DarkIn(kRight - 20, kTop + 2, kRight, kTop + 20), 0);
}

// In a 2 x 2 grid the last sheet shares its left and top edges only.
TEST_F(CropMarksTest, MarksOnlyOnSharedEdges) {
  Grid(2, 2);
  const std::shared_ptr<PrinterPage> last = Print(4);
  last->Save("pagequilt_crop_2x2_sheet4.png");
  EXPECT_TRUE(last->Dark(kLeft, 40));
  EXPECT_TRUE(last->Dark(30, kTop));
  EXPECT_FALSE(last->Dark(kRight, 40));
  EXPECT_FALSE(last->Dark(kRight, 910));
  EXPECT_FALSE(last->Dark(30, kBottom));
  EXPECT_FALSE(last->Dark(730, kBottom));
}

}  // namespace
}  // namespace pagequilt_test
