// The preview DC: it measures on the printer and draws on the screen, the screen's mapping following
// the printer's at the page's scale ratio and offset, and its output's state given back on release.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/image_target.h"
#include "platform/gdi/recording_target.h"
#include "platform/mfc/preview_view.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kInk = RGB(0, 0, 200);

// A 600-dpi printer page of 3 x 3 inches shown at half of its size at 100 % (96 / 600 / 2: one printer
// pixel is 0.08 screen pixels) with its corner at (10, 20) of the screen picture.
class PreviewDCTest : public ::testing::Test {
 protected:
  PreviewDCTest() {
    m_printer.CreateOnTarget(std::make_shared<gdi::RecordingTarget>(1800, 1800, 600));
    m_screenDC.CreateOnTarget(m_screen);
    m_screenDC.FillSolidRect(0, 0, 200, 200, kWhite);
    m_preview.SetAttribDC(m_printer.m_hAttribDC);
    m_preview.SetOutputDC(m_screenDC.m_hDC);
    m_preview.SetScaleRatio(1, 2);
    m_preview.SetTopLeftOffset(CSize(10, 20));
  }

  CDC m_printer, m_screenDC;
  std::shared_ptr<gdi::ImageTarget> m_screen = std::make_shared<gdi::ImageTarget>(200, 200);
  CPreviewDC m_preview;
};

TEST_F(PreviewDCTest, MeasuresOnThePrinterAndDrawsScaledAndMovedOnTheScreen) {
  EXPECT_EQ(m_preview.GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_NE(m_preview.m_hDC, m_preview.m_hAttribDC);
  // An inch square an inch in: 600..1200 printer pixels, 48..96 on the screen, moved by the offset.
  m_preview.FillSolidRect(600, 600, 600, 600, kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 48 + 1, 20 + 48 + 1), kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 96 - 2, 20 + 96 - 2), kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 48 - 2, 20 + 48 + 5), kWhite);
  EXPECT_EQ(m_screen->Pixel(10 + 96 + 1, 20 + 60), kWhite);
  CPoint corner(600, 1200);
  m_preview.PrinterDPtoScreenDP(&corner);
  EXPECT_EQ(corner, CPoint(48, 96));
}

// A mapping of the print view's (hundredths of an inch, y up, origin at the page's bottom) lands on the
// screen the same way; the output's own state comes back when the preview DC lets go of it.
TEST_F(PreviewDCTest, ThePrintViewsMappingIsMirroredAndTheOutputIsGivenBackAsItWas) {
  m_preview.SetMapMode(MM_LOENGLISH);
  m_preview.SetViewportOrg(0, 1800);
  EXPECT_EQ(m_printer.GetMapMode(), MM_LOENGLISH);
  // The inch square one inch up from the bottom: printer pixels 600..1200 both ways again.
  m_preview.FillSolidRect(100, 200, 100, -100, kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 50, 20 + 50), kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 94, 20 + 94), kInk);
  EXPECT_EQ(m_screen->Pixel(10 + 50, 20 + 46), kWhite);
  EXPECT_EQ(m_screen->Pixel(10 + 50, 20 + 98), kWhite);
  m_preview.ReleaseOutputDC();
  EXPECT_EQ(m_screenDC.GetViewportOrg(), CPoint(0, 0));
  m_screenDC.FillSolidRect(0, 0, 5, 5, kInk);
  EXPECT_EQ(m_screen->Pixel(2, 2), kInk);
  EXPECT_EQ(m_screenDC.GetMapMode(), MM_TEXT);
}

}  // namespace
