// The marquee on the grid and the mouse that sizes it: where it sits with and without "Center" and
// with wide page margins, the picture size taken when the host gives none, and the drag's edge cases.
#include <cmath>

#include "libs/pagequilt/pagequilt_module.h"
#include "tests/libs/pagequilt/preview/preview_host.h"
#include "tests/platform/mfc/toolkit.h"

// Last: its macros would rename the names of the headers above.
#include <X11/Xlib.h>

namespace preview_test {
namespace {

CRect Marquee(CTilePrintPreview* preview) {
  CRect marquee;
  preview->PositionMarquee(marquee);
  return marquee;
}

// The grid's corners: sheet 1's top-left and the last sheet's bottom-right before its shadow.
CRect Grid(CTilePrintPreview* preview) {
  const CRect first = preview->m_pPageInfo[0].rectScreen, last = preview->m_pPageInfo[preview->m_nMaxPages - 1].rectScreen;
  return CRect(first.left, first.top, last.right - 3, last.bottom - 3);
}

void Redraw(CTilePrintPreview* preview) {
  preview->FlushPageScale();
  preview->Invalidate(TRUE);
  mfctest::Pump(150);
}

TEST_F(PreviewHostTest, TheMarqueeSitsAtTheGridsCornerOrWithCenterInItsMiddle) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  CRect grid = Grid(preview);
  EXPECT_EQ(Marquee(preview).TopLeft(), grid.TopLeft());

  m_frame->SendMessage(WM_COMMAND, pagequilt::IDC_CENTER, 0);
  mfctest::Pump(150);
  ASSERT_TRUE(preview->m_bCentered);
  grid = Grid(preview);
  const CPoint middle = Marquee(preview).CenterPoint(), gridMiddle = grid.CenterPoint();
  EXPECT_LE(std::abs(middle.x - gridMiddle.x), 2);
  EXPECT_LE(std::abs(middle.y - gridMiddle.y), 2);
  EXPECT_GT(Marquee(preview).left, grid.left + 20);
}

// Page margins of one inch (100 printer pixels) inside a frame of 65: the picture moves in by the whole
// inch, 96 screen pixels at 100 %, at the grid's zoom, just where the print's first pixel lies.
TEST_F(PreviewHostTest, PageMarginsMoveTheMarqueeInByTheirWholeWidthWhereThePrintStarts) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  preview->m_psd.Flags |= PSD_MARGINS;
  preview->m_psd.rtMargin = RECT{1000, 1000, 1000, 1000};
  Redraw(preview);
  ASSERT_EQ(preview->m_rectMargins, CRect(100, 100, 100, 100));
  EXPECT_EQ(preview->CalcPagePrintArea(0, 0).TopLeft(), CPoint(100, 100)) << "printer pixels inside the frame";
  const CSize zoom = preview->m_pPageInfo[0].sizeZoomOutRatio;
  const int inch = static_cast<int>(static_cast<double>(zoom.cx) / zoom.cy * 96 * 100 / 100);
  EXPECT_GT(inch, 5);
  EXPECT_EQ(Marquee(preview).TopLeft(), Grid(preview).TopLeft() + CSize(inch, inch));
  mfctest::Screenshot("tiled_preview_margins.png");
}

// Without a size from the host the picture is one sheet's printable area, 643 x 835 screen pixels.
TEST_F(PreviewHostTest, WithoutTheHostsSizeThePictureTakesOneSheetsPrintableArea) {
  m_view->m_bGiveSize = false;
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->m_dImageWidth, 643);
  EXPECT_EQ(preview->m_dImageHeight, 835);
  EXPECT_EQ(preview->nTilesWide() * preview->nTilesHigh(), 1);
  // A sheet placed while the picture has no size yet takes it too.
  preview->m_dImageWidth = preview->m_dImageHeight = 1;
  preview->m_pPageInfo[0].sizeScaleRatio.cx = 0;
  preview->PositionPage(0);
  EXPECT_EQ(preview->m_dImageWidth, 643);
  EXPECT_EQ(preview->m_dImageHeight, 835);
  EXPECT_NE(preview->m_pPageInfo[0].sizeScaleRatio.cx, 0);
}

class DragTest : public PreviewHostTest {
 protected:
  void SetUp() override {
    PreviewHostTest::SetUp();
    if (IsSkipped()) return;
    m_preview = StartPreview();
    ASSERT_NE(m_preview, nullptr);
    m_start = Marquee(m_preview);
    // The skip flag is the process's: an earlier case's warp may have left it set. A move without a
    // drag clears it.
    Mouse(m_preview, WM_MOUSEMOVE, m_start.CenterPoint());
  }
  // The gripper's centre: of the marquee being dragged, else of the one the preview shows.
  CPoint Gripper() const { return (m_preview->m_bDragging ? m_preview->m_rectMarquee : m_start).BottomRight() + CSize(5, 5); }

  CTilePrintPreview* m_preview = nullptr;
  CRect m_start;
};

TEST_F(DragTest, APressOffTheGripperAndMovesOfOnePixelChangeNothing) {
  const double scale = m_preview->m_dUserScale;
  Mouse(m_preview, WM_LBUTTONDOWN, m_start.CenterPoint());
  EXPECT_FALSE(m_preview->m_bDragging);
  Mouse(m_preview, WM_MOUSEMOVE, m_start.CenterPoint() + CSize(60, 40));
  Mouse(m_preview, WM_LBUTTONUP, m_start.CenterPoint() + CSize(60, 40));
  EXPECT_EQ(m_preview->m_rectMarquee, m_start);
  EXPECT_EQ(m_preview->m_dUserScale, scale);

  const CPoint grip = m_start.BottomRight() + CSize(5, 5);
  Mouse(m_preview, WM_LBUTTONDOWN, grip);
  EXPECT_TRUE(m_preview->m_bDragging);
  for (const CSize step : {CSize(1, 0), CSize(0, 1), CSize(-1, -1), CSize(1, 1), CSize(-1, 1)}) {
    Mouse(m_preview, WM_MOUSEMOVE, grip + step);
    EXPECT_EQ(m_preview->m_rectMarquee, m_start) << step.cx << "," << step.cy;
  }
  Mouse(m_preview, WM_LBUTTONUP, grip);
}

// The picture is 1600 x 1200: two pixels across grow the marquee by 2 / (4 / 3) = 1.5 down.
TEST_F(DragTest, TwoPixelsAcrossGrowTheMarqueeByTwoAndItsHeightByTheAspect) {
  Mouse(m_preview, WM_LBUTTONDOWN, Gripper());
  Mouse(m_preview, WM_MOUSEMOVE, Gripper() + CSize(2, 0));
  const CRect grown = m_preview->m_rectMarquee;
  EXPECT_EQ(grown.TopLeft(), m_start.TopLeft());
  EXPECT_EQ(grown.Width(), m_start.Width() + 2);
  EXPECT_EQ(grown.bottom, m_start.top + static_cast<int>((m_start.Width() + 2) / (4.0 / 3.0)));
  Mouse(m_preview, WM_LBUTTONUP, Gripper());
  EXPECT_FALSE(m_preview->m_bDragging);
  EXPECT_GT(m_preview->m_dUserScale, 1.0);
}

TEST_F(DragTest, WithCenterTenPixelsAcrossWidenTheMarqueeByFiveOnEachSide) {
  m_frame->SendMessage(WM_COMMAND, pagequilt::IDC_CENTER, 0);
  mfctest::Pump(150);
  m_start = Marquee(m_preview);
  Mouse(m_preview, WM_LBUTTONDOWN, Gripper());
  Mouse(m_preview, WM_MOUSEMOVE, Gripper() + CSize(10, 7));
  const CRect grown = m_preview->m_rectMarquee;
  EXPECT_EQ(grown.left, m_start.left - 5);
  EXPECT_EQ(grown.right, m_start.right + 5);
  EXPECT_EQ(grown.top - m_start.top, m_start.bottom - grown.bottom);
  Mouse(m_preview, WM_LBUTTONUP, Gripper());
}

// The grid holds 3 x 643 = 1929 of the picture's 1600 units across: past a scale of 1929 / 1600 the
// picture needs a fourth column, and the grid has it while the drag goes on, without the host's picture.
TEST_F(DragTest, DraggingUntilAnotherColumnIsNeededRebuildsTheGridDuringTheDrag) {
  CPoint at = Gripper();
  Mouse(m_preview, WM_LBUTTONDOWN, at);
  const int printed = m_view->m_nPrintCalls;
  // Steps along the picture's proportions keep the pointer on the gripper.
  for (int step = 0; step < 40 && m_preview->nTilesWide() == 3; ++step) {
    at += CSize(8, 6);
    Mouse(m_preview, WM_MOUSEMOVE, at);
  }
  ASSERT_EQ(m_preview->nTilesWide(), 4);
  const double scaleWhenRebuilt = m_preview->m_dUserScale;
  EXPECT_GT(scaleWhenRebuilt, 1929.0 / 1600.0);
  // Painted at once: events pumped now would bring the real pointer's place into the drag.
  m_preview->UpdateWindow();
  EXPECT_TRUE(m_preview->m_bDragging);
  EXPECT_EQ(m_preview->m_nMaxPages, 8u);
  EXPECT_EQ(m_view->m_nPrintCalls, printed);  // the picture waits for the release
  // The smaller grid shows a smaller marquee; more drag within four columns leaves the scale, and the
  // release makes the marquee's scale final.
  at += CSize(8, 6);
  Mouse(m_preview, WM_MOUSEMOVE, at);
  EXPECT_EQ(m_preview->m_dUserScale, scaleWhenRebuilt);
  Mouse(m_preview, WM_LBUTTONUP, at);
  double final = 0;
  m_preview->CalcUserScale(final);
  EXPECT_EQ(m_preview->m_dUserScale, final);
  EXPECT_GT(m_preview->m_dUserScale, scaleWhenRebuilt);
  EXPECT_EQ(m_preview->nTilesWide(), 4);
  m_preview->UpdateWindow();
  EXPECT_EQ(m_view->m_nPrintCalls, printed + 16);  // eight sheets, on the screen and in the copy
}

// Where the display's pointer is, in screen pixels.
CPoint PointerOnScreen() {
  CPoint at(-1, -1);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return at;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int keys = 0;
  if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &keys)) at = CPoint(rootX, rootY);
  XCloseDisplay(display);
  return at;
}

// X lets a program move the pointer: a move that leaves the gripper puts it on the gripper's centre,
// and the move that this causes is skipped.
TEST_F(DragTest, AMoveOffTheGripperPutsThePointerOnItsCentreAndSkipsTheMoveThatCauses) {
  CPoint at = Gripper();
  Mouse(m_preview, WM_LBUTTONDOWN, at);
  at += CSize(30, -20);  // the marquee's height follows its width, so the point ends above the gripper
  Mouse(m_preview, WM_MOUSEMOVE, at);
  const CRect grown = m_preview->m_rectMarquee;
  ASSERT_EQ(grown.Width(), m_start.Width() + 30);
  ASSERT_FALSE(m_preview->IsMouseOverGripper(at));
  Mouse(m_preview, WM_MOUSEMOVE, at + CSize(40, 30));
  EXPECT_EQ(m_preview->m_rectMarquee, grown);
  mfctest::Pump(50);
  CPoint centre = grown.BottomRight() + CSize(5, 5);
  m_preview->ClientToScreen(&centre);
  EXPECT_EQ(PointerOnScreen(), centre);
  Mouse(m_preview, WM_LBUTTONUP, centre);
}

}  // namespace
}  // namespace preview_test
