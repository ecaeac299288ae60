// The month picker: where its pop-up goes in its bounds, and the "&Recurring event" box it may offer.
#include "app/controls/month_picker.h"

#include <gtest/gtest.h>

#include <wx/uiaction.h>


#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

TEST(MonthPickerPlace, ThePopupMeetsThePointAndStaysInItsBounds) {
  const CRect screen(0, 0, 800, 600);
  struct Case {
    const char* name;
    CRect bounds;
    int x, y;
    BOOL alignRight;
    CRect expected;
  } cases[] = {
      {"right edge at the point", screen, 300, 200, TRUE, {100, 200, 300, 380}},
      {"left edge at the point", screen, 300, 200, FALSE, {300, 200, 500, 380}},
      {"held at the left edge", screen, 150, 200, TRUE, {0, 200, 200, 380}},
      {"held at the top", screen, 300, -5, TRUE, {100, 0, 300, 180}},
      {"raised from the bottom, beside the point", screen, 700, 580, TRUE, {600, 408, 800, 588}},
      {"bounds off the origin", {100, 50, 900, 650}, 880, 640, TRUE, {700, 458, 900, 638}},
  };
  for (const Case& c : cases) EXPECT_EQ(CMonthPicker::PlacePopup(c.bounds, c.x, c.y, 200, 160, c.alignRight), c.expected) << c.name;
}

class MonthPicker : public controltest::ControlFrame {
 protected:
  // The pop-up's child in its client coordinates.
  static CRect ChildRect(CWnd& popup, CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    CPoint topLeft = r.TopLeft();
    popup.ScreenToClient(&topLeft);
    return CRect(topLeft, r.Size());
  }
  // Checks the box of the open pop-up and clicks it.
  void ClickTheBox();
  CMonthPicker m_picker;
};

TEST_F(MonthPicker, TheBoxShowsOnlyWhenAskedAndItsClickClosesThePopupAsARequest) {
  ASSERT_TRUE(m_picker.Show(m_frame, 400, 60, TRUE));
  EXPECT_EQ(m_picker.GetDlgItem(CMonthPicker::kRecurringId), nullptr) << "not asked for";
  EXPECT_NE(m_picker.GetDlgItem(CMonthPicker::kCalendarId), nullptr);
  m_picker.DestroyWindow();

  m_picker.SetShowRecurring(TRUE);
  m_picker.SetSelection({2021, 3, 0, 15});
  mfctest::WhenModal([this] {
    mfctest::Pump(100);
    ClickTheBox();
    // Should the click not close it, the wait ends anyway and the test fails below.
    if (m_picker.IsWindow()) m_picker.SendMessage(WM_CLOSE);
  });
  ASSERT_TRUE(m_picker.Track(m_frame, CPoint(400, 60), TRUE));
  EXPECT_FALSE(m_picker.IsWindow());
  EXPECT_TRUE(m_picker.IsRecurrenceRequested());
  EXPECT_FALSE(m_picker.IsDateChosen());

  // The next drop-down starts without the request.
  mfctest::WhenModal([this] { m_picker.SendMessage(WM_CLOSE); });
  ASSERT_TRUE(m_picker.Track(m_frame, CPoint(400, 60), TRUE));
  EXPECT_FALSE(m_picker.IsRecurrenceRequested());
}

void MonthPicker::ClickTheBox() {
  CWnd* box = m_picker.GetDlgItem(CMonthPicker::kRecurringId);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box, m_picker.GetRecurringBox());
  CRect minimal;
  ASSERT_TRUE(m_picker.GetCalendar().GetMinReqRect(&minimal));
  const int w = minimal.Width(), h = minimal.Height();
  EXPECT_EQ(ChildRect(m_picker, *box), CRect(5, h, w - 12, h + 20));
  EXPECT_EQ(box->GetWindowTextString(), CString(L"&Recurring event"));
  CRect window;
  m_picker.GetWindowRect(&window);
  EXPECT_EQ(window.Height(), h + 20);
  mfctest::Screenshot("month_picker_box.png");
  // Without a window manager the keyboard goes to the window under the pointer.
  wxUIActionSimulator().MouseMove(window.CenterPoint().x, window.CenterPoint().y);
  mfctest::Pump(60);
  // The box takes the focus with the press of its click; the calendar's loss of it must not close
  // the pop-up before the click ends.
  box->SetFocus();
  mfctest::Pump(50);
  NMHDR lost{m_picker.GetCalendar().m_hWnd, CMonthPicker::kCalendarId, NM_KILLFOCUS};
  m_picker.SendMessage(WM_NOTIFY, lost.idFrom, reinterpret_cast<LPARAM>(&lost));
  mfctest::Pump(50);
  EXPECT_TRUE(m_picker.IsWindow()) << "the focus is still in the pop-up";
  if (m_picker.IsWindow()) mfctest::Click(m_picker, CMonthPicker::kRecurringId);
  mfctest::Pump(50);
}

}  // namespace
