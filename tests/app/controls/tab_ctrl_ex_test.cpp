// The tab control that hosts pages, in a dialog with three child pages: adding and showing pages, the
// display area, the keys that step through them, the Tab walk inside a page and hidden tabs.
#include "app/controls/tab_ctrl_ex.h"

#include <array>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

// The pages use consecutive ids from the first one, 4311 to 4313, so a page's index is added to
// it.
inline constexpr UINT IDD_TAB_HOST = 4310, IDD_TAB_PAGE_FIRST = 4311;
// The page controls have the same ids on all three pages, so they must be looked up through their
// own page.
inline constexpr int IDC_HOST_TABS = 1660, IDC_PAGE_ONE = 1661, IDC_PAGE_DISABLED = 1662, IDC_PAGE_TWO = 1663,
                     IDC_PAGE_THREE = 1664;
// The pages get 1670 to 1672 as control ids. ShowPageTab finds a page by this id, not by its
// index.
inline constexpr int kFirstPageId = 1670;
// The tab control's place in the host's client area, in pixels.
inline const CRect kTabsPlace(10, 10, 330, 210);

void RegisterTabHostTemplates() {
  DialogTemplate host;
  host.caption = L"Pages";
  host.style = WS_POPUP | WS_CAPTION;
  host.cx = 230;
  host.cy = 150;
  RegisterDialogResource(IDD_TAB_HOST, host);
  constexpr DWORD kStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
  // AddPage takes the tab texts from these captions.
  const std::array<const wchar_t*, 3> captions = {L"General", L"Colours", L"Lines"};
  for (size_t i = 0; i < captions.size(); ++i) {
    DialogTemplate page;
    page.caption = captions[i];
    // The first page's template has a caption bar, which the tab control takes off.
    page.style = WS_CHILD | (i == 0 ? WS_CAPTION | WS_SYSMENU : 0);
    page.cx = 150;
    page.cy = 80;
    // The order of the items is the order of the Tab walk. The disabled field stands between two
    // enabled ones so that a step forward from the first has something to pass over.
    page.items = {{kStaticClass, -1, captions[i], WS_CHILD | WS_VISIBLE, 7, 7, 60, 8},
                  {kEditClass, IDC_PAGE_ONE, L"", kStop, 7, 20, 60, 12},
                  {kEditClass, IDC_PAGE_DISABLED, L"", kStop | WS_DISABLED, 7, 36, 60, 12},
                  {kEditClass, IDC_PAGE_TWO, L"", kStop, 7, 52, 60, 12},
                  {kEditClass, IDC_PAGE_THREE, L"", kStop, 80, 52, 60, 12}};
    RegisterDialogResource(IDD_TAB_PAGE_FIRST + static_cast<UINT>(i), page);
  }
}

// The window's client area as the screen shows it.
std::shared_ptr<gdi::ImageTarget> ClientPicture(const CWnd& window) {
  // Taken from the screen and not by asking the windows to paint, so it shows how the tab control
  // and the page really overlap.
  const wxImage screen = mfctest::ScreenImage();
  CRect client;
  window.GetClientRect(&client);
  CPoint origin(0, 0);
  window.ClientToScreen(&origin);
  auto picture = std::make_shared<gdi::ImageTarget>(client.Width(), client.Height());
  CDC dc;
  dc.CreateOnTarget(picture);
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x) {
      const int sx = origin.x + x, sy = origin.y + y;
      ::SetPixel(dc.m_hDC, x, y, RGB(screen.GetRed(sx, sy), screen.GetGreen(sx, sy), screen.GetBlue(sx, sy)));
    }
  return picture;
}

// The pages are children of the dialog, as the tab control is, so the page positions are in the
// dialog's client coordinates.
class CTabHostDlg : public CDialog {
 public:
  CTabHostDlg() : CDialog(IDD_TAB_HOST) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The template is measured in dialog units, which depend on the font. A fixed pixel size
    // leaves room for kTabsPlace, which ends at 330 across and 210 down.
    MoveWindow(0, 0, 360, 260);
    m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, kTabsPlace, this, IDC_HOST_TABS);
    for (size_t i = 0; i < m_pages.size(); ++i) {
      // The pages are created here but not added to the tab control, so a test can measure them
      // first.
      m_pages[i].Create(IDD_TAB_PAGE_FIRST + static_cast<UINT>(i), this);
      m_pages[i].SetDlgCtrlID(kFirstPageId + static_cast<int>(i));
    }
    return TRUE;
  }

  CTabCtrlEx m_tabs;
  std::array<CDialog, 3> m_pages;
};

class TabCtrlEx : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterTabHostTemplates();
  }
  void TearDown() override { mfctest::Pump(10); }
  // Runs the host with its pages added, the first one shown, and the script.
  void Run(const std::function<void()>& script) {
    mfctest::RunModal(m_dlg, [&] {
      // Adding leaves the pages hidden and none active, so the first one has to be shown
      // explicitly before the script.
      for (CDialog& page : m_dlg.m_pages) m_dlg.m_tabs.AddPage(&page);
      m_dlg.m_tabs.SetActivePage(0);
      mfctest::Pump(100);
      script();
      // An ASSERT that fails inside the script returns from the script alone, so the dialog is
      // still ended and the modal run cannot hang on it.
      m_dlg.EndDialog(IDCANCEL);
    });
  }
  int ShownPage() const {
    // Stays -1 when no page is visible. The loop goes through all pages instead of stopping at the
    // first, so that two shown at once are noticed.
    int shown = -1;
    for (size_t i = 0; i < m_dlg.m_pages.size(); ++i) {
      if (m_dlg.m_pages[i].IsWindowVisible()) {
        EXPECT_EQ(shown, -1) << "two pages shown";
        shown = static_cast<int>(i);
      }
    }
    return shown;
  }
  // Ctrl with the key, typed into the dialog with the pointer over it.
  void TypeWithCtrl(int key) {
    // The keys are real input events, not messages sent to a window, so the dialog has to be in a
    // state to receive them.
    CRect box;
    m_dlg.GetWindowRect(&box);
    m_keys.MouseMove(box.CenterPoint().x, box.CenterPoint().y);
    mfctest::Pump(50);
    m_keys.Char(key, wxMOD_CONTROL);
    mfctest::Pump(100);
  }
  CString TabText(int tab) const {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    // A tab that does not exist gives a text that matches none of the captions.
    return m_dlg.m_tabs.GetItem(tab, &item) ? CString(text) : CString(L"(none)");
  }

  CTabHostDlg m_dlg;
  wxUIActionSimulator m_keys;
};

TEST_F(TabCtrlEx, AddedPagesAreHiddenNamedByTheirCaptionsAndLoseTheirCaptionBars) {
  // Run would add the pages before the script starts, so this test opens the dialog itself.
  mfctest::RunModal(m_dlg, [&] {
    CTabCtrlEx& tabs = m_dlg.m_tabs;
    CRect before[3];
    // Measured before AddPage, because taking the caption bar off changes the client area.
    for (int i = 0; i < 3; ++i) m_dlg.m_pages[static_cast<size_t>(i)].GetClientRect(&before[i]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.AddPage(&m_dlg.m_pages[static_cast<size_t>(i)]), i);
    EXPECT_EQ(tabs.GetPageCount(), 3);
    EXPECT_EQ(tabs.GetActivePage(), nullptr);
    EXPECT_EQ(tabs.GetPage(3), nullptr);
    EXPECT_EQ(tabs.GetPage(-1), nullptr);
    EXPECT_EQ(tabs.GetPage(1), &m_dlg.m_pages[1]);
    EXPECT_EQ(ShownPage(), -1);
    for (int i = 0; i < 3; ++i) {
      const CDialog& page = m_dlg.m_pages[static_cast<size_t>(i)];
      CRect after;
      page.GetClientRect(&after);
      // Only the first page had a caption bar, so it alone gains a pixel in each direction; the
      // others must keep their size.
      const int grown = i == 0 ? 1 : 0;
      EXPECT_EQ(after.Size(), before[i].Size() + CSize(grown, grown)) << i;
      EXPECT_EQ(page.GetStyle() & (WS_CAPTION | WS_SYSMENU), 0u) << i;
      TCITEMW item{};
      item.mask = TCIF_PARAM;
      // A value other than the expected 0, so the check passes only if GetItem really fills it in.
      item.lParam = 7;
      ASSERT_TRUE(tabs.GetItem(i, &item));
      EXPECT_EQ(item.lParam, 0) << i;
    }
    EXPECT_EQ(TabText(0), CString(L"General"));
    EXPECT_EQ(TabText(2), CString(L"Lines"));
    tabs.RemoveAllPages();
    EXPECT_EQ(tabs.GetPageCount(), 0);
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetActivePage(), nullptr);
    // With no pages there is no first one to fall back to, so the call fails, whereas an index out
    // of range succeeds while pages exist.
    EXPECT_FALSE(tabs.SetActivePage(0));
    m_dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(TabCtrlEx, APageIsShownOverTheDisplayAreaAndOutOfRangeMeansTheFirst) {
  Run([&] {
    CTabCtrlEx& tabs = m_dlg.m_tabs;
    // The tab control's client area below its 20-pixel tabs, less the dialog frame of 3 each way, in the
    // host's client pixels.
    const CRect area(kTabsPlace.left + 3, kTabsPlace.top + 20 + 3, kTabsPlace.right - 3, kTabsPlace.bottom - 3);
    // Each request out of range comes while another page than the first is shown, so falling back
    // to page 0 is a visible change.
    struct Case {
      int asked, shown;
    } cases[] = {{2, 2}, {-1, 0}, {1, 1}, {3, 0}};
    for (const Case& c : cases) {
      EXPECT_TRUE(tabs.SetActivePage(c.asked));
      EXPECT_EQ(ShownPage(), c.shown) << c.asked;
      EXPECT_EQ(tabs.GetActivePage(), &m_dlg.m_pages[static_cast<size_t>(c.shown)]) << c.asked;
      EXPECT_EQ(tabs.GetCurSel(), c.shown) << c.asked;
      CRect place;
      tabs.GetActivePage()->GetWindowRect(&place);
      CPoint topLeft = place.TopLeft();
      // GetWindowRect answers in screen coordinates, while the expected area is in the host's
      // client pixels: 13, 33 to 327, 207.
      m_dlg.ScreenToClient(&topLeft);
      EXPECT_EQ(CRect(topLeft, place.Size()), area) << c.asked;
    }
    EXPECT_TRUE(tabs.SetActivePage(&m_dlg.m_pages[2]));
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_TRUE(tabs.SetActivePage(&m_dlg));  // not a page: the first
    EXPECT_EQ(ShownPage(), 0);
    // A click on a tab shows its page.
    CRect tab;
    ASSERT_TRUE(tabs.GetItemRect(1, &tab));
    // The item rectangle is in the tab control's client coordinates, as the message requires; 3
    // pixels in lands inside the tab.
    tabs.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(tab.left + 3, tab.top + 3));
    EXPECT_EQ(ShownPage(), 1);
  });
}

TEST_F(TabCtrlEx, CtrlPageDownAndPageUpStepThroughThePagesAndWrapAtBothEnds) {
  std::string shot;
  // Starts above the limit, so the final check fails if the script ends before the comparison.
  double difference = 1;
  Run([&] {
    CTabCtrlEx& tabs = m_dlg.m_tabs;
    tabs.SetFocus();
    struct Step {
      int key, shown;
    } steps[] = {{WXK_PAGEDOWN, 1}, {WXK_PAGEDOWN, 2}, {WXK_PAGEDOWN, 0}, {WXK_PAGEUP, 2}, {WXK_PAGEUP, 1}};
    // Starting from page 0, the third step down wraps from 2 to 0 and the next step up wraps back
    // to 2.
    for (const Step& s : steps) {
      TypeWithCtrl(s.key);
      EXPECT_EQ(ShownPage(), s.shown);
    }
    // Without Ctrl the key is not the control's.
    m_keys.Char(WXK_PAGEDOWN);
    mfctest::Pump(100);
    EXPECT_EQ(ShownPage(), 1);
    // The reference picture shows the first page, so the state left by the keys is undone first.
    tabs.SetActivePage(0);
    mfctest::Pump(150);
    shot = mfctest::Screenshot("tab_ctrl_ex_pages.png");
    // Compared while the dialog is still open, since its pixels are read from the screen.
    difference = testing_support::DifferenceFromReference(*ClientPicture(m_dlg), "tab_ctrl_ex_pages.png", "controls");
  });
  EXPECT_LT(difference, 0.02) << shot;
}

TEST_F(TabCtrlEx, TheTabWalkWrapsRoundThePagesFocusableControls) {
  Run([&] {
    CDialog& page = m_dlg.m_pages[0];
    CWnd* one = page.GetDlgItem(IDC_PAGE_ONE);
    CWnd* two = page.GetDlgItem(IDC_PAGE_TWO);
    CWnd* three = page.GetDlgItem(IDC_PAGE_THREE);
    struct Case {
      CWnd* focus;
      BOOL backwards;
      CWnd* next;
    } cases[] = {
        {one, FALSE, two},     // past the disabled field
        {three, FALSE, one},   // Tab in the last wraps to the first
        {one, TRUE, three},    // Shift+Tab in the first wraps to the last
        {three, TRUE, two},
    };
    for (const Case& c : cases) {
      // The search starts from the control that has the focus, so the focus must have arrived
      // before it is called.
      c.focus->SetFocus();
      mfctest::Pump(20);
      EXPECT_EQ(CTabCtrlEx::FindTabStopWindow(&page, c.backwards), c.next)
          << c.focus->GetDlgCtrlID() << (c.backwards ? " backwards" : "");
    }
    // Without a page there is nothing to walk through, and the answer is null.
    EXPECT_EQ(CTabCtrlEx::FindTabStopWindow(nullptr, FALSE), nullptr);
  });
}

TEST_F(TabCtrlEx, AHiddenTabIsDeletedByNameAndComesBackAtItsPagesIndex) {
  Run([&] {
    CTabCtrlEx& tabs = m_dlg.m_tabs;
    // The first argument 2 takes the tab away and 0 brings it back. The id 1671 belongs to
    // "Colours", the middle page, so the tabs after it move up.
    tabs.ShowPageTab(2, kFirstPageId + 1);
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(TabText(0), CString(L"General"));
    EXPECT_EQ(TabText(1), CString(L"Lines"));
    tabs.ShowPageTab(2, kFirstPageId + 1);  // already hidden
    tabs.ShowPageTab(2, 9999);              // no such page
    EXPECT_EQ(tabs.GetItemCount(), 2);
    // The second tab now stands for the third page.
    CRect tab;
    // Tab 1 and page 1 no longer correspond: a click on the second tab must show page 2, so the
    // control cannot use the tab index as the page index.
    ASSERT_TRUE(tabs.GetItemRect(1, &tab));
    tabs.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(tab.left + 3, tab.top + 3));
    EXPECT_EQ(ShownPage(), 2);
    tabs.ShowPageTab(0, kFirstPageId + 1);
    tabs.ShowPageTab(0, kFirstPageId + 1);  // already there
    // The tab returns between the other two, at its page's index, instead of at the end, and the
    // second call adds no duplicate.
    ASSERT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(TabText(1), CString(L"Colours"));
    EXPECT_EQ(TabText(2), CString(L"Lines"));
    EXPECT_EQ(ShownPage(), 2);  // the pages are neither shown nor hidden
  });
}

}  // namespace
