// The common-control wrappers: made from control tables, their values, and the notifications their
// parent (or the control itself, for reflected handlers) hears; and buttons made at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <wx/calctrl.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include "platform/mfc/button.h"
#include "platform/mfc/combo_box_ex.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/date_time_ctrl.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_box.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/month_cal_ctrl.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/rich_edit_ctrl.h"
#include "platform/mfc/tab_ctrl.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/platform/mfc/toolkit.h"

// The calendar's own selection of a day, as a click on that day of the month shown makes it.
extern "C" void gtk_calendar_select_day(void* calendar, unsigned day);

namespace {

// Tests OR their control's own style bits onto these two. The painting and mouse tests need
// WS_VISIBLE, since they read pixels from the screen and click on what is shown there.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The parent of the controls: records every notification (code and sender id) and answers from a table.
class CHost : public CWnd {
 public:
  // The defaulted comparison lets a test compare the whole record with an expected list, which
  // checks codes, sender ids, order and count in one step and fails on an extra notification too.
  struct Heard {
    UINT code;
    UINT_PTR id;
    bool operator==(const Heard&) const = default;
  };
  // Grows until a test clears it, so a test that checks a single action clears it just before
  // acting.
  std::vector<Heard> m_heard;
  // Filled by DTN_DATETIMECHANGE and MCN_SELECT alone. MCN_SELCHANGE adds nothing here, so a date
  // in this list means that a day was really picked.
  std::vector<SYSTEMTIME> m_dates;
  // Result to give for a notification code. A code without an entry is answered with 0, which lets
  // a tab change go ahead; an entry of 1 for TCN_SELCHANGING refuses it.
  std::map<UINT, LRESULT> m_answers;
  std::vector<std::wstring> m_cells;  // an owner-data list's texts, asked of it as "item,subitem"

  // Each notification starts with an NMHDR, so the code is read through that first and then
  // decides which larger structure lParam is cast to. The answer goes out through result, and TRUE
  // marks the notification as handled whatever the code was.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    m_heard.push_back({header->code, header->idFrom});
    if (header->code == DTN_DATETIMECHANGE) m_dates.push_back(reinterpret_cast<const NMDATETIMECHANGE*>(lParam)->st);
    if (header->code == MCN_SELECT) m_dates.push_back(reinterpret_cast<const NMSELCHANGE*>(lParam)->stSelStart);
    if (header->code == LVN_GETDISPINFOW) {
      LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
      m_cells.push_back(std::to_wstring(cell.iItem) + L"," + std::to_wstring(cell.iSubItem));
      // The text handed out lives in the newest entry of m_cells. The next request may move the
      // vector's strings, so the asker has to take its copy before it asks for another cell.
      cell.pszText = m_cells.back().c_str();
    }
    *result = m_answers.count(header->code) ? m_answers[header->code] : 0;
    return TRUE;
  }
};

// Gives each test a shown frame with the recording host as its child. Controls declared inside a
// test body are destroyed when the body ends, before TearDown takes the frame and the host's
// window away.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip leaves SetUp at once with m_frame still null. TearDown runs all the same, which is
    // why it tests the pointer.
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_frame = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(660, 420));
    m_frame->Show();
    ASSERT_TRUE(m_host.Create(nullptr, L"host", kChild, CRect(0, 0, 660, 420), CWnd::FromHandle(HandleOf(m_frame)), 100));
  }
  void TearDown() override {
    // wx does not delete a top-level window inside Destroy but puts it on a pending list; pumping
    // the event loop gives it the chance to go before the next test makes its own frame.
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  wxFrame* m_frame = nullptr;
  CHost m_host;
};

// Does not check the day, so a test can build an impossible date such as April 31 and watch the
// control refuse it. The time defaults to midnight.
SYSTEMTIME Date(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0) {
  SYSTEMTIME t;
  t.wYear = year;
  t.wMonth = month;
  t.wDay = day;
  t.wHour = hour;
  t.wMinute = minute;
  return t;
}

TEST_F(Controls, ControlTablesMakeEveryWrapperByItsFactory) {
  // One row for each wrapper. All factories share one signature, so the loop can treat them alike
  // and tell the results apart only by their runtime class.
  struct Case {
    const wchar_t* className;
    CWnd* (*factory)(DWORD, const RECT&, CWnd*, UINT);
    const CRuntimeClass* kind;
  } cases[] = {
      {CProgressCtrl::kClassName, &CProgressCtrl::CreateFromTable, RUNTIME_CLASS(CProgressCtrl)},
      {CDateTimeCtrl::kClassName, &CDateTimeCtrl::CreateFromTable, RUNTIME_CLASS(CDateTimeCtrl)},
      {CMonthCalCtrl::kClassName, &CMonthCalCtrl::CreateFromTable, RUNTIME_CLASS(CMonthCalCtrl)},
      {CRichEditCtrl::kClassName, &CRichEditCtrl::CreateFromTable, RUNTIME_CLASS(CRichEditCtrl)},
      {CComboBoxEx::kClassName, &CComboBoxEx::CreateFromTable, RUNTIME_CLASS(CComboBoxEx)},
      {CListCtrl::kClassName, &CListCtrl::CreateFromTable, RUNTIME_CLASS(CListCtrl)},
      {CTabCtrl::kClassName, &CTabCtrl::CreateFromTable, RUNTIME_CLASS(CTabCtrl)},
  };
  // Incremented before use, so the seven controls get 1401 to 1407. The ids must differ because
  // all the controls stay under the same host and GetDlgItem has to find the newest one, not an
  // earlier sibling.
  UINT id = 1400;
  for (const Case& k : cases) {
    // Disabled and visible at once, so the two checks below show that each style bit is honoured
    // separately.
    CWnd* control = k.factory(kChild | WS_DISABLED, CRect(5, 6, 105, 56), &m_host, ++id);
    ASSERT_NE(control, nullptr) << k.className;
    EXPECT_TRUE(control->IsKindOf(k.kind)) << k.className;
    EXPECT_EQ(m_host.GetDlgItem(static_cast<int>(id)), control) << k.className;
    EXPECT_FALSE(control->IsWindowEnabled()) << k.className;
    EXPECT_TRUE(control->IsWindowVisible()) << k.className;
    CRect at;
    // The window rectangle is in screen coordinates. Converting its corner back through the host
    // must give the 5, 6 that the factory was asked for, wherever the frame stands on the screen.
    control->GetWindowRect(&at);
    CPoint topLeft = at.TopLeft();
    m_host.ScreenToClient(&topLeft);
    EXPECT_EQ(topLeft, CPoint(5, 6)) << k.className;
  }
  // Without a parent window nothing is made and nothing is left behind.
  EXPECT_EQ(CListCtrl::CreateFromTable(kChild, CRect(0, 0, 10, 10), nullptr, 1), nullptr);
  // The objects go with their windows (the leak checker sees any that stay).
  m_frame->Destroy();
  // Cleared so that TearDown does not destroy the same frame a second time. The frame is destroyed
  // inside the test because no variable here owns the factory-made controls.
  m_frame = nullptr;
  mfctest::Pump(10);
}

// StepIt, SetPos and OffsetPos all return the position from before the call, so each expected
// answer below is the value the previous call left behind.
TEST_F(Controls, ProgressKeepsItsPositionInRangeAndWrapsWhenStepping) {
  CProgressCtrl bar;
  ASSERT_TRUE(bar.Create(kChild, CRect(0, 0, 200, 20), &m_host, 1454));
  bar.SetRange32(10, 20);
  bar.SetStep(4);
  // With the range 10 to 20 and a step of 4, 10 goes to 14 and 14 to 18. The next step would reach
  // 22, which is 2 past the top, and lands 2 above the bottom, at 12.
  struct Step {
    int answer, after;
  } steps[] = {{10, 14}, {14, 18}, {18, 12}};  // past the top it starts again from the bottom
  for (const Step& s : steps) {
    EXPECT_EQ(bar.StepIt(), s.answer);
    EXPECT_EQ(bar.GetPos(), s.after);
  }
  // Unlike stepping, a position set directly is held at the nearer end and does not wrap: 99
  // becomes 20, and 20 - 50 = -30 becomes 10.
  EXPECT_EQ(bar.SetPos(99), 12);
  EXPECT_EQ(bar.GetPos(), 20);
  EXPECT_EQ(bar.OffsetPos(-50), 20);
  EXPECT_EQ(bar.GetPos(), 10);
  bar.SetPos(15);
  // wxGauge has no lower bound of its own and starts at 0, so position 15 in 10 to 20 must appear
  // as 15 - 10 = 5 out of 20 - 10 = 10. Code that reads the gauge directly has to add the bottom
  // back.
  EXPECT_EQ(static_cast<wxGauge*>(bar.GetWx())->GetValue(), 5);  // the gauge counts from the range's bottom
  EXPECT_EQ(static_cast<wxGauge*>(bar.GetWx())->GetRange(), 10);
}

// The host's record is not cleared anywhere in this test. The single entry expected after the
// simulated change therefore also proves that the earlier SetTime calls sent no notification.
TEST_F(Controls, DatePickerTakesValidDatesAndTellsItsParentOfChanges) {
  CDateTimeCtrl picker;
  ASSERT_TRUE(picker.Create(kChild | DTS_SHOWNONE, CRect(0, 0, 140, 28), &m_host, 1502));
  EXPECT_TRUE(picker.SetFormat(L"MM/dd/yyyy"));
  EXPECT_EQ(picker.GetFormat(), CString(L"MM/dd/yyyy"));
  const SYSTEMTIME day = Date(2001, 3, 12);
  EXPECT_TRUE(picker.SetTime(&day));
  SYSTEMTIME got;
  ASSERT_EQ(picker.GetTime(&got), GDT_VALID);
  EXPECT_EQ(got.wYear, 2001);
  EXPECT_EQ(got.wMonth, 3);
  EXPECT_EQ(got.wDay, 12);
  // Date does not fill in the weekday, so the picker must have worked it out. Days count from
  // Sunday as 0, which makes Monday 1.
  EXPECT_EQ(got.wDayOfWeek, 1);  // a Monday
  const SYSTEMTIME badDay = Date(2001, 4, 31);
  // April has 30 days. The refusal comes back as FALSE and the date is not rolled over to May 1.
  EXPECT_FALSE(picker.SetTime(&badDay));
  EXPECT_TRUE(picker.SetTime(nullptr));  // cleared: the picker may show none
  EXPECT_EQ(picker.GetTime(&got), GDT_NONE);
  // A null destination is an error, which callers can tell apart from GDT_NONE, the answer of a
  // picker that holds no date.
  EXPECT_EQ(picker.GetTime(nullptr), GDT_ERROR);

  // SetValue on a wxDatePickerCtrl sends no event, so the change event is made and processed by
  // hand. The widget gets the new value first, so that the control and the event agree on the date
  // whichever of them the wrapper reads.
  wxDateEvent change(picker.GetWx(), wxDateTime(4, wxDateTime::Jul, 2002), wxEVT_DATE_CHANGED);
  static_cast<wxDatePickerCtrl*>(picker.GetWx())->SetValue(change.GetDate());
  picker.GetWx()->GetEventHandler()->ProcessEvent(change);
  ASSERT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{DTN_DATETIMECHANGE, 1502}}));
  EXPECT_EQ(m_host.m_dates[0].wDay, 4);

  CDateTimeCtrl plain;
  ASSERT_TRUE(plain.Create(kChild, CRect(0, 30, 140, 58), &m_host, 1504));
  EXPECT_FALSE(plain.SetTime(nullptr));  // without DTS_SHOWNONE there is always a date
}

TEST_F(Controls, MonthCalendarTellsEveryChangeAndSelectsOnlyADayTheUserPicks) {
  CMonthCalCtrl calendar;
  // Made far too small on purpose: the minimum size must come from the calendar's contents and not
  // from its present rectangle. The calendar is then moved to that size, which the mouse click at
  // the end depends on.
  ASSERT_TRUE(calendar.Create(kChild, CRect(0, 0, 10, 10), &m_host, 1125));
  CRect minimal;
  ASSERT_TRUE(calendar.GetMinReqRect(&minimal));
  EXPECT_GT(minimal.Width(), 100);
  EXPECT_GT(minimal.Height(), 100);
  calendar.MoveWindow(&minimal);
  EXPECT_TRUE(calendar.SetMaxSelCount(1));
  EXPECT_FALSE(calendar.SetMaxSelCount(7)) << "the calendar picks one day";
  // Carries a time of 13:30, so that the hour read back as 0 shows the time being dropped and not
  // merely never set.
  const SYSTEMTIME day = Date(2026, 12, 15, 13, 30);
  EXPECT_TRUE(calendar.SetCurSel(&day));
  SYSTEMTIME got;
  ASSERT_TRUE(calendar.GetCurSel(&got));
  EXPECT_EQ(got.wDay, 15);
  EXPECT_EQ(got.wHour, 0);  // a calendar chooses days
  EXPECT_TRUE(m_host.m_heard.empty()) << "setting the day tells nobody";

  // The native widget behind the wx control. Selecting a day on it directly makes GTK send its own
  // signals, so these cases go through the same path as a user's pick, which SetCurSel would not
  // show.
  auto* widget = calendar.GetWx()->GetHandle();
  // The three possible records: the shown day changed without a pick, a new day picked, and the
  // current day confirmed again. A new pick sends the change before the selection.
  const std::vector<CHost::Heard> change{{MCN_SELCHANGE, 1125}}, pick{{MCN_SELCHANGE, 1125}, {MCN_SELECT, 1125}},
      again{{MCN_SELECT, 1125}};
  // The cases run in order and build on each other: the second picks day 20, and the last two
  // expect 20 because it is still selected. A day of 0 means that no selection, and so no date, is
  // expected.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<CHost::Heard> heard;
    WORD day;
  } cases[] = {
      {"a change of the day shown",
       [&] {
         // Only the event carries February 2027; the calendar itself is not moved. It stays in
         // December 2026, the month from which the arrow click further down steps back to
         // November.
         wxCalendarEvent shown(static_cast<wxCalendarCtrl*>(calendar.GetWx()), wxDateTime(1, wxDateTime::Feb, 2027),
                               wxEVT_CALENDAR_SEL_CHANGED);
         calendar.GetWx()->GetEventHandler()->ProcessEvent(shown);
       },
       change, 0},
      {"a day picked", [&] { gtk_calendar_select_day(widget, 20); }, pick, 20},
      {"the same day picked again", [&] { gtk_calendar_select_day(widget, 20); }, again, 20},
      {"Enter on the calendar",
       [&] {
         // A bare key event has no sender, so the calendar is set as its object before it is
         // processed, as for a real key press.
         wxKeyEvent enter(wxEVT_KEY_DOWN);
         enter.m_keyCode = WXK_RETURN;
         enter.SetEventObject(calendar.GetWx());
         calendar.GetWx()->GetEventHandler()->ProcessEvent(enter);
       },
       again, 20},
  };
  for (const Case& c : cases) {
    m_host.m_heard.clear();
    m_host.m_dates.clear();
    c.act();
    EXPECT_EQ(m_host.m_heard, c.heard) << c.name;
    if (c.day) {
      ASSERT_EQ(m_host.m_dates.size(), 1u) << c.name;
      EXPECT_EQ(m_host.m_dates[0].wDay, c.day) << c.name;
    }
  }

  // A click on the arrow before the month steps back a month: the day moves, nothing is picked, and the
  // release of the press is told.
  m_frame->Raise();
  mfctest::Pump(100);
  m_host.m_heard.clear();
  CRect shown;
  calendar.GetWindowRect(&shown);
  wxUIActionSimulator mouse;
  // Screen coordinates, a few pixels inside the calendar's top left corner where the arrow sits.
  // The pump between move and click lets the widget notice the pointer before the button goes
  // down.
  mouse.MouseMove(shown.left + 8, shown.top + 11);
  mfctest::Pump(60);
  mouse.MouseClick();
  mfctest::Pump(100);
  ASSERT_TRUE(calendar.GetCurSel(&got));
  // Guards the aim: a click that missed the arrow would leave December, month 12, and the check of
  // the notifications below would then be about something else.
  EXPECT_EQ(got.wMonth, 11) << "the arrow was hit";
  EXPECT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{MCN_SELCHANGE, 1125}, {NM_RELEASEDCAPTURE, 1125}}));
}

TEST_F(Controls, RichEditTextSelectionAndLimit) {
  CRichEditCtrl field;
  ASSERT_TRUE(field.Create(kChild | ES_MULTILINE, CRect(0, 0, 200, 60), &m_host, 1028));
  // Letters outside ASCII show that lengths count characters and not encoded bytes: 5 for the
  // word, 1 for the space and 3 for the rest make 9, where UTF-8 would need 11 bytes.
  field.SetWindowText(L"Notes \u00e9t\u00e9");
  EXPECT_EQ(field.GetWindowTextString(), CString(L"Notes \u00e9t\u00e9"));
  EXPECT_EQ(field.GetTextLength(), 9);
  // The end is exclusive, so 0 to 5 covers the word "Notes" and leaves the space after it.
  // ReplaceSel changes just that part, and the space with the accented word stays behind the new
  // text.
  field.SetSel(0, 5);
  long start = 0, end = 0;
  field.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);
  field.ReplaceSel(L"Line one\nLine two");
  EXPECT_EQ(field.GetWindowTextString(), CString(L"Line one\nLine two \u00e9t\u00e9"));
  // The line break inside the replacement makes the second line, and it reads back as a single
  // newline without a carriage return.
  EXPECT_EQ(field.GetLineCount(), 2);
  EXPECT_TRUE(field.SetReadOnly());
}

TEST_F(Controls, ComboBoxWithImagesKeepsItemsDataAndChoice) {
  CComboBoxEx combo;
  ASSERT_TRUE(combo.Create(kChild | CBS_DROPDOWNLIST, CRect(0, 0, 160, 200), &m_host, 1182));
  const wchar_t* names[] = {L"Word", L"Picture", L"Sound"};
  for (int i = 0; i < 3; ++i) {
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    // An index of -1 appends, so the items land at 0, 1 and 2, and InsertItem returns that place.
    // Each lParam is 100 plus the index, which lets an item be recognised after others have moved
    // it.
    item.iItem = -1;
    item.pszText = names[i];
    item.iImage = i;
    item.lParam = 100 + i;
    EXPECT_EQ(combo.InsertItem(&item), i);
  }
  COMBOBOXEXITEMW first{};
  // Only the text is given. The item's data then reads as 0, and the items behind it move down by
  // one, so that 101, first stored at index 1, is found at 2.
  first.mask = CBEIF_TEXT;
  first.iItem = 0;
  first.pszText = L"Any";
  EXPECT_EQ(combo.InsertItem(&first), 0);
  EXPECT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(combo.GetItemData(0), 0u);
  EXPECT_EQ(combo.GetItemData(2), 101u);
  // Adding items chooses none of them. With four items, 3 is the last index that can be chosen and
  // 4 is answered with CB_ERR.
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(3), 3);
  EXPECT_EQ(combo.GetCurSel(), 3);
  EXPECT_EQ(combo.SetCurSel(4), CB_ERR);
  EXPECT_EQ(combo.DeleteItem(9), CB_ERR);
  // Returns the number of items left, 4 - 1 = 3, and not the index removed. The item with data 100
  // moves back to the front.
  EXPECT_EQ(combo.DeleteItem(0), 3);
  EXPECT_EQ(combo.GetItemData(0), 100u);
}

TEST_F(Controls, ListViewItemsStatesAndSelectionNotifications) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(kChild | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 300, 150), &m_host, 1110));
  EXPECT_EQ(list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120), 0);
  EXPECT_EQ(list.InsertColumn(1, L"Path", LVCFMT_LEFT, 160), 1);
  EXPECT_EQ(list.InsertItem(0, L"b.doc"), 0);
  // Inserting at 0 pushes "b.doc" down to row 1, which is why the path is set on row 1 below. The
  // list keeps the order of insertion and does not sort.
  EXPECT_EQ(list.InsertItem(0, L"a.doc"), 0);
  EXPECT_EQ(list.InsertItem(99, L"c.doc"), 2);  // past the end: appended
  EXPECT_TRUE(list.SetItemText(1, 1, L"/cases/b.doc"));
  // Row 5 does not exist: setting a text neither adds rows nor ends the test, it just reports
  // FALSE.
  EXPECT_FALSE(list.SetItemText(5, 1, L"x"));
  EXPECT_EQ(list.GetItemText(1, 0), CString(L"b.doc"));
  EXPECT_EQ(list.GetItemText(1, 1), CString(L"/cases/b.doc"));
  EXPECT_TRUE(list.SetItemData(2, 77));
  EXPECT_EQ(list.GetItemData(2), 77u);
  // A start of -1 makes the search begin with the first item; a result of -1 means that no item
  // matched.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  ASSERT_TRUE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));
  // Lets events that the selection left in the queue arrive before the states and the host's
  // record are read.
  mfctest::Pump(10);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED) & LVIS_SELECTED, LVIS_SELECTED);
  // The list may send other notifications around the selection, so the test looks for one matching
  // entry and does not compare the whole record.
  EXPECT_NE(std::find(m_host.m_heard.begin(), m_host.m_heard.end(), CHost::Heard{LVN_ITEMCHANGED, 1110}),
            m_host.m_heard.end());
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(list.GetItemCount(), 2);
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

// The texts come from CHost::OnNotify, which answers each LVN_GETDISPINFOW with the cell's own
// position. A text such as "999999,1" therefore proves both that the host was asked and that it
// was asked for the right cell.
TEST_F(Controls, AnOwnerDataListAsksItsOwnerForEachTextAndHoldsNoItemsOfItsOwn) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(kChild | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 150), &m_host, 1120));
  list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120);
  list.InsertColumn(1, L"Path", LVCFMT_LEFT, 160);
  // Only the count is given, with no texts. A million rows would make it plain if the list built
  // an item or asked for a text for each of them.
  ASSERT_TRUE(list.SetItemCount(1000000));
  EXPECT_EQ(list.GetItemCount(), 1000000);
  EXPECT_EQ(list.GetItemText(999999, 1), CString(L"999999,1"));
  EXPECT_EQ(list.GetItemText(1000000, 0), CString()) << "past the count nothing is asked";
  // Still the request before the last call, so the row past the end never reached the host. This
  // has to be checked before the pump, because painting asks for further cells.
  EXPECT_EQ(m_host.m_cells.back(), L"999999,1");
  mfctest::Pump(50);
  const size_t asked = m_host.m_cells.size();
  // A list 150 pixels high with two columns shows a small number of cells, so even repeated
  // painting stays well under this bound, while asking for every row would pass it at once.
  EXPECT_LT(asked, 1000u) << "only what is shown is asked";
  // The rows belong to the owner, so inserting an item and setting a text are both refused.
  // SetItemCount is the way to change what the list shows, and it can shrink the list as well as
  // grow it.
  EXPECT_EQ(list.InsertItem(0, L"own"), -1);
  EXPECT_FALSE(list.SetItemText(0, 0, L"own"));
  ASSERT_TRUE(list.SetItemCount(2));
  EXPECT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(1, 0), CString(L"1,0"));
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

// A tile list that paints every item itself in a colour of its index, as the program's picture lists do.
class CTileList : public CListCtrl {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Every stage heard since the list was created, in order. Nothing clears it, so the first entry
  // belongs to the very first paint.
  std::vector<DWORD> m_stages;
  // Painting is a dialogue. At CDDS_PREPAINT the handler must answer CDRF_NOTIFYITEMDRAW, or it is
  // not called for the single items. At CDDS_ITEMPREPAINT it fills the item and answers
  // CDRF_SKIPDEFAULT, so the list does not draw its text over the colour. Any other stage gets 0,
  // the default drawing.
  void OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
    m_stages.push_back(draw->dwDrawStage);
    *result = 0;
    if (draw->dwDrawStage == CDDS_PREPAINT) *result = CDRF_NOTIFYITEMDRAW;
    if (draw->dwDrawStage != CDDS_ITEMPREPAINT) return;
    CDC dc;
    // The device context is borrowed from the list for the length of this call. It has to be
    // detached before dc goes out of scope, because an MFC CDC deletes the context it still holds.
    dc.Attach(draw->hdc);
    dc.FillSolidRect(&draw->rc, draw->dwItemSpec == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    dc.Detach();
    *result = CDRF_SKIPDEFAULT;
  }
};

// The map is built once, on first use, and names the base class's map as its parent, so messages
// without an entry here go on to CListCtrl. NotifyReflect registers a handler for a notification
// that the control itself sends, where an ordinary entry would sit in the parent.
const CMessageMap* CTileList::GetThisMessageMap() {
  static const CMessageMap map{CListCtrl::GetThisMessageMap(),
                               {msgmap::NotifyReflect(NM_CUSTOMDRAW, &CTileList::OnCustomDraw)}};
  return &map;
}

TEST_F(Controls, ListViewItemsPaintedThroughCustomDraw) {
  CTileList tiles;
  ASSERT_TRUE(tiles.Create(kChild | LVS_REPORT | LVS_NOCOLUMNHEADER, CRect(10, 10, 210, 110), &m_host, 1191));
  tiles.InsertColumn(0, L"", LVCFMT_LEFT, 180);
  tiles.InsertItem(0, L"first");
  tiles.InsertItem(1, L"second");
  // Asks for a repaint, which happens only when events are processed. Without the pump after it
  // the stages could still be empty and the pixels old.
  tiles.Invalidate();
  mfctest::Pump(100);
  ASSERT_FALSE(tiles.m_stages.empty());
  EXPECT_EQ(tiles.m_stages[0], CDDS_PREPAINT);
  // At least one call for each of the two items. More are allowed, since the window may be painted
  // more than once while the events are pumped.
  EXPECT_GE(std::count(tiles.m_stages.begin(), tiles.m_stages.end(), CDDS_ITEMPREPAINT), 2);
  wxRect r0, r1;
  ASSERT_TRUE(static_cast<wxListCtrl*>(tiles.GetWx())->GetItemRect(0, r0));
  ASSERT_TRUE(static_cast<wxListCtrl*>(tiles.GetWx())->GetItemRect(1, r1));
  // Read from the screen and not from the list, so this also shows that the colours were really
  // painted. The point lies 5 pixels in from the item's left edge and at half its height, away
  // from the borders between rows.
  EXPECT_EQ(mfctest::ScreenPixel(tiles, CPoint(r0.x + 5, r0.y + r0.height / 2)), RGB(255, 0, 0));
  EXPECT_EQ(mfctest::ScreenPixel(tiles, CPoint(r1.x + 5, r1.y + r1.height / 2)), RGB(0, 0, 255));
  mfctest::Screenshot("custom_draw.png");
}

// A tab control whose own handler takes the selection change before its parent could.
class CReflectingTabs : public CTabCtrl {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Counts the changes that reached the control's own handler, so a test can tell them from those
  // the host heard.
  int m_changes = 0;
  void OnSelChange(NMHDR*, LRESULT* result) {
    ++m_changes;
    *result = 0;
  }
};

// Only TCN_SELCHANGE has a reflected handler. TCN_SELCHANGING has none and so still goes to the
// parent, which can refuse a change even for this class.
const CMessageMap* CReflectingTabs::GetThisMessageMap() {
  static const CMessageMap map{CTabCtrl::GetThisMessageMap(),
                               {msgmap::NotifyReflect(TCN_SELCHANGE, &CReflectingTabs::OnSelChange)}};
  return &map;
}

// A click at the middle of the tab.
void ClickTab(CTabCtrl& tabs, int index) {
  // Item rectangles and mouse messages both use the tab control's client coordinates, so the
  // centre needs no conversion. Only the press is sent, as the press alone changes the tab; the
  // release has a test of its own.
  CRect tab;
  ASSERT_TRUE(tabs.GetItemRect(index, &tab));
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y));
}

TEST_F(Controls, TabsAskBeforeChangingAndReflectedHandlersComeFirst) {
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(kChild, CRect(0, 0, 400, 200), &m_host, 1110));
  for (const wchar_t* name : {L"General", L"Spelling", L"Dates"}) tabs.InsertItem(tabs.GetItemCount(), name);
  // Inserting tabs chooses none. SetCurSel returns the earlier choice, so the first call answers
  // -1 although it succeeds.
  EXPECT_EQ(tabs.GetCurSel(), -1);
  EXPECT_EQ(tabs.SetCurSel(0), -1);
  EXPECT_TRUE(m_host.m_heard.empty());  // setting the selection tells nobody
  ClickTab(tabs, 2);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{TCN_SELCHANGING, 1110}, {TCN_SELCHANGE, 1110}}));
  m_host.m_heard.clear();
  // The host now answers the question with 1. Tab 2 stays chosen and TCN_SELCHANGE is not sent, so
  // a parent that refuses needs no code to undo the change.
  m_host.m_answers[TCN_SELCHANGING] = 1;  // refused
  ClickTab(tabs, 1);
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{TCN_SELCHANGING, 1110}}));
  // The refusal has to go as well as the record, or the click on the second control below would be
  // refused too and its handler would not run.
  m_host.m_answers.clear();
  m_host.m_heard.clear();
  ClickTab(tabs, 2);  // the chosen tab again: nothing to change
  EXPECT_TRUE(m_host.m_heard.empty());

  CReflectingTabs own;
  ASSERT_TRUE(own.Create(kChild, CRect(0, 210, 400, 400), &m_host, 1111));
  own.InsertItem(0, L"One");
  own.InsertItem(1, L"Two");
  ClickTab(own, 1);
  EXPECT_EQ(own.m_changes, 1);
  EXPECT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{TCN_SELCHANGING, 1111}}));  // the change stayed with the control
}

// The release of a click on the tabs tells the parent of the click, after the change the press made;
// a reflected change does not keep the click from the parent.
TEST_F(Controls, TheReleaseOfAClickOnTheTabsTellsTheParent) {
  CReflectingTabs tabs;
  ASSERT_TRUE(tabs.Create(kChild, CRect(0, 0, 400, 200), &m_host, 1112));
  tabs.InsertItem(0, L"One");
  tabs.InsertItem(1, L"Two");
  CRect tab;
  ASSERT_TRUE(tabs.GetItemRect(1, &tab));
  // Used for both press and release, so that the two messages form one click on the same tab. The
  // release carries no MK_LBUTTON because the button is no longer down.
  const LPARAM middle = MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y);
  tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, middle);
  tabs.SendMessage(WM_LBUTTONUP, 0, middle);
  EXPECT_EQ(tabs.m_changes, 1);
  EXPECT_EQ(m_host.m_heard, (std::vector<CHost::Heard>{{TCN_SELCHANGING, 1112}, {NM_CLICK, 1112}}));
}

TEST_F(Controls, TabItemsTextsParamsAndDisplayArea) {
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(kChild, CRect(0, 0, 400, 200), &m_host, 1110));
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = const_cast<wchar_t*>(L"Categories");
  item.lParam = 1;
  EXPECT_EQ(tabs.InsertItem(0, &item), 0);
  // Goes in front, so the order is Files, Categories and SetCurSel(1) chooses Categories. The next
  // insertion at 0 gives Events, Files, Categories, with the chosen tab now at index 2.
  EXPECT_EQ(tabs.InsertItem(0, L"Files"), 0);
  tabs.SetCurSel(1);
  EXPECT_EQ(tabs.InsertItem(0, L"Events"), 0);
  EXPECT_EQ(tabs.GetCurSel(), 2);  // the chosen tab moved along
  wchar_t buffer[5];
  TCITEMW read{};
  read.mask = TCIF_TEXT | TCIF_PARAM;
  read.pszText = buffer;
  // The size counts the terminator, so five places hold four letters and the closing zero.
  read.cchTextMax = 5;
  ASSERT_TRUE(tabs.GetItem(2, &read));
  EXPECT_STREQ(buffer, L"Cate");  // cut to the buffer, terminated
  EXPECT_EQ(read.lParam, 1);
  EXPECT_FALSE(tabs.GetItem(3, &read));
  EXPECT_TRUE(tabs.DeleteItem(2));
  // Deleting the chosen tab leaves nothing chosen; neither neighbour takes its place. A caller
  // that wants a page shown has to choose one itself.
  EXPECT_EQ(tabs.GetCurSel(), -1);
  CRect first, second;
  tabs.GetItemRect(0, &first);
  tabs.GetItemRect(1, &second);
  EXPECT_EQ(second.left, first.right);
  CRect area(0, 0, 400, 200);
  // FALSE turns the control's rectangle into the area for its pages, and TRUE goes the other way.
  // Feeding the first result into the second call must give back exactly 0, 0, 400, 200, so the
  // two may not round or pad differently.
  tabs.AdjustRect(FALSE, &area);
  EXPECT_GT(area.top, first.bottom - 1);  // the pages go below the tabs
  tabs.AdjustRect(TRUE, &area);
  EXPECT_EQ(area, CRect(0, 0, 400, 200));
}

// A strip of three 4 x 4 pictures: red, magenta (the transparent colour) with a blue centre, green.
void FillStrip(CBitmap& strip) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  strip.CreateCompatibleBitmap(&memory, 12, 4);
  // A bitmap can be drawn on only while it is selected into a memory context. The old one is put
  // back at the end, so that strip is free for others to select once memory is gone.
  CBitmap* old = memory.SelectObject(&strip);
  memory.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));
  memory.FillSolidRect(4, 0, 4, 4, RGB(255, 0, 255));
  // Starts one pixel inside the second picture, which begins at x = 4. That leaves a magenta
  // border one pixel wide around a blue square of 2 x 2.
  memory.FillSolidRect(5, 1, 2, 2, RGB(0, 0, 255));
  memory.FillSolidRect(8, 0, 4, 4, RGB(0, 255, 0));
  memory.SelectObject(old);
}

TEST_F(Controls, ImageListCutsStripsAndLeavesTheMaskColourOut) {
  CBitmap strip;
  FillStrip(strip);
  CImageList images;
  EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), -1);  // not created yet
  ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24 | ILC_MASK, 3, 3));
  // The strip is 12 pixels wide and each picture 4, so one call adds 12 / 4 = 3 pictures. The
  // result is the index of the first one added: 0 here and 3 for the second call, which makes six
  // in all, numbered 0 to 5.
  EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 0);
  EXPECT_EQ(images.GetImageCount(), 3);
  EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 3);
  gditest::Canvas c(20, 10, RGB(200, 200, 200));
  // The mapping mode has to come first, because the extents are ignored in the default mode.
  c.dc.SetMapMode(MM_ANISOTROPIC);
  c.dc.SetViewportExt(2, 2);  // drawn at twice the size
  // The picture starts at logical 1, so its pixel p starts at device (1 + p) * 2. The blue pixels
  // 1 and 2 cover device 4 to 7, pixel 0 starts at 2 and pixel 3 at 8; the last two are magenta
  // and must leave the paper as it was.
  ASSERT_TRUE(images.Draw(&c.dc, 1, CPoint(1, 1), ILD_TRANSPARENT));
  EXPECT_EQ(c.target->Pixel(2, 2), RGB(200, 200, 200));  // the magenta corner lets the paper show
  EXPECT_EQ(c.target->Pixel(4, 4), RGB(0, 0, 255));       // the centre, at (1 + 1) * 2
  EXPECT_EQ(c.target->Pixel(7, 7), RGB(0, 0, 255));
  EXPECT_EQ(c.target->Pixel(8, 8), RGB(200, 200, 200));
  EXPECT_FALSE(images.Draw(&c.dc, 6, CPoint(0, 0), ILD_NORMAL));
  const wxImage picture = images.ToWx(1).ConvertToImage();
  // The wx bitmap carries the mask as alpha: 0 for the magenta corner and 255 for the blue centre.
  EXPECT_EQ(picture.GetAlpha(0, 0), 0);
  EXPECT_EQ(picture.GetAlpha(1, 1), 255);
  EXPECT_EQ(picture.GetBlue(1, 1), 255);
  // Cuts the list down to its first picture; Remove with -1 then empties it.
  EXPECT_TRUE(images.SetImageCount(1));
  EXPECT_EQ(images.GetImageCount(), 1);
  EXPECT_TRUE(images.Remove(-1));
  EXPECT_EQ(images.GetImageCount(), 0);

  CImageList unmasked;
  // Made for one picture, yet the strip brings three: drawing index 1 below shows that the list
  // grew. The canvas is the one used above, still at twice the size.
  unmasked.Create(4, 4, ILC_COLOR24, 1, 1);
  unmasked.Add(&strip, RGB(255, 0, 255));
  ASSERT_TRUE(unmasked.Draw(&c.dc, 1, CPoint(0, 0), ILD_NORMAL));
  EXPECT_EQ(c.target->Pixel(0, 0), RGB(255, 0, 255));  // without ILC_MASK every colour is drawn
}

TEST_F(Controls, AListBoxMadeAtRunTimeFindsItemsByTheirBeginningAndScrollsToOne) {
  CListBox list;
  ASSERT_TRUE(list.Create(kChild | WS_BORDER | WS_VSCROLL, CRect(10, 10, 200, 90), &m_host, 123));
  // The refused second Create must leave the first window alone, which the lookup under 123 then
  // confirms.
  EXPECT_FALSE(list.Create(kChild, CRect(0, 0, 10, 10), &m_host, 124)) << "a list box has one window";
  EXPECT_EQ(m_host.GetDlgItem(123), &list);
  for (const wchar_t* item : {L"Alpha", L"beta", L"Beta two", L"Gamma", L"Delta", L"Epsilon", L"Zeta", L"Eta",
                              L"Theta", L"Iota", L"Kappa", L"Lambda"})
    list.AddString(item);
  list.SetItemData(3, 77);
  // The search starts at the item after start, ignores case and wraps round. From 1 it meets "Beta
  // two" at 2 first; from 2 it runs to the end, starts over and finds "beta" at 1. An empty text
  // fits the first item, while "Alphabet" fails because it is longer than "Alpha".
  struct Find {
    int start;
    const wchar_t* text;
    int found;
  } finds[] = {{-1, L"be", 1}, {-1, L"BETA T", 2}, {1, L"be", 2}, {2, L"be", 1}, {-1, L"", 0}, {-1, L"zz", LB_ERR},
               {-1, L"Alphabet", LB_ERR}};
  for (const Find& f : finds) EXPECT_EQ(list.FindString(f.start, f.text), f.found) << f.start << " " << f.text;
  // Only a whole text counts here, still without regard to case, so "Beta two" is not a match.
  EXPECT_EQ(list.FindStringExact(-1, L"BETA"), 1);
  CString text;
  list.GetText(2, text);
  EXPECT_EQ(text, CString(L"Beta two"));
  EXPECT_EQ(list.GetItemData(3), DWORD_PTR{77});
  EXPECT_EQ(list.SetCurSel(5), 5);
  EXPECT_EQ(list.GetCurSel(), 5);

  EXPECT_EQ(list.SetTopIndex(5), 0);  // the last items cannot come to the top of a list this short
  mfctest::Pump(30);
  // SetTopIndex returned 0 for success and not the earlier top, so the real position is read from
  // the wx list, after a pump that lets the scrolling settle.
  EXPECT_EQ(static_cast<wxListBox*>(list.GetWx())->GetTopItem(), 5);
  // Twelve items end at index 11, so 12 is one too far.
  EXPECT_EQ(list.SetTopIndex(12), LB_ERR);
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
  // The empty text that found item 0 above finds nothing in an empty list.
  EXPECT_EQ(list.FindString(-1, L""), LB_ERR);
  list.DestroyWindow();
}

// Builds all seven controls by their factories on one host and saves a picture of them. The checks
// ask only that the picture was saved and that three of the controls are visible; how they look is
// left to whoever opens it.
TEST_F(Controls, AWindowWithEachControl) {
  m_frame->SetSize(660, 420);
  // The factories return plain CWnd pointers, so each caller casts to the class whose factory it
  // passed. The test must not delete the results: they go with their windows when the frame is
  // destroyed.
  auto place = [this](CWnd* (*factory)(DWORD, const RECT&, CWnd*, UINT), CRect at, UINT id, DWORD style = 0) {
    return factory(kChild | style, at, &m_host, id);
  };
  auto* tabs = static_cast<CTabCtrl*>(place(&CTabCtrl::CreateFromTable, CRect(10, 10, 320, 200), 1));
  for (const wchar_t* name : {L"General", L"Spelling", L"Dates"}) tabs->InsertItem(tabs->GetItemCount(), name);
  tabs->SetCurSel(1);
  // Lies inside the tab control's rectangle but is a child of the host, so it is a sibling of the
  // tabs and not a page owned by them.
  auto* list = static_cast<CListCtrl*>(place(&CListCtrl::CreateFromTable, CRect(20, 50, 310, 190), 2, LVS_REPORT));
  list->InsertColumn(0, L"Name", LVCFMT_LEFT, 120);
  list->InsertColumn(1, L"Path", LVCFMT_LEFT, 160);
  list->InsertItem(0, L"Events.kcx");
  list->SetItemText(0, 1, L"/cases/Events.kcx");
  auto* progress = static_cast<CProgressCtrl*>(place(&CProgressCtrl::CreateFromTable, CRect(10, 210, 320, 230), 3));
  progress->SetPos(60);
  auto* date = static_cast<CDateTimeCtrl*>(place(&CDateTimeCtrl::CreateFromTable, CRect(10, 240, 170, 274), 4));
  const SYSTEMTIME day = Date(2001, 3, 12);
  date->SetTime(&day);
  auto* edit = static_cast<CRichEditCtrl*>(place(&CRichEditCtrl::CreateFromTable, CRect(10, 284, 320, 344), 5, ES_MULTILINE));
  edit->SetWindowText(L"Rich edit: event notes");
  CBitmap strip;
  FillStrip(strip);
  CImageList images;
  images.Create(4, 4, ILC_COLOR24 | ILC_MASK, 3, 3);
  images.Add(&strip, RGB(255, 0, 255));
  auto* combo = static_cast<CComboBoxEx*>(place(&CComboBoxEx::CreateFromTable, CRect(10, 354, 200, 390), 6, CBS_DROPDOWNLIST));
  // Given before the item is added, whose iImage of 1 refers to the second picture of this list,
  // the blue square.
  combo->SetImageList(&images);
  COMBOBOXEXITEMW item{};
  item.mask = CBEIF_TEXT | CBEIF_IMAGE;
  item.iItem = -1;
  item.pszText = L"Document with picture";
  item.iImage = 1;
  combo->InsertItem(&item);
  combo->SetCurSel(0);
  auto* calendar = static_cast<CMonthCalCtrl*>(place(&CMonthCalCtrl::CreateFromTable, CRect(340, 10, 640, 250), 7));
  calendar->SetCurSel(&day);
  m_frame->Raise();  // above any frame an earlier test left waiting for deletion
  const std::string path = mfctest::Screenshot("controls.png");
  EXPECT_FALSE(path.empty());
  EXPECT_TRUE(tabs->IsWindowVisible() && list->IsWindowVisible() && calendar->IsWindowVisible());
}

// Records the id and code of every command it hears.
class CClickHost : public CWnd {
 public:
  struct Heard {
    UINT id;
    UINT code;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> m_heard;
  // The low word of wParam holds the sender's id and the high word the code, so ids up to 65535
  // such as 65001 fit without being cut. TRUE reports the command as handled.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    m_heard.push_back({LOWORD(wParam), HIWORD(wParam)});
    return TRUE;
  }
};

class RunTimeButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxDefaultPosition, wxSize(400, 300));
    m_frame->Show();
    ASSERT_TRUE(m_host.Create(nullptr, L"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                              CWnd::FromHandle(HandleOf(m_frame)), 100));
    // Set before any button exists, since the test expects a button to carry its parent's font
    // from the moment it is made. A serif face is easy to tell from a usual default font.
    m_host.GetWx()->SetFont(wxFont(wxFontInfo(13).FaceName("DejaVu Serif")));
  }
  void TearDown() override {
    // The buttons are members and outlive this function, so their windows are destroyed by hand
    // while their host is still there. Buttons that a test did not make pass through the same
    // loop.
    for (CButton* button : {&m_push, &m_box, &m_radioA, &m_radioB}) button->DestroyWindow();
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  // All buttons are 140 x 24 and differ only in their top edge, so callers keep them apart by the
  // value of top.
  bool Make(CButton& button, const wchar_t* text, DWORD style, int top, UINT id) {
    return button.Create(text, WS_CHILD | WS_VISIBLE | style, CRect(10, top, 150, top + 24), &m_host, id) != FALSE;
  }

  wxFrame* m_frame = nullptr;
  CClickHost m_host;
  CButton m_push, m_box, m_radioA, m_radioB;
};

TEST_F(RunTimeButtons, EachKindTellsItsParentOfClicksUnderItsId) {
  ASSERT_TRUE(Make(m_push, L"Background", BS_PUSHBUTTON, 10, 65001));
  ASSERT_TRUE(Make(m_box, L"Notes", BS_AUTOCHECKBOX, 40, 65002));
  // WS_GROUP opens a radio group here; the next radio button has no such flag and so joins it.
  ASSERT_TRUE(Make(m_radioA, L"Early", BS_AUTORADIOBUTTON | WS_GROUP, 70, 1201));
  ASSERT_TRUE(Make(m_radioB, L"Late", BS_AUTORADIOBUTTON, 100, 1202));
  EXPECT_FALSE(m_push.Create(L"again", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1)) << "a button has one window";

  EXPECT_EQ(m_host.GetDlgItem(65001), &m_push);
  EXPECT_EQ(m_push.GetWindowTextString(), CString(L"Background"));
  EXPECT_EQ(m_box.GetButtonStyle() & BS_TYPEMASK, BS_AUTOCHECKBOX);
  EXPECT_TRUE(m_push.GetWx()->GetFont() == m_host.GetWx()->GetFont()) << "the parent's font";
  CRect place;
  m_push.GetWindowRect(&place);
  CPoint corner = place.TopLeft();
  m_host.ScreenToClient(&corner);
  EXPECT_EQ(corner, CPoint(10, 10));
  EXPECT_EQ(m_radioA.SendMessage(BM_GETCHECK), LRESULT{BST_UNCHECKED}) << "a new group has nothing checked";

  // The first radio button is left out, so that the click on the second is what checks the group.
  // The expected list then also shows one command for each click, in order.
  for (CButton* button : {&m_push, &m_box, &m_radioB}) button->SendMessage(BM_CLICK);
  const std::vector<CClickHost::Heard> heard = {{65001, BN_CLICKED}, {65002, BN_CLICKED}, {1202, BN_CLICKED}};
  EXPECT_EQ(m_host.m_heard, heard);
  EXPECT_EQ(m_box.SendMessage(BM_GETCHECK), LRESULT{BST_CHECKED});
  // The click above had checked the second button. Checking the first by message must clear it,
  // although no click takes place.
  m_radioA.SendMessage(BM_SETCHECK, BST_CHECKED);
  EXPECT_EQ(m_radioB.SendMessage(BM_GETCHECK), LRESULT{BST_UNCHECKED}) << "one group";
}

}  // namespace
