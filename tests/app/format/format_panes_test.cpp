// The chart pages' style selector and theme list panes: their windows, tabs, controls and theme names.
#include <gtest/gtest.h>

#include "app/format/style_picker_wnd.h"
#include "app/format/theme_wnd.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/frame_wnd.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Creates the style selector and the theme list as children of a real frame window and checks
// their tabs, controls, sizes and names. SetUp makes the frame before either pane, since both are
// created with it as parent, and the tests destroy their panes before TearDown destroys the frame.
// TabText reads a tab's caption through the control's item structure.
class FormatPanes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 700, 300);
    m_frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // After a skipped SetUp there is no frame. No delete follows, since an MFC frame window
    // deletes itself when destroyed.
    if (m_frame) m_frame->DestroyWindow();
    mfctest::Pump(20);
  }
  static CString TabText(CTabCtrl& tabs, int index) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // GetItem copies the text into the caller's buffer, so it needs both the pointer and the
    // capacity.
    item.cchTextMax = 64;
    tabs.GetItem(index, &item);
    return text;
  }
  CFrameWnd* m_frame = nullptr;
};

TEST_F(FormatPanes, TheFlagChartGalleryAloneHasTheConnectorsTab) {
  struct Case {
    int32_t kind;
    int tabs;
    const wchar_t* last;
  } cases[] = {{0, 8, L"Background"}, {2, 9, L"Connectors"}};
  // Kind 0 has 8 tabs ending in Background at index 7; kind 2 has 9, with Connectors at index 8.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CStylePickerWnd picker(c.kind, nullptr);
    ASSERT_TRUE(picker.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 120), m_frame, 59651));
    CCustomTabCtrl& tabs = picker.GetTabCtrl();
    ASSERT_EQ(tabs.GetItemCount(), c.tabs);
    EXPECT_EQ(TabText(tabs, 0), CString(L"Event"));
    EXPECT_EQ(TabText(tabs, 1), CString(L"Picture"));
    EXPECT_EQ(TabText(tabs, c.tabs - 1), CString(c.last));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(picker.GetDlgItem(1025), &tabs);
    // The tabs cover the pane as it is sized.
    picker.MoveWindow(0, 0, 300, 90);
    CRect r;
    // No messages are pumped after MoveWindow, so the tabs must already follow within that call.
    tabs.GetClientRect(&r);
    EXPECT_EQ(r.Size(), CSize(300, 90));
    // The next round creates its picker under the same frame with the same id, so this one has to
    // go first.
    picker.DestroyWindow();
  }
}

TEST_F(FormatPanes, TheThemeListIsAChildDialogOfItsTemplatesSizeStartingOnTheWorkingTheme) {
  CThemeWnd themes;
  ASSERT_TRUE(themes.Create(m_frame));
  EXPECT_EQ(themes.GetParent(), m_frame);
  CRect r;
  themes.GetWindowRect(&r);
  CRect expected(0, 0, 110, 72);
  // The size of 110 by 72 is in dialog units, which depend on the dialog's font, so the created
  // dialog itself converts it to pixels.
  themes.MapDialogRect(&expected);
  EXPECT_EQ(r.Size(), expected.Size());
  for (UINT id : {IDC_THEME_LIST, IDC_THEME_APPLY, IDC_THEME_IMPORT, IDC_THEME_SAVE}) {
    EXPECT_NE(themes.GetDlgItem(static_cast<int>(id)), nullptr) << id;
  }
  EXPECT_EQ(themes.GetDlgItem(IDC_THEME_SAVE)->GetWindowTextString(), CString(L"Save"));
  // The closing space is part of the name, so a comparison without it would fail.
  EXPECT_EQ(themes.GetWorkingThemeName(), CString(L">> working theme "));
  // Before a theme is chosen the current name equals the working theme's, and the list counts as
  // unmodified.
  EXPECT_EQ(themes.GetCurrentThemeName(), themes.GetWorkingThemeName());
  EXPECT_FALSE(themes.IsModified());
  themes.SetCurrentThemeName(L"Ocean");
  EXPECT_EQ(themes.GetCurrentThemeName(), CString(L"Ocean"));
  themes.DestroyWindow();
}

}  // namespace
