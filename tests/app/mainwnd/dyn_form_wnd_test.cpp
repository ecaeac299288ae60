// The layout window: pages shown one at a time, the strip of titled panes collapsing and expanding, the
// stack that goes down with a pane, and the window's notifications and focus.
#include "app/mainwnd/dyn_form_wnd.h"

#include <gtest/gtest.h>

#include <wx/window.h>

#include "platform/gdi/image_target.h"
#include "tests/app/mainwnd/form_window_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace formtest {
namespace {

// The strip as the main window attaches it: the view above, the theme list at the left of the strip, the
// style selector across the rest, each with its title bar on top.
TEST_F(FormWindow, LaysOutTheStripBelowTheView) {
  CRect client;
  m_form.GetClientRect(&client);
  const int b = Thickness(), top = client.bottom - kStripHeight;
  EXPECT_EQ(Place(m_chart), CRect(0, 0, client.right, top));
  EXPECT_EQ(Place(Title(m_nPicker)), CRect(kThemeWidth, top, client.right, top + b));
  EXPECT_EQ(Place(m_picker), CRect(kThemeWidth, top + b, client.right, client.bottom));
  EXPECT_EQ(Place(Title(m_nTheme)), CRect(0, top, kThemeWidth, top + b));
  EXPECT_EQ(Place(m_theme), CRect(0, top + b, kThemeWidth, client.bottom));
  EXPECT_FALSE(m_entry.IsWindowVisible());
  mfctest::Screenshot("mainwnd-strip.png");
}

// Collapsing the style selector toward the bottom leaves its title in a strip of its thickness at the
// bottom; the view, attached to the selector's top, follows the title down, and the theme list, stacked
// on the selector's title, goes down with it. Expanding gives every rectangle and side back.
TEST_F(FormWindow, TheStyleSelectorCollapsesDownWithTheThemeList) {
  CRect client;
  m_form.GetClientRect(&client);
  const int b = Thickness();
  const CRect before[] = {Place(m_chart), Place(m_theme), Place(m_picker), Place(Title(m_nPicker))};
  Toggle(m_nPicker);
  mfctest::Screenshot("mainwnd-selector-collapsed.png");
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  EXPECT_EQ(Place(Title(m_nPicker)), CRect(0, client.bottom - b, client.right, client.bottom));
  EXPECT_EQ(Place(m_chart), CRect(0, 0, client.right, client.bottom - b));
  EXPECT_EQ(Place(m_picker).Height(), 0);
  EXPECT_FALSE(Title(m_nTheme).IsWindowVisible());
  EXPECT_FALSE(Title(m_nPicker).m_bExpanded);
  EXPECT_EQ(Title(m_nPicker).m_nSide, kFormSideTopBar);

  Toggle(m_nPicker);
  mfctest::Screenshot("mainwnd-selector-expanded.png");
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  const CRect after[] = {Place(m_chart), Place(m_theme), Place(m_picker), Place(Title(m_nPicker))};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_TRUE(Title(m_nTheme).IsWindowVisible());
  EXPECT_TRUE(Title(m_nTheme).m_bExpanded);
  EXPECT_EQ(Title(m_nTheme).m_nSide, kFormSideTopBar);
}

// The theme list collapses alone toward the left to a vertical bar on its right side; the selector,
// attached to its right, follows the bar.
TEST_F(FormWindow, TheThemeListCollapsesLeftAlone) {
  CRect client;
  m_form.GetClientRect(&client);
  const int b = Thickness(), top = client.bottom - kStripHeight;
  const CRect before = Place(m_theme);
  Toggle(m_nTheme);
  mfctest::Screenshot("mainwnd-theme-collapsed.png");
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
  EXPECT_EQ(Title(m_nTheme).m_nSide, kFormSideRightBar);
  EXPECT_EQ(Place(Title(m_nTheme)), CRect(0, top, b, client.bottom));
  EXPECT_EQ(Place(m_theme).Width(), 0);
  EXPECT_EQ(Place(m_picker).left, b);
  EXPECT_EQ(Place(Title(m_nPicker)).left, b);
  Toggle(m_nTheme);
  EXPECT_EQ(Place(m_theme), before);
  EXPECT_EQ(Title(m_nTheme).m_nSide, kFormSideTopBar);
}

// A theme list collapsed on its own goes down with the selector and, when the selector comes back, is
// collapsed on its own again.
TEST_F(FormWindow, AStackedCollapseComesBackAsItWas) {
  Toggle(m_nTheme);
  const CRect alone[] = {Place(m_theme), Place(Title(m_nTheme)), Place(m_picker), Place(Title(m_nPicker))};
  Toggle(m_nPicker);
  EXPECT_FALSE(Title(m_nTheme).IsWindowVisible());
  EXPECT_EQ(Place(m_theme).Width(), 0);
  Toggle(m_nPicker);
  mfctest::Screenshot("mainwnd-stack-back.png");
  EXPECT_TRUE(m_form.IsPaneCollapsed(m_nChartPage, m_nTheme));
  const CRect back[] = {Place(m_theme), Place(Title(m_nTheme)), Place(m_picker), Place(Title(m_nPicker))};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], alone[i]) << i;
}

// What the screen shows of the strip, laid out, with the theme list collapsed, and with the selector (and
// the theme list with it) collapsed, against one reference picture of the three.
TEST_F(FormWindow, TheStripLooksAsItsReferenceInEachState) {
  constexpr int kRows = 120;
  CRect client;
  m_form.GetClientRect(&client);
  gdi::ImageTarget sheet(client.Width(), 3 * kRows);
  auto take = [&](int slot) {
    mfctest::Pump(150);
    CPoint origin(0, client.bottom - kRows);
    m_form.ClientToScreen(&origin);
    const wxImage screen = mfctest::ScreenImage();
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < client.Width(); ++x) {
        const COLORREF c = RGB(screen.GetRed(origin.x + x, origin.y + y), screen.GetGreen(origin.x + x, origin.y + y),
                               screen.GetBlue(origin.x + x, origin.y + y));
        cairo_set_source_rgb(sheet.Context(), GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_rectangle(sheet.Context(), x, slot * kRows + y, 1, 1);
        cairo_fill(sheet.Context());
      }
  };
  take(0);
  Toggle(m_nTheme);
  take(1);
  Toggle(m_nTheme);
  Toggle(m_nPicker);
  take(2);
  EXPECT_LT(testing_support::DifferenceFromReference(sheet, "form_strip_states.png", "mainwnd"), 0.01);
}

TEST_F(FormWindow, PagesShowOneAtATime) {
  EXPECT_EQ(m_form.SetActivePage(5), -1);
  EXPECT_EQ(m_form.GetActivePage(), &m_form.GetPage(m_nChartPage));
  // The shown page again: nothing is laid out anew.
  m_chart.MoveWindow(5, 5, 50, 50);
  EXPECT_EQ(m_form.SetActivePage(m_nChartPage), m_nChartPage);
  EXPECT_EQ(Place(m_chart), CRect(5, 5, 55, 55));

  EXPECT_EQ(m_form.SetActivePage(m_nEntryPage), m_nEntryPage);
  mfctest::Pump(50);
  CRect client;
  m_form.GetClientRect(&client);
  EXPECT_TRUE(m_entry.IsWindowVisible());
  EXPECT_EQ(Place(m_entry), client);
  for (CWnd* hidden : {static_cast<CWnd*>(&m_chart), static_cast<CWnd*>(&m_picker), static_cast<CWnd*>(&Title(m_nPicker))}) {
    EXPECT_FALSE(hidden->IsWindowVisible());
  }
  mfctest::Screenshot("mainwnd-entry-page.png");
}

TEST_F(FormWindow, AddingPanesAndTitles) {
  FormPage& chart = m_form.GetPage(m_nChartPage);
  const int count = chart.GetCount();
  EXPECT_EQ(chart.AddPane(chart.GetPane(0)), 0);
  EXPECT_EQ(chart.GetCount(), count);
  EXPECT_EQ(chart.IndexOfWindow(&m_picker), m_nPicker);
  EXPECT_EQ(chart.IndexOfWindow(&m_entry), -1);
  const size_t children = m_form.GetWx()->GetChildren().size();
  EXPECT_EQ(m_form.AddTitle(L"None", kFormSideBottomBar, 7, 0), -1);
  EXPECT_EQ(m_form.AddTitle(L"None", kFormSideBottomBar, m_nChartPage, count), -1);
  EXPECT_EQ(m_form.AddTitle(L"None", kFormSideBottomBar, m_nChartPage, -1), -1);
  EXPECT_EQ(m_form.GetWx()->GetChildren().size(), children);
  EXPECT_FALSE(m_form.IsPaneCollapsed(9, 0));
  m_form.TogglePane(m_nChartPage, 99);  // nothing to toggle
  EXPECT_EQ(chart.GetCount(), count);
  EXPECT_EQ(chart.RemoveAt(count), -1);
  EXPECT_EQ(chart.RemoveAt(-1), -1);
}

// The saved attachments come back without a layout of their own; the title shows expanded again.
TEST_F(FormWindow, RestoreSavedGivesTheSavedAttachmentsBack) {
  Toggle(m_nPicker);
  FormPage& chart = m_form.GetPage(m_nChartPage);
  FormPane& picker = Pane(m_nPicker);
  const CFormRect saved = picker.m_SavedRect;
  chart.RestoreSaved(picker);
  EXPECT_TRUE(picker.m_Rect == saved);
  EXPECT_TRUE(Title(m_nPicker).m_bExpanded);
  EXPECT_FALSE(m_form.IsPaneCollapsed(m_nChartPage, m_nPicker));
}

TEST_F(FormWindow, PaneComparison) {
  FormPane a, b;
  a.m_Rect.SetWindow(&m_chart);
  b.m_Rect.SetWindow(&m_chart);
  EXPECT_TRUE(a == b);
  b.m_nFlags = kFormPanePlaced;
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  b.m_nFlags = 0;
  b.m_nSide = kFormSideLeftBar;  // where the title sits is no part of the comparison
  EXPECT_TRUE(a == b);
}

// Only live windows of this process are looked at: the shown page's windows and their children.
TEST_F(FormWindow, FindsTheFocusInTheShownPageOnly) {
  FormPage& chart = m_form.GetPage(m_nChartPage);
  CWnd inner;
  ASSERT_TRUE(inner.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_picker, 1));
  int notAWindow = 0;
  EXPECT_TRUE(chart.ContainsWindow(m_picker.m_hWnd));
  EXPECT_TRUE(chart.ContainsWindow(inner.m_hWnd));
  EXPECT_FALSE(chart.ContainsWindow(m_entry.m_hWnd));
  EXPECT_FALSE(chart.ContainsWindow(nullptr));
  EXPECT_FALSE(chart.ContainsWindow(reinterpret_cast<HWND>(&notAWindow)));
  m_picker.SetFocus();
  mfctest::Pump(50);
  EXPECT_TRUE(m_form.HasFocusInActivePage());
  m_form.SetActivePage(m_nEntryPage);
  m_picker.SetFocus();
  EXPECT_FALSE(m_form.HasFocusInActivePage());
  inner.DestroyWindow();
}

// A notification reaches every pane window of the shown page but its sender.
TEST_F(FormWindow, NotificationsGoToTheOtherPanes) {
  NMHDR header{};
  header.hwndFrom = m_chart.m_hWnd;
  header.code = 1102;
  EXPECT_EQ(m_form.SendMessage(WM_NOTIFY, 102, reinterpret_cast<LPARAM>(&header)), 7);
  EXPECT_EQ(m_chart.m_nNotified, 0);
  EXPECT_EQ(m_theme.m_nNotified, 1);
  EXPECT_EQ(m_picker.m_nNotified, 1);
  EXPECT_EQ(m_entry.m_nNotified, 0);  // not on the shown page
  EXPECT_EQ(m_form.SendMessage(WM_NOTIFY, 0, 0), 0);
}

TEST_F(FormWindow, TheFocusGoesToTheFirstPane) {
  m_picker.SetFocus();
  mfctest::Pump(30);
  m_form.SendMessage(WM_SETFOCUS);
  mfctest::Pump(30);
  EXPECT_EQ(CWnd::GetFocus(), &m_chart);
}

}  // namespace
}  // namespace formtest
