// The date edit in a dialog on the screen: the button's three looks under the pointer, and the calendar
// it opens below the edit, from which a click on a day writes that day into the edit.
#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "app/controls/date_edit.h"
#include "app/resources/program_pictures.h"
#include "core/foundations/date_settings.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

inline constexpr UINT IDD_DATE_FIELDS = 4160;
inline constexpr int IDC_START_DATE = 1501;

void RegisterDateTemplate() {
  DialogTemplate t;
  t.caption = L"Dates";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 200;
  t.cy = 160;
  // Positions and sizes are in dialog units, not pixels, so the tests take screen places from the
  // windows themselves.
  t.items = {{kEditClass, IDC_START_DATE, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 7, 110, 14},
             {kButtonClass, IDOK, L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 139, 50, 14}};
  RegisterDialogResource(IDD_DATE_FIELDS, t);
}

// A dialog that takes its template's edit over as a date edit.
class CDatesDlg : public CDialog {
 public:
  CDatesDlg() : CDialog(IDD_DATE_FIELDS) {}
  BOOL OnInitDialog() override {
    // The base call comes first, since the template's controls must exist before one can be taken
    // over.
    CDialog::OnInitDialog();
    m_date.SubclassDlgItem(IDC_START_DATE, this);
    // The edit was created by the dialog and not through CDateEdit, so its own setup is started by
    // hand here. The text set next is read day first, because the fixture has chosen that order.
    m_date.Init();
    m_date.SetWindowText(L"15/3/2021");
    return TRUE;
  }
  CDateEdit m_date;
};

// Where the calendar shows the selected day: the bounding box of its highlight, the one strongly blue
// area of the month.
CRect SelectedDayOnScreen(const CRect& calendar) {
  // A pixel counts when blue is at least 150, red at most 120, blue exceeds red by 80 or more, and
  // green is at most 200. For example 50, 130, 230 counts, while white fails on its red. The box
  // excludes its right and bottom edges, hence the x + 1 and y + 1. Without a match it stays
  // empty, which the caller has to test.
  const wxImage shown = mfctest::ScreenImage();
  CRect box;
  for (int y = calendar.top; y < calendar.bottom; ++y)
    for (int x = calendar.left; x < calendar.right; ++x) {
      const int r = shown.GetRed(x, y), g = shown.GetGreen(x, y), b = shown.GetBlue(x, y);
      if (b < 150 || r > 120 || b - r < 80 || g > 200) continue;
      box = box.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                                                   std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    }
  return box;
}

class DateEditScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramPictures();
    // Saved before it is changed, and the day-first order is set before the dialog exists, since
    // the dialog writes its date while it is created.
    m_savedOrder = GetDateOrder();
    SetDateOrder(DATE_ORDER_DMY);
    RegisterDateTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_DATE_FIELDS));
    m_dlg.GetWx()->Raise();
    mfctest::Pump(150);
  }
  void TearDown() override {
    // After a skip no order was saved and no dialog was made, so there is nothing to undo.
    if (IsSkipped()) return;
    SetDateOrder(m_savedOrder);
    m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }
  double LookDifference(const char* name) {
    mfctest::Pump(100);
    return testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dlg.m_date, m_dlg.m_date.GetButtonRect()),
                                                     name, "controls");
  }
  CPoint ButtonOnScreen() {
    // The button lies in the frame, to the right of the client area, but its rectangle is in
    // client coordinates, so the ordinary conversion to the screen still holds.
    CPoint centre = m_dlg.m_date.GetButtonRect().CenterPoint();
    m_dlg.m_date.ClientToScreen(&centre);
    return centre;
  }

  CDatesDlg m_dlg;
  int32_t m_savedOrder = DATE_ORDER_UNKNOWN;
};

TEST_F(DateEditScreen, TheButtonLightsUpAndPressesAndItsCalendarWritesTheDayClicked) {
  CDateEdit& edit = m_dlg.m_date;
  wxUIActionSimulator mouse;
  CRect field;
  edit.GetWindowRect(&field);
  // The pointer starts 60 pixels below the edit, so that the button is measured in its normal
  // look.
  mouse.MouseMove(field.left + 10, field.bottom + 60);
  EXPECT_LT(LookDifference("date_edit_button_normal.png"), 0.05);

  const CPoint button = ButtonOnScreen();
  mouse.MouseMove(button.x, button.y);
  mfctest::Pump(60);
  // Two moves are needed. The first reaches the frame and makes the edit capture the mouse; the
  // second then arrives as an ordinary move and makes the button hot.
  mouse.MouseMove(button.x + 1, button.y);
  mfctest::Pump(60);

  EXPECT_TRUE(edit.IsHot());
  EXPECT_LT(LookDifference("date_edit_button_hot.png"), 0.05);
  mouse.MouseDown();
  mfctest::Pump(60);
  EXPECT_TRUE(edit.IsPressed());
  EXPECT_LT(LookDifference("date_edit_button_pressed.png"), 0.05);

  CRect popup, shownDay;
  SYSTEMTIME opensOn{};
  // The script is set up before the mouse is released, because the release opens the calendar and
  // the code after it waits until the calendar closes. The values it gathers are checked
  // afterwards.
  mfctest::WhenModal([&] {
    mfctest::Pump(200);
    CMonthPicker& picker = edit.GetPicker();
    picker.GetWindowRect(&popup);
    picker.GetCalendar().GetCurSel(&opensOn);
    CRect calendar;
    picker.GetCalendar().GetWindowRect(&calendar);
    mfctest::Screenshot("date_edit_calendar.png");
    shownDay = SelectedDayOnScreen(calendar);
    // 15 March 2021 is a Monday; the 20th is the Saturday of that week, five columns on.
    if (!shownDay.IsRectEmpty()) {
      // A month has seven equal columns. Monday and Saturday are five apart whether the week
      // starts on Sunday or on Monday.
      const int column = calendar.Width() / 7;
      mouse.MouseMove(shownDay.CenterPoint().x + 5 * column, shownDay.CenterPoint().y);
      mfctest::Pump(60);
      mouse.MouseClick();
    }
    mfctest::Pump(200);
    // Closes the calendar if the click did not, so that the test fails on the text instead of
    // waiting for good.
    if (picker.IsWindow()) picker.SendMessage(WM_CLOSE);
  });
  mouse.MouseUp();
  mfctest::Pump(100);
  EXPECT_EQ(popup.top, field.bottom) << "below the edit";
  EXPECT_EQ(popup.right, field.right) << "its right edge at the edit's";
  EXPECT_EQ(opensOn.wYear, 2021);
  EXPECT_EQ(opensOn.wMonth, 3);
  EXPECT_EQ(opensOn.wDay, 15);
  EXPECT_FALSE(shownDay.IsRectEmpty()) << "the day is highlighted";
  // The day is written with the month's name, not in the form of the text it replaced.
  EXPECT_EQ(edit.GetWindowTextString(), CString(L"20 Mar 2021")) << text::ToUtf8(edit.GetWindowTextString().str());
  EXPECT_FALSE(edit.IsPressed());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

}  // namespace
