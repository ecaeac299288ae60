// The date range display's lock mark: shown after the text while locked, nowhere otherwise, and drawn
// through its shape, so the background shows around it.
#include "app/controls/date_lock_static.h"

#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Checks where a locked date range control puts its mark and which pixels show through it. The
// fixture builds one control, 350 pixels wide, on the base fixture's frame, and each test sets
// text and lock state, forces a paint and then reads the mark's rectangle. An empty rectangle
// stands for no mark.
class DateLockStatic : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the control
    // would be created on a frame that may not exist.
    if (IsSkipped()) return;
    ASSERT_TRUE(m_range.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 360, 30), m_frame, 13347));
  }
  CRect LockAfterPaint() {
    m_range.Invalidate();
    m_range.UpdateWindow();
    mfctest::Pump(30);
    // Starts non-empty on purpose: if GetLockRect left the rectangle untouched, the checks for an
    // empty one would fail instead of passing by accident.
    CRect r(1, 1, 2, 2);
    m_range.GetLockRect(&r);
    return r;
  }
  CDateLockStatic m_range;
};

TEST_F(DateLockStatic, TheMarkFollowsTheTextOnlyWhileLockedAndTextIsShown) {
  m_range.SetWindowText(L"From 1 Jan 2001 to 5 May 2002");
  EXPECT_TRUE(LockAfterPaint().IsRectEmpty()) << "unlocked";
  m_range.SetLocked(1);
  const CRect lock = LockAfterPaint();
  ASSERT_FALSE(lock.IsRectEmpty());
  EXPECT_EQ(lock.Size(), CSize(11, 11));
  EXPECT_GT(lock.left, 40);  // after the text
  EXPECT_LT(lock.right, 350);
  // The lock stays on here, so the empty rectangle can come from the missing text alone.
  m_range.SetWindowText(L"");
  EXPECT_TRUE(LockAfterPaint().IsRectEmpty()) << "no text";
}

TEST_F(DateLockStatic, TheLockShowsItsInkAndTheBackgroundAroundIt) {
  m_range.SetLocked(1);
  m_range.SetWindowText(L"From 1 Jan 2001 to 5 May 2002");
  const CRect lock = LockAfterPaint();
  ASSERT_FALSE(lock.IsRectEmpty());
  mfctest::Pump(60);
  struct Pixel {
    const char* name;
    CPoint at;  // in the 11 x 11 picture
    COLORREF shown;
  } pixels[] = {
      {"magenta corner", {0, 0}, GetSysColor(COLOR_BTNFACE)},
      {"magenta inside the shackle", {5, 3}, GetSysColor(COLOR_BTNFACE)},
      {"keyhole ink", {5, 7}, RGB(40, 40, 40)},
      {"body", {3, 8}, RGB(230, 190, 70)},
  };
  // Offsets count from the mark's corner: with the mark at (200, 4), the keyhole at {5, 7} is read
  // at (205, 11).
  for (const Pixel& p : pixels)
    EXPECT_EQ(mfctest::ScreenPixel(m_range, lock.TopLeft() + p.at), p.shown) << p.name;
}

TEST_F(DateLockStatic, ATextTooLongForTheControlKeepsTheMarkInside) {
  m_range.SetLocked(1);
  m_range.SetWindowText(CString(L"From 1 January 2001 at 10:00 to 5 May 2002 at 12:00, and on and on and on and on"));
  const CRect lock = LockAfterPaint();
  ASSERT_FALSE(lock.IsRectEmpty());
  EXPECT_LE(lock.right, 350);
}

}  // namespace
