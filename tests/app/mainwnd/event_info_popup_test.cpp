// The event information popup over the running program: its lines for a fixture event, where it opens
// beside the point, its scroll bar, its links, following the view, the focus timer and its shape.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/image.h>
#include <wx/scrolbar.h>

#include <algorithm>
#include <cwchar>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/event_info_popup.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/cursor.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/win/system_metrics.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

using namespace KcxTypes;

class EventInfoPopupTest : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    Start();
    // The popup's focus watch keeps it while the focus stays where it was at its show: the user works
    // in the event entry page, whose grid holds the focus.
    Frame().GetEntryView()->SetFocus();
    mfctest::Pump(50);
    auto& columns = Doc()->m_columns;
    // Two lists with content and one that stays empty cover both kinds of list property and the
    // case where nothing is to be shown.
    const auto links = columns.CreateColumn(L"Links", VKEP_EventProperty::ST_LINK_LIST);
    const auto items = columns.CreateColumn(L"Items", VKEP_EventProperty::ST_SIMPLE_LIST);
    const auto none = columns.CreateColumn(L"Nothing", VKEP_EventProperty::ST_SIMPLE_LIST);
    for (const auto& column : {links, items, none}) columns.AddColumn(column, false);
    // The document hands out these ids at run time, so they are kept for the tests to name the
    // columns by.
    m_links = links->GetColumnID();
    m_items = items->GetColumnID();
    m_none = none->GetColumnID();
    m_event = std::make_shared<cEVENT>();
    m_event->Set(EP_NAME, L"Hearing");
    m_event->Set(EP_NOTES, L"first\nsecond");
    // A link list is flat, with three texts for each link: the shown name, the target, and a third
    // that is empty here. Six texts therefore make two links.
    m_event->AddOrSetLinkList(m_links, {L"Brief", L"brief.pdf", L"", L"Memo", L"memo.txt", L""});
    m_event->AddOrSetList(m_items, {L"one", L"two"});
    m_event->AddOrSetList(m_none, {});
    // The document and its columns are set before the window is created and before any event is
    // shown.
    m_popup.m_pDocument = Doc();
    m_popup.m_pColumns = &Doc()->m_columns;
    ASSERT_TRUE(m_popup.Create());
    LOGFONTW face{};
    // A negative height asks for a character height of 13 pixels; a positive one would mean the
    // whole cell.
    face.lfHeight = -13;
    SetFaceName(face, L"Arial");
    m_font.CreateFontIndirect(&face);
    m_popup.SetFont(static_cast<HFONT>(m_font.GetSafeHandle()));
  }
  void TearDown() override {
    // The popup's window goes first, while the frame that was passed to Show as its owner still
    // exists and before the font member is destroyed.
    m_popup.DestroyPopupWindow();
    MainFrameTest::TearDown();
  }
  CRect WorkArea() const {
    // The right and bottom of a wxRect are the last pixels inside it, while a CRect ends one past
    // them. A 1024 pixel wide area from 0 has a GetRight of 1023 and needs 1024 here.
    const wxRect area = wxDisplay(0u).GetClientArea();
    return CRect(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1);
  }
  void ShowAt(CPoint point, bool pinned = false) {
    // The anchor rectangle lies 10 to 30 pixels left of the point and 5 above and below it. The
    // view's origin is (0, 0), from which FollowView's offsets are measured, and the last argument
    // is an empty close callback.
    m_popup.Show(point, CRect(point.x - 30, point.y - 5, point.x - 10, point.y + 5), pinned, CPoint(0, 0),
                 Frame().m_hWnd, nullptr);
  }
  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (const auto& line : m_popup.GetLines()) texts.push_back(line.text);
    return texts;
  }
  size_t LineOf(const std::wstring& text) const {
    const auto texts = Texts();
    // A text that is not found gives the number of lines, which is no valid index, so callers
    // compare it with the line count before using it.
    return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
  }
  // A client point inside the link line's text.
  CPoint OnLine(size_t line) const {
    // Line rectangles are relative to the text area, so its left edge and text top are added to
    // get a client point. Two pixels in from the right end and the top is still inside the text.
    // The index is not checked.
    const CRect& rect = m_popup.GetLines()[line].rect;
    return CPoint(m_popup.GetTextRect().left + rect.right - 2, m_popup.GetTextTop() + rect.top + 2);
  }

  CEventInfoPopup m_popup;
  CFont m_font;
  std::shared_ptr<cEVENT> m_event;
  EVENT_PROPERTY m_links{}, m_items{}, m_none{};
};

const std::wstring kBulleted = L"\x2022 ";

TEST_F(EventInfoPopupTest, TheLinesOfTheEventFollowTheIdsAndLeaveEmptyValuesOut) {
  struct Case {
    const char* what;
    std::vector<const wchar_t*> dates;  // start date, start time, end date, end time
    bool withLists;
    // The date line from the event's own texts of the four, "S" start date, "s" start time, "E" and "e"
    // the end's.
    const char* dateLine;
    std::vector<std::wstring> rest;
  };
  const std::vector<std::wstring> notes = {L"Hearing", L"", L"Notes: first\nsecond"};
  const Case cases[] = {
      {"no dates", {L"", L"", L"", L""}, false, "", notes},
      {"a start date alone", {L"1/2/2020", L"", L"", L""}, false, "S", notes},
      {"both ends with times", {L"1/2/2020", L"10:00:00", L"1/3/2020", L"11:00:00"}, false, "Ss - Ee", notes},
      {"lists",
       {L"", L"", L"", L""},
       true,
       "",
       {L"Hearing", L"", L"Links:", kBulleted + L"Brief", kBulleted + L"Memo", L"", L"Items:", kBulleted + L"one",
        kBulleted + L"two"}},
  };
  for (const Case& c : cases) {
    // Each case works on its own copy, so the dates of one case cannot carry over into the next.
    auto event = std::make_shared<cEVENT>(*m_event);
    event->Set(EP_START_DATE, c.dates[0]);
    event->Set(EP_START_TIME, c.dates[1]);
    event->Set(EP_END_DATE, c.dates[2]);
    event->Set(EP_END_TIME, c.dates[3]);
    // The name's id comes first, yet the date line is expected above it: the four date ids
    // together produce one line at the top, even when all four are empty.
    std::vector<int32_t> ids = {EP_NAME, EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME};
    if (c.withLists) {
      // The empty list stands between the two filled ones and must leave neither a heading nor a
      // blank line behind.
      ids.insert(ids.end(), {m_links, m_none, m_items});
    } else {
      ids.push_back(EP_NOTES);
    }
    m_popup.Hide();
    m_popup.SetPropertyIds(ids);
    m_popup.SetEvent(event);
    ShowAt(CPoint(300, 300));
    std::wstring dateLine;
    // The expected date line is put together from the event's own texts, so the test does not
    // depend on how dates are formatted. "Ss - Ee" becomes start date, blank, start time, " - ",
    // end date, blank, end time.
    for (const char* part = c.dateLine; *part; ++part) {
      switch (*part) {
        case 'S': dateLine += event->Extractor(EP_START_DATE); break;
        case 's': dateLine += L" " + event->Extractor(EP_START_TIME); break;
        case 'E': dateLine += event->Extractor(EP_END_DATE); break;
        case 'e': dateLine += L" " + event->Extractor(EP_END_TIME); break;
        default: dateLine += static_cast<wchar_t>(*part);
      }
    }
    std::vector<std::wstring> expected = {dateLine};
    expected.insert(expected.end(), c.rest.begin(), c.rest.end());
    EXPECT_EQ(Texts(), expected) << c.what;
  }
  // These are the lines of the last case, the lists: 0 is the empty date line, 1 the name, 2 a
  // blank, 3 "Links:" and 4 the first link.
  const auto& lines = m_popup.GetLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_GT(lines[0].rect.Height(), 0) << "the empty date line is one line of the prefix's height";
  EXPECT_EQ(lines[0].rect.Height(), lines[1].rect.Height());
  EXPECT_EQ(lines[4].link, L"brief.pdf");
  EXPECT_FALSE(lines[4].wordWrap);
}

TEST_F(EventInfoPopupTest, TheNotesLineKeepsItsBreak) {
  m_popup.SetPropertyIds({EP_NAME, EP_NOTES});
  m_popup.SetEvent(m_event);
  ShowAt(CPoint(300, 300));
  const auto& lines = m_popup.GetLines();
  // Without any date id there is no date line, so only the name, a blank line and the notes
  // remain.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].wordWrap);
  // The notes hold one line break, so their single entry is as tall as two plain lines.
  EXPECT_EQ(lines[2].rect.Height(), 2 * lines[0].rect.Height());
}

TEST_F(EventInfoPopupTest, ThePopupOpensBesideThePointWithinTheWorkArea) {
  m_popup.SetPropertyIds({EP_NAME, EP_NOTES});
  m_popup.SetEvent(m_event);
  const CRect work = WorkArea();
  struct Case {
    CPoint point;
    bool leftOfPoint, below;
  };
  // The first point has room above and to the right, the second is too near the right edge, and
  // the third is too near the top.
  const Case cases[] = {
      {CPoint(work.left + 50, work.bottom - 20), false, false},
      {CPoint(work.right - 5, work.bottom - 20), true, false},
      {CPoint(work.left + 50, 5), false, true},
  };
  for (const Case& c : cases) {
    m_popup.Hide();
    ShowAt(c.point);
    const CRect& window = m_popup.GetWindowRect();
    // The window reaches 12 pixels past the point on its short side. Opened to the right, its left
    // edge is x - 12; opened to the left, its right edge is x + 12.
    EXPECT_EQ(window.left, c.leftOfPoint ? c.point.x - (window.Width() - 12) : c.point.x - 12);
    EXPECT_EQ(window.top, c.below ? c.point.y : c.point.y - window.Height());
    // The side that faces the point has 27 pixels before the text and the opposite side 12.
    // Together they make the 39 added to the text's height below, whichever way the popup opens.
    EXPECT_EQ(m_popup.GetTextTop(), c.below ? 27 : 12);
    EXPECT_EQ(window.Height(), m_popup.GetTextRect().Height() + 39);
    EXPECT_TRUE(m_popup.IsShown());
  }
}

TEST_F(EventInfoPopupTest, TallTextGetsAScrollBarAndAWheelNotchScrollsATenthOfTheExcess) {
  std::wstring notes = L"line";
  // With the first one this makes 201 lines, meant to be taller than the popup may grow.
  for (int i = 0; i < 200; ++i) notes += L"\nline";
  m_event->Set(EP_NOTES, notes);
  m_popup.SetPropertyIds({EP_NAME, EP_NOTES});
  m_popup.SetEvent(m_event);
  ShowAt(CPoint(200, WorkArea().bottom - 10));
  ASSERT_TRUE(m_popup.HasScrollBar());
  // The text may take nine tenths of half the work area, in whole numbers: a height of 768 gives
  // 384 and then 345.
  EXPECT_EQ(m_popup.GetTextRect().Height(), (WorkArea().Height() / 2) * 9 / 10);
  EXPECT_EQ(m_popup.GetWindowRect().Width(), m_popup.GetTextRect().Width() + 24 + 2 * GetSystemMetrics(SM_CYHSCROLL));
  ASSERT_NE(m_popup.GetScrollBar(), nullptr);
  EXPECT_EQ(m_popup.GetScrollBar()->GetId(), CEventInfoPopup::kScrollBarId);
  const int range = m_popup.GetScrollRange();
  // One notch is 120, and a negative value scrolls down. The step is the range divided by ten in
  // whole numbers, so a range of 1234 moves by 123, and the notch back returns to 0.
  m_popup.OnMouseWheel(-120);
  EXPECT_EQ(m_popup.GetScrollPos(), range / 10);
  m_popup.OnMouseWheel(120);
  EXPECT_EQ(m_popup.GetScrollPos(), 0);
  m_popup.OnVScroll(SB_BOTTOM, 0);
  EXPECT_EQ(m_popup.GetScrollPos(), range);
}

TEST_F(EventInfoPopupTest, ALinkOpensOnlyWhenPressedAndReleasedOnIt) {
  const std::string memoPath = m_home.Scratch().Native("memo.txt").string();
  // The target is a real file at a full path, so that opening it does not fail for want of a file.
  std::ofstream(memoPath) << "memo";
  m_event->AddOrSetLinkList(m_links, {L"Brief", L"brief.pdf", L"", L"Memo", text::FromUtf8(memoPath), L""});
  m_popup.SetPropertyIds({EP_NAME, m_links});
  m_popup.SetEvent(m_event);
  ShowAt(CPoint(300, 300));
  const size_t brief = LineOf(kBulleted + L"Brief"), memo = LineOf(kBulleted + L"Memo");
  // This also guards the line lookups below, since a missing text would yield an index past the
  // end.
  ASSERT_LT(memo, m_popup.GetLines().size());
  EXPECT_EQ(m_popup.HitTestLink(OnLine(brief)), brief);
  proc::RecordedPrograms started;
  // The count of message boxes so far lets a failure below tell how many appeared during the
  // clicks.
  const size_t misses = m_boxes.Shown().size();
  m_popup.OnLButtonDown(OnLine(brief));
  // Pressing on one link and releasing on another opens neither and leaves the popup up.
  m_popup.OnLButtonUp(OnLine(memo));
  EXPECT_TRUE(started.Started().empty());
  EXPECT_TRUE(m_popup.IsShown());
  m_popup.OnLButtonDown(OnLine(memo));
  // Pressed and released on the same link, the file is opened and the popup closes itself.
  m_popup.OnLButtonUp(OnLine(memo));
  ASSERT_EQ(started.Started().size(), 1u) << m_boxes.Shown().size() - misses;
  EXPECT_EQ(started.Started()[0].back(), memoPath);
  EXPECT_FALSE(m_popup.IsShown());
}

TEST_F(EventInfoPopupTest, APinnedPopupFollowsTheViewAndHidesWhileItsAnchorIsOutside) {
  m_popup.SetPropertyIds({EP_NAME});
  m_popup.SetEvent(m_event);
  CRect view;
  Frame().GetClientRect(&view);
  // The middle of the frame leaves room on every side, so the small shift below keeps the anchor
  // inside the view.
  CPoint inside(view.Width() / 2, view.Height() / 2);
  Frame().ClientToScreen(&inside);
  ShowAt(inside, true);
  ASSERT_TRUE(m_popup.IsPinned());
  EXPECT_FALSE(m_popup.GetCloseBoxRect().IsRectEmpty());
  const CRect before = m_popup.GetWindowRect();
  m_popup.FollowView(CPoint(10, 20));
  EXPECT_EQ(m_popup.GetWindowRect(), before + CPoint(10, 20));
  EXPECT_TRUE(m_popup.IsShown());
  // The anchor is now far outside, so the window is hidden, but the popup keeps enough of its
  // state to come back when the view returns.
  m_popup.FollowView(CPoint(100000, 0));
  EXPECT_FALSE(m_popup.IsShown());
  m_popup.FollowView(CPoint(0, 0));
  EXPECT_TRUE(m_popup.IsShown());
  // Offsets count from the origin given at the show and do not add up: after (10, 20) and (100000,
  // 0), an offset of (0, 0) restores the first place exactly.
  EXPECT_EQ(m_popup.GetWindowRect(), before);
}

// With no window holding the focus (a display without a window manager gives the popup none), the
// pointer over a pinned popup keeps it open for its close box and links; off it, the popup closes.
TEST_F(EventInfoPopupTest, APinnedPopupStaysWhileThePointerIsOverItWithNoFocusAnywhere) {
  m_popup.SetPropertyIds({EP_NAME});
  m_popup.SetEvent(m_event);
  ShowAt(CPoint(300, 300), true);
  const CPoint over = m_popup.GetWindowRect().CenterPoint();
  ASSERT_TRUE(::SetCursorPos(over.x, over.y));
  mfctest::Pump(100);
  // If some window does hold the focus, the timer would judge by that window and not by the
  // pointer, so the case cannot be tested.
  if (CWnd::GetFocus() != nullptr) GTEST_SKIP() << "a window holds the focus on this display";
  // The timer's handler is called directly, so the result does not depend on when a real tick
  // arrives.
  m_popup.OnFocusTimer();
  EXPECT_TRUE(m_popup.IsShown());
  EXPECT_TRUE(m_popup.IsPinned());
  const CRect box = m_popup.GetCloseBoxRect();
  // The press alone closes the popup; no release is needed as it is for a link.
  m_popup.OnLButtonDown(box.CenterPoint());
  EXPECT_FALSE(m_popup.IsShown()) << "the close box can be used";

  ShowAt(CPoint(300, 300), true);
  // The pointer is moved 200 pixels beyond the lower right corner, clear of the window, so the
  // next check finds neither focus nor pointer.
  ASSERT_TRUE(::SetCursorPos(m_popup.GetWindowRect().right + 200, m_popup.GetWindowRect().bottom + 200));
  m_popup.OnFocusTimer();
  EXPECT_FALSE(m_popup.IsShown());
  EXPECT_FALSE(m_popup.IsPinned());
}

TEST_F(EventInfoPopupTest, TheCloseBoxAndTheFocusLeavingTheProgramCloseAPinnedPopup) {
  m_popup.SetPropertyIds({EP_NAME});
  m_popup.SetEvent(m_event);
  bool closed = false;
  // Show is called directly because ShowAt passes no close callback, and this test needs to see it
  // run.
  m_popup.Show(CPoint(300, 300), CRect(280, 295, 290, 305), true, CPoint(0, 0), Frame().m_hWnd,
               [&closed] { closed = true; });
  const CRect box = m_popup.GetCloseBoxRect();
  m_popup.OnLButtonDown(box.CenterPoint());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(m_popup.IsPinned());
  EXPECT_FALSE(m_popup.IsShown());

  ShowAt(CPoint(300, 300), true);
  // The focus on a window that held it at no show.
  Frame().GetTabCtrl().SetFocus();
  mfctest::Pump(50);
  // A display may refuse to move the focus, so the rest is checked only when the tab control
  // really has it.
  if (CWnd* focus = CWnd::GetFocus(); focus && focus->m_hWnd == Frame().GetTabCtrl().m_hWnd) {
    m_popup.OnFocusTimer();
    EXPECT_FALSE(m_popup.IsShown());
    EXPECT_FALSE(m_popup.IsPinned());
  }
}

TEST_F(EventInfoPopupTest, TheKeyColourLiesOutsideTheWindowsShape) {
  m_popup.SetPropertyIds({EP_NAME, EP_NOTES, m_links});
  m_popup.SetEvent(m_event);
  ShowAt(CPoint(300, 400), true);
  // With no window focused (the suite's order can leave it so) a pinned popup stays only while the
  // pointer is over it.
  ASSERT_TRUE(::SetCursorPos(m_popup.GetTextRect().CenterPoint().x + m_popup.GetWindowRect().left,
                             m_popup.GetTextRect().CenterPoint().y + m_popup.GetWindowRect().top));
  mfctest::Pump(300);
  ASSERT_TRUE(m_popup.IsShown());
  const gdi::ImageTarget* picture = m_popup.GetPicture();
  ASSERT_NE(picture, nullptr);
  // The picture's corner carries the key colour and the text area does not, which is what lets the
  // shape be cut from the picture.
  EXPECT_EQ(picture->Pixel(0, 0), m_popup.GetKeyColor());
  EXPECT_NE(picture->Pixel(m_popup.GetTextRect().left + 1, m_popup.GetTextRect().top + 1), m_popup.GetKeyColor());
  const CRect& window = m_popup.GetWindowRect();
  const COLORREF key = m_popup.GetKeyColor();
  // All three channels have to match the key colour, so a background that shares only one or two
  // of them is not mistaken for it.
  const auto cornerShowsKey = [&] {
    const wxImage screen = mfctest::ScreenImage();
    return screen.GetRed(window.left, window.top) == GetRValue(key) &&
           screen.GetGreen(window.left, window.top) == GetGValue(key) &&
           screen.GetBlue(window.left, window.top) == GetBValue(key);
  };
  // The X server applies a window's shape in its own time; a loaded machine can take a while.
  for (int wait = 0; wait < 30 && cornerShowsKey(); ++wait) mfctest::Pump(100);
  EXPECT_FALSE(cornerShowsKey()) << "the corner shows what lies under the popup";
  mfctest::Screenshot("event_info_popup_pinned.png");
}

}  // namespace
}  // namespace frametest
