// The preview area painted by its parent: what the parent paints shows, and an unanswering parent
// leaves the window colour.
#include "app/controls/parent_paint_wnd.h"

#include "app/controls/parent_paint_messages.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// A page that paints its preview red when asked, or answers nothing.
class CPaintingPage : public CWnd {
 public:
  explicit CPaintingPage(bool paints) : m_bPaints(paints) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == ParentPaintMessage()) {
      // Counted before the flag is looked at, so a page that paints nothing still shows that it
      // was asked.
      ++m_nPaintAsks;
      // The wParam carries the drawing context and the lParam the rectangle to fill, each unpacked
      // by its helper.
      if (m_bPaints) PreviewDCOf(wParam)->FillSolidRect(PreviewRectOf(lParam), RGB(255, 0, 0));
      // The answer is 0 whether or not the page painted, so the preview cannot learn from it if
      // anything was drawn.
      return 0;
    }
    if (message == ParentEraseMessage()) {
      ++m_nEraseAsks;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  bool m_bPaints;
  int m_nPaintAsks = 0;
  int m_nEraseAsks = 0;
};

class ParentPaintWnd : public controltest::ControlFrame {};

TEST_F(ParentPaintWnd, ThePreviewShowsWhatItsParentPaintsOrElseTheWindowColour) {
  struct Case {
    const char* name;
    bool paints;
    COLORREF shown;
  } cases[] = {
      {"a parent that paints", true, RGB(255, 0, 0)},
      {"a parent that answers nothing", false, GetSysColor(COLOR_WINDOW)},
  };
  for (const Case& c : cases) {
    // A new page for each case starts both counts at 0.
    CPaintingPage page(c.paints);
    ASSERT_TRUE(page.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), m_frame, 100));
    CParentPaintWnd preview;
    ASSERT_TRUE(preview.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 80), &page, 101));
    preview.Invalidate();
    preview.UpdateWindow();
    mfctest::Pump(80);
    EXPECT_GT(page.m_nPaintAsks, 0) << c.name;
    EXPECT_GT(page.m_nEraseAsks, 0) << c.name;
    // The preview is 120 - 20 = 100 wide and 80 - 20 = 60 high, so 50, 30 is its middle.
    EXPECT_EQ(mfctest::ScreenPixel(preview, CPoint(50, 30)), c.shown) << c.name;
    // The child goes first, while its parent is still there to answer its messages.
    preview.DestroyWindow();
    page.DestroyWindow();
  }
}

}  // namespace
