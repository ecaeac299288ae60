// The date edit: the button's strip in its frame and its hit test, the button's states under the mouse,
// and the drop-down: the notice to the parent, the day the calendar opens on and the day written back.
#include "app/controls/date_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include <wx/uiaction.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "app/resources/program_pictures.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/local_clock.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

// The calendar's own selection of a day, as a click on that day of the month shown makes it.
extern "C" void gtk_calendar_select_day(void* calendar, unsigned day);

namespace {

constexpr UINT kEditId = 1301, kOtherEditId = 1302;

constexpr COLORREF kDateEditBrush = RGB(0, 200, 0);

// The edits' parent: keeps the date of every drop-down notice and may answer another; its edits' brush is
// green.
class CDateHost : public CWnd {
 public:
  std::vector<BIGDATE> m_heard;
  std::optional<BIGDATE> m_answer;
  CBrush m_brush{kDateEditBrush};

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    // The message's result is the brush handle. The brush is a member of the host, so it stays
    // valid after the handler returns, while the edit paints with it.
    if (message != WM_CTLCOLOREDIT) return CWnd::OnWndMsg(message, wParam, lParam, result);
    *result = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_brush));
    return TRUE;
  }

  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* notice = reinterpret_cast<NMDATEEDIT*>(lParam);
    if (notice->hdr.code != DEN_DROPDOWN) return FALSE;
    // Only the first edit may ask. A notice from the edit with the other id would fail the test
    // here.
    EXPECT_EQ(notice->hdr.idFrom, UINT_PTR{kEditId});
    m_heard.push_back(notice->date);
    // The notice carries the date both ways: the edit puts in the date of its text, and a date
    // written here is the one on which the calendar opens.
    if (m_answer) notice->date = *m_answer;
    *result = 0;
    return TRUE;
  }
};

bool SameDate(const BIGDATE& a, const BIGDATE& b) { return a.day == b.day && a.month == b.month && a.year == b.year; }

class DateEdit : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    // The format and the order are both saved before the format is applied, since the tests depend
    // on dates being read day first.
    m_savedFormat = GetDLLDateFormat();
    m_savedOrder = GetDateOrder();
    ApplyDllDateFormat(L"dd/mm/yyyy");
    // Tall enough for the calendar to open below the edits.
    m_frame->MoveWindow(0, 0, 700, 500);
    ASSERT_TRUE(m_host.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), m_frame, 100));
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // The order is put back last, so the saved one stands even if applying the format sets an
      // order of its own.
      ApplyDllDateFormat(m_savedFormat);
      SetDateOrder(m_savedOrder);
    }
    ControlFrame::TearDown();
  }
  // The edit becomes a child of the host, so its drop-down notice and its request for a brush both
  // arrive there.
  std::unique_ptr<CDateEdit> MakeEdit(CRect place, UINT id = kEditId) {
    auto edit = std::make_unique<CDateEdit>();
    EXPECT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, place, &m_host, id));
    return edit;
  }
  static CPoint ButtonCentre(CDateEdit& edit) { return edit.GetButtonRect().CenterPoint(); }
  static CPoint ToScreen(CDateEdit& edit, CPoint client) {
    edit.ClientToScreen(&client);
    return client;
  }
  // A release over the button opens the calendar even without a press before it, and returns only
  // when the calendar has closed. A test therefore sets up its WhenModal script first.
  static void Release(CDateEdit& edit, CPoint client) {
    edit.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  }
  // Without a window manager the keyboard goes to the window under the pointer: the pointer waits where
  // the calendar opens (below the edit's right end), so the pop-up keeps the focus it opens with.
  static void PointAtWhereThePopupOpens(CDateEdit& edit) {
    CRect window;
    edit.GetWindowRect(&window);
    wxUIActionSimulator().MouseMove(window.right - 30, window.bottom + 40);
    mfctest::Pump(60);
  }
  // Ends the wait should the script's close have failed, so the test fails instead of hanging; true
  // when the pop-up had closed by itself.
  static bool ClosedByItself(CMonthPicker& picker) {
    // Gives a close that is already under way time to finish before the window is tested.
    mfctest::Pump(80);
    if (!picker.IsWindow()) return true;
    picker.SendMessage(WM_CLOSE);
    return false;
  }
  // The calendar's day while it is open.
  SYSTEMTIME ShownDay(CDateEdit& edit) {
    SYSTEMTIME day{};
    edit.GetPicker().GetCalendar().GetCurSel(&day);
    return day;
  }

  CDateHost m_host;
  CString m_savedFormat;
  int32_t m_savedOrder = DATE_ORDER_UNKNOWN;
};

// With pictures the strip is 22 wide whatever the height, so an edit of 200 leaves a client of
// 178. Without them the strip is as wide as the edit is high: 200 - 24 = 176.
TEST_F(DateEdit, TheButtonTakesItsStripFromTheClientAndAnswersTheHitTest) {
  struct Case {
    const char* name;
    bool pictures;
    CSize size;
    int strip;
  } cases[] = {
      {"pictures, wide", true, {200, 24}, 22},
      {"pictures, tall", true, {120, 40}, 22},
      {"no pictures: a square of the height", false, {200, 24}, 24},
      {"no pictures, taller", false, {90, 30}, 30},
  };
  res::ResourceTable nothing;
  for (const Case& c : cases) {
    // An empty table hides the pictures while the edit is created, and the program's own come back
    // right after. The width of the strip is thus settled at creation and keeps its value through
    // the checks below.
    if (!c.pictures) res::RegisterResources(AfxGetInstanceHandle(), &nothing);
    auto edit = MakeEdit(CRect(CPoint(10, 10), c.size));
    yarnlog::RegisterProgramPictures();
    CRect client;
    edit->GetClientRect(&client);
    EXPECT_EQ(client.Width(), c.size.cx - c.strip) << c.name;
    EXPECT_EQ(client.Height(), c.size.cy) << c.name;
    // In client coordinates the button begins where the client ends, for example from 178 to 200.
    EXPECT_EQ(edit->GetButtonRect(), CRect(c.size.cx - c.strip, 0, c.size.cx, c.size.cy)) << c.name;
    CRect window;
    edit->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), c.size) << c.name << ": the window keeps its size";
    const CPoint inButton = ToScreen(*edit, ButtonCentre(*edit)), inText = ToScreen(*edit, CPoint(5, 5));
    const CPoint outside = ToScreen(*edit, CPoint(c.size.cx + 5, 5));
    auto hit = [&edit](CPoint p) { return edit->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); };
    // 18 is HTBORDER: the button counts as part of the frame, so the mouse over it first arrives
    // in non-client messages.
    EXPECT_EQ(hit(inButton), 18) << c.name;
    EXPECT_EQ(hit(inText), HTCLIENT) << c.name;
    EXPECT_EQ(hit(outside), HTNOWHERE) << c.name;
  }
}

TEST_F(DateEdit, TheButtonStripTakesTheParentsEditBrushOnlyWhenAsked) {
  for (BYTE parentColours : {0, 1}) {
    auto edit = MakeEdit(CRect(10, 10, 210, 34));
    edit->m_bParentColours = parentColours;
    // The flag is set after creation, and the strip belongs to the frame, so the frame has to be
    // repainted as well as the client.
    edit->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    mfctest::Pump(100);
    const CRect button = edit->GetButtonRect();
    // One pixel in from the corner, where the strip's background shows beside the picture.
    const COLORREF corner = mfctest::ScreenPixel(*edit, CPoint(button.left + 1, 1));
    EXPECT_EQ(corner == kDateEditBrush, parentColours == 1) << int{parentColours};
    // The picture stays on top: its page in the middle of the strip.
    const COLORREF middle = mfctest::ScreenPixel(*edit, button.CenterPoint());
    EXPECT_NE(middle, kDateEditBrush) << int{parentColours};
  }
}

TEST_F(DateEdit, TheButtonIsHotPressedAndHoldsTheMouseAsTheMouseMoves) {
  enum Step { kNcMoveOnButton, kNcMoveOnText, kMoveIn, kMoveOut, kDownIn, kUpOut, kNcUp };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    BYTE captured, pressed, hot;
  } cases[] = {
      {"onto the button", {kNcMoveOnButton}, 1, 0, 0},
      {"onto the text", {kNcMoveOnText}, 0, 0, 0},
      {"a move in without the mouse held", {kMoveIn}, 0, 0, 0},
      {"over the button", {kNcMoveOnButton, kMoveIn}, 1, 0, 1},
      {"and off again", {kNcMoveOnButton, kMoveIn, kMoveOut}, 0, 0, 0},
      {"pressed", {kNcMoveOnButton, kMoveIn, kDownIn}, 1, 1, 1},
      {"pressed and dragged off keeps the mouse", {kNcMoveOnButton, kMoveIn, kDownIn, kMoveOut}, 1, 1, 0},
      {"dragged back", {kNcMoveOnButton, kMoveIn, kDownIn, kMoveOut, kMoveIn}, 1, 1, 1},
      {"released off the button", {kNcMoveOnButton, kMoveIn, kDownIn, kMoveOut, kUpOut}, 0, 0, 0},
      {"released over the frame", {kNcMoveOnButton, kMoveIn, kDownIn, kNcUp}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto edit = MakeEdit(CRect(10, 10, 210, 34));
    // Both points are in client coordinates. For this edit the button's centre is 178 + 11 = 189
    // across, and 20, 10 lies in the text.
    const CPoint in = ButtonCentre(*edit), out(20, 10);
    for (Step step : c.steps) {
      // Non-client messages carry screen coordinates and client messages client coordinates, so
      // the same point is needed in both forms.
      const CPoint screen = ToScreen(*edit, step == kNcMoveOnText ? out : in);
      switch (step) {
        case kNcMoveOnButton:
        case kNcMoveOnText: edit->SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(screen.x, screen.y)); break;
        case kMoveIn: edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(in.x, in.y)); break;
        case kMoveOut: edit->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(out.x, out.y)); break;
        case kDownIn: edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(in.x, in.y)); break;
        // Released away from the button, so no calendar opens and the call returns at once.
        case kUpOut: Release(*edit, out); break;
        case kNcUp: edit->SendMessage(WM_NCLBUTTONUP, HTBORDER, MAKELPARAM(screen.x, screen.y)); break;
      }
    }
    EXPECT_EQ(edit->IsCaptured(), c.captured) << c.name;
    EXPECT_EQ(edit->IsPressed(), c.pressed) << c.name;
    EXPECT_EQ(edit->IsHot(), c.hot) << c.name;
    EXPECT_EQ(CWnd::GetCapture(), c.captured ? edit.get() : nullptr) << c.name;
    edit->DestroyWindow();
    // Some cases end with the mouse still held. Destroying the edit has to give it up, or the next
    // case would start with a capture.
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.name << ": destroyed, it holds nothing";
  }
}

TEST_F(DateEdit, TheCalendarOpensOnTheDateOfTheTextOrTheParentsAnswer) {
  // Fixes today at 18 December 2026, which the case of the today word expects.
  const ScopedLocalClock clock({2026, 12, 18, 9, 30});
  const BIGDATE none;
  struct Case {
    const char* name;
    const wchar_t* text;
    std::optional<BIGDATE> answer;
    BIGDATE heard;
    SYSTEMTIME opensOn;  // a year of 0: no day of its own
  } cases[] = {
      {"empty", L"", {}, none, {}},
      {"a year", L"2021", {}, {2021, 0, 0}, {2021, 1, 0, 1}},
      {"a month", L"Mar 2021", {}, {2021, 3, 0}, {2021, 3, 0, 1}},
      {"a day, day first", L"15/3/2021", {}, {2021, 3, 15}, {2021, 3, 0, 15}},
      {"the today word", L"TODAY", {}, {2026, 12, 18}, {2026, 12, 0, 18}},
      {"a year the calendar lacks", L"15/3/40000", {}, {40000, 3, 15}, {}},
      {"the parent's answer", L"15/3/2021", BIGDATE{2020, 2, 2}, {2021, 3, 15}, {2020, 2, 0, 2}},
      {"an answer that does not exist", L"15/3/2021", BIGDATE{2020, 2, 31}, {2021, 3, 15}, {}},
  };
  auto edit = MakeEdit(CRect(10, 10, 210, 34));
  for (const Case& c : cases) {
    // One edit and one host serve all the cases, so the notices are cleared and the answer
    // replaced each time.
    m_host.m_heard.clear();
    m_host.m_answer = c.answer;
    edit->SetWindowText(c.text);
    SYSTEMTIME selection{}, shown{};
    // The starting values are the wrong ones, so a script that did not run makes the test fail.
    bool open = false, box = true;
    mfctest::WhenModal([&] {
      open = edit->GetPicker().IsWindow();
      box = edit->GetPicker().GetDlgItem(CMonthPicker::kRecurringId) != nullptr;
      selection = edit->GetPicker().GetSelection();
      shown = ShownDay(*edit);
      // Ends the wait inside Release below; without it the test would not go on.
      edit->GetPicker().SendMessage(WM_CLOSE);
    });
    Release(*edit, ButtonCentre(*edit));
    EXPECT_TRUE(open) << c.name;
    EXPECT_FALSE(box) << c.name << ": a dialog's calendar offers no recurrence";
    // Stops the test here when no notice came, since the next line reads the first one.
    ASSERT_EQ(m_host.m_heard.size(), 1u) << c.name;
    EXPECT_TRUE(SameDate(m_host.m_heard[0], c.heard)) << c.name;
    EXPECT_EQ(selection.wYear, c.opensOn.wYear) << c.name;
    EXPECT_EQ(selection.wMonth, c.opensOn.wMonth) << c.name;
    EXPECT_EQ(selection.wDay, c.opensOn.wDay) << c.name;
    // With no selection the day shown is not fixed by the case, so it is left unchecked.
    if (c.opensOn.wYear) {
      EXPECT_EQ(shown.wYear, c.opensOn.wYear) << c.name;
      EXPECT_EQ(shown.wMonth, c.opensOn.wMonth) << c.name;
      EXPECT_EQ(shown.wDay, c.opensOn.wDay) << c.name;
    }
    EXPECT_FALSE(edit->GetPicker().IsWindow()) << c.name;
    EXPECT_EQ(edit->GetWindowTextString(), CString(c.text)) << c.name << ": closed without a choice";
  }
}

TEST_F(DateEdit, AChosenDayIsWrittenAndAnyOtherCloseLeavesTheText) {
  enum Close { kPickThe20th, kFocusLeaves, kReleaseOutside };
  struct Case {
    const char* name;
    Close close;
    const wchar_t* text;
  } cases[] = {
      {"a day picked", kPickThe20th, L"20 Mar 2021"},
      {"the focus leaving for another window", kFocusLeaves, L"15/3/2021"},
      {"a press in the calendar released outside the pop-up", kReleaseOutside, L"15/3/2021"},
  };
  auto edit = MakeEdit(CRect(10, 10, 210, 34));
  for (const Case& c : cases) {
    // Done before the calendar opens in each case, since the last case moves the pointer away.
    PointAtWhereThePopupOpens(*edit);
    edit->SetWindowText(L"15/3/2021");
    bool closed = false;
    mfctest::WhenModal([&] {
      CMonthPicker& picker = edit->GetPicker();
      CMonthCalCtrl& calendar = picker.GetCalendar();
      CRect window;
      picker.GetWindowRect(&window);
      switch (c.close) {
        // Selects the 20th of the month shown, which is March 2021 because of the text set above,
        // without needing the day's place on the screen.
        case kPickThe20th: gtk_calendar_select_day(calendar.GetWx()->GetHandle(), 20); break;
        // Another window of the program is brought forward and takes the focus.
        case kFocusLeaves:
          m_frame->GetWx()->Raise();
          edit->SetFocus();
          break;
        case kReleaseOutside: {
          mfctest::Pump(60);
          // The notice below carries no position, so the pointer itself is moved 200 to the right
          // of the pop-up and 30 below it. That is what makes this release an outside one; a
          // release inside leaves the pop-up open.
          wxUIActionSimulator().MouseMove(window.right + 200, window.bottom + 30);
          NMHDR header{calendar.m_hWnd, CMonthPicker::kCalendarId, NM_RELEASEDCAPTURE};
          picker.SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
          break;
        }
      }
      closed = ClosedByItself(picker);
    });
    Release(*edit, ButtonCentre(*edit));
    EXPECT_TRUE(closed) << c.name;
    EXPECT_FALSE(edit->GetPicker().IsWindow()) << c.name;
    // Tells a chosen day from a plain close. The text alone could not do so if the day picked were
    // the one already there.
    EXPECT_EQ(edit->GetPicker().IsDateChosen(), c.close == kPickThe20th) << c.name;
    EXPECT_EQ(edit->GetWindowTextString(), CString(c.text)) << c.name << ": " << text::ToUtf8(edit->GetWindowTextString().str());
  }
}

TEST_F(DateEdit, ThePopupStaysWhileTheFocusStaysAndASecondEditOpensNoSecondCalendar) {
  auto edit = MakeEdit(CRect(10, 10, 210, 34));
  auto other = MakeEdit(CRect(10, 60, 210, 84), kOtherEditId);
  PointAtWhereThePopupOpens(*edit);
  // Each flag starts at the failing value, so both must be set by the script.
  bool stayed = false, secondOpened = true;
  mfctest::WhenModal([&] {
    CMonthPicker& picker = edit->GetPicker();
    mfctest::Pump(60);
    // A release inside, and a deactivation the focus came back from (a moved window under the pointer).
    NMHDR header{picker.GetCalendar().m_hWnd, CMonthPicker::kCalendarId, NM_RELEASEDCAPTURE};
    picker.SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    // The calendar still has the focus when this message arrives, so it must not count as leaving.
    // In the test before, the focus really moves to another window and the pop-up closes.
    picker.SendMessage(WM_ACTIVATE, WA_INACTIVE);
    mfctest::Pump(60);
    stayed = picker.IsWindow();
    // Sent while the first calendar is still waiting. The call must return without opening one, or
    // the two waits would nest.
    Release(*other, ButtonCentre(*other));
    secondOpened = other->GetPicker().IsWindow();
    picker.SendMessage(WM_CLOSE);
  });
  Release(*edit, ButtonCentre(*edit));
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(secondOpened);
  // The second edit is refused before it sends its notice, so the parent hears one date and not
  // two.
  EXPECT_EQ(m_host.m_heard.size(), 1u) << "only the first edit asked its parent";
}

}  // namespace
