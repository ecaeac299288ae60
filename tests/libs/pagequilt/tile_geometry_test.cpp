// The printer side of the tiling on two scripted printers, every number worked out by hand.
#include "tests/libs/pagequilt/pagequilt_fixture.h"

namespace pagequilt_test {
namespace {

class TileGeometryTest : public PrintersTest {
 protected:
  TestPreview m_preview;
};

// Equal: 0.1 in everywhere + 0.25 = 0.35 in = 1050 at 3000 dpi. Unequal: the largest of 0.1, 0.2,
// 0.15 and 0.35 (the bottom, 210 / 600) + 0.25 = 0.6 in = 360 at 600 dpi, on all four sides.
TEST_F(TileGeometryTest, FrameIsTheWorstEdgePlusAQuarterInchOnEverySide) {
  struct Case {
    const wchar_t* device;
    LONG frame;
    CSize physical, printable;
  };
  const Case cases[] = {
      {L"Equal Margins", 1050, {25500, 33000}, {23400, 30900}},
      {L"Unequal Margins", 360, {4960, 7015}, {4240, 6295}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    m_preview.UsePrinter(c.device);
    CDC* dc = &m_preview.m_dcPrint;
    EXPECT_EQ(CTilePrintPreview::UnprintableArea(dc), CRect(c.frame, c.frame, c.frame, c.frame));
    EXPECT_GE(c.frame, dc->GetDeviceCaps(LOGPIXELSX) / 4);
    EXPECT_EQ(CTilePrintPreview::GetPhysicalPageSize(dc), c.physical);
    EXPECT_EQ(CTilePrintPreview::PrintableArea(dc), c.printable);
  }
}

TEST_F(TileGeometryTest, NoPrinterGivesNoFrameNoPageAndOneTile) {
  CDC none;
  EXPECT_EQ(CTilePrintPreview::UnprintableArea(nullptr), CRect());
  EXPECT_EQ(CTilePrintPreview::UnprintableArea(&none), CRect());
  EXPECT_EQ(CTilePrintPreview::GetPhysicalPageSize(&none), CSize(0, 0));
  m_preview.m_dImageWidth = m_preview.m_dImageHeight = 100000;
  EXPECT_EQ(m_preview.nTilesWide(), 1);
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
}

// Equal printer, margins 44 + 44: the capacity of one sheet across is 23400 - 88 = 23312 pixels, and
// a picture unit is 31.25 printer pixels. 748 units are 23375 pixels: a rest of 63 = 0.021 in.
TEST_F(TileGeometryTest, ARestUnderAFiftiethOfAnInchCostsNoSheet) {
  m_preview.UsePrinter(L"Equal Margins");
  m_preview.m_rectMargins = CRect(44, 0, 44, 0);
  struct Case {
    double width, scale;
    long across;
  };
  const Case cases[] = {
      {747.9375, 1.0, 1},  // rest 61.05 pixels, 0.02035 in
      {748, 1.0, 2},       // rest 63, exactly 0.021 in
      {374, 2.0, 2},       // the same extent at twice the scale
      {1500, 1.0, 3},      // 46875 against 23312 + 23400: the margins are given up once per row
      {1500, 0.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " scale " << c.scale);
    m_preview.m_dImageWidth = c.width;
    EXPECT_EQ(m_preview.nTilesWide(&c.scale), c.across);
  }
  // Without margins 748 units fit one sheet (23375 of 23400).
  m_preview.m_rectMargins = CRect();
  m_preview.m_dImageWidth = 748;
  EXPECT_EQ(m_preview.nTilesWide(), 1);
}

TEST_F(TileGeometryTest, DownUsesTheHeightAndTheTopAndBottomMargins) {
  m_preview.UsePrinter(L"Equal Margins");
  m_preview.m_rectMargins = CRect(5000, 0, 5000, 0);  // across only: no effect down
  m_preview.m_dImageHeight = 1000;                     // 31250 against 30900
  EXPECT_EQ(m_preview.nTilesHigh(), 2);
  m_preview.m_dImageHeight = 988;  // 30875
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
  m_preview.m_rectMargins = CRect(0, 20, 0, 20);  // 30860 now holds less than 30875 by 15 = 0.005 in
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
  m_preview.m_rectMargins = CRect(0, 40, 0, 40);  // 30820: a rest of 55 pixels, still under 63
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
  m_preview.m_rectMargins = CRect(0, 60, 0, 60);  // 30780: a rest of 95
  EXPECT_EQ(m_preview.nTilesHigh(), 2);
  // Negative margins count as none.
  m_preview.m_rectMargins = CRect(0, -500, 0, -500);
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
}

TEST_F(TileGeometryTest, ATinyPictureIsOneTile) {
  m_preview.UsePrinter(L"Unequal Margins");
  EXPECT_EQ(m_preview.m_dImageWidth, 1.0);
  EXPECT_EQ(m_preview.m_dImageHeight, 1.0);
  EXPECT_EQ(m_preview.nTilesWide(), 1);
  EXPECT_EQ(m_preview.nTilesHigh(), 1);
}

// Unequal printer, printable 4240 x 6295; margins from page setup at 600 dpi.
TEST_F(TileGeometryTest, PageSetupMarginsBecomePrinterPixels) {
  m_preview.UsePrinter(L"Unequal Margins");
  struct Case {
    DWORD flags;
    RECT margins;
    CRect pixels;
  };
  const Case cases[] = {
      {PSD_MARGINS, {500, 250, 1000, 750}, {300, 150, 600, 450}},
      // 1270 hundredths of a millimetre are half an inch.
      {PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS, {1270, 2540, 635, 0}, {300, 600, 150, 0}},
      {0, {500, 250, 1000, 750}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags);
    PAGESETUPDLG psd{};
    psd.Flags = c.flags;
    psd.rtMargin = c.margins;
    EXPECT_EQ(m_preview.CalcMargins(psd), c.pixels);
  }
}

// A 2 x 2 grid with margins (300, 150, 600, 450): each sheet gives up only its outer sides.
TEST_F(TileGeometryTest, MarginsApplyOnlyToTheOuterSheets) {
  m_preview.UsePrinter(L"Unequal Margins");
  m_preview.m_rectMargins = CRect(300, 150, 600, 450);
  m_preview.m_dImageWidth = 1000;   // 6250 pixels against 3340 and then 7580
  m_preview.m_dImageHeight = 1200;  // 7500 against 5695 and then 11990
  ASSERT_EQ(m_preview.nTilesWide(), 2);
  ASSERT_EQ(m_preview.nTilesHigh(), 2);
  EXPECT_EQ(m_preview.CalcPagePrintArea(0, 0), CRect(300, 150, 4240, 6295));
  EXPECT_EQ(m_preview.CalcPagePrintArea(1, 0), CRect(0, 150, 3640, 6295));
  EXPECT_EQ(m_preview.CalcPagePrintArea(0, 1), CRect(300, 0, 4240, 5845));
  EXPECT_EQ(m_preview.CalcPagePrintArea(1, 1), CRect(0, 0, 3640, 5845));
}

TEST_F(TileGeometryTest, ExtentsMapPictureUnitsToPrinterPixelsAtTheUserScale) {
  m_preview.UsePrinter(L"Unequal Margins");
  m_preview.m_dUserScale = 1.5;
  EXPECT_EQ(m_preview.CalcViewportExt(), CSize(900, 900));
  EXPECT_EQ(m_preview.CalcWindowExt(), CSize(96, 96));
}

TEST_F(TileGeometryTest, UserScaleIsTheRatioOfTheDiagonals) {
  m_preview.m_dImageWidth = 300;
  m_preview.m_dImageHeight = 400;  // diagonal 500
  m_preview.m_pPageInfo[0].sizeZoomOutRatio = CSize(1, 2);
  m_preview.m_rectMarquee = CRect(10, 10, 100, 130);  // 90 x 120 on screen, 180 x 240 at 100 %: 300
  double scale = 0;
  m_preview.CalcUserScale(scale);
  EXPECT_DOUBLE_EQ(scale, 0.6);
}

}  // namespace
}  // namespace pagequilt_test
