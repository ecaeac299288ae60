// Property sheets and wizards: pages made when first shown, refused page changes, the wizard's
// buttons, and every page window destroyed before DoModal returns.
#include <gtest/gtest.h>

#include "platform/mfc/message_map.h"
#include "platform/mfc/property_page.h"
#include "platform/mfc/property_sheet.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Runs a property sheet of three logging pages modally and checks which page events came, in which
// order, and where the sheet stood afterwards. The pages share one log owned by the fixture, and
// each writes its name and the event there. Templates must be registered before a page is made,
// which SetUp does. Each test hands RunModal a callback that works the sheet while it is up and
// ends it with a button, and the results are read after DoModal has returned. The page members
// m_value, m_buttons and m_next steer validation, the wizard's buttons and the answer to Next.
inline constexpr UINT IDD_NAME_PAGE = 4110, IDD_COUNT_PAGE = 4111, IDD_LAST_PAGE = 4112;
inline constexpr int IDC_PAGE_FIELD = 1101;

// Builds three child templates that differ in id, caption and width. The caption matters beyond
// looks: the wizard test reads it back as the sheet's title.
void RegisterPageTemplates() {
  struct Page {
    UINT id;
    const wchar_t* caption;
    int width;
  };
  for (const Page& page : {Page{IDD_NAME_PAGE, L"Name", 180}, Page{IDD_COUNT_PAGE, L"Count", 150}, Page{IDD_LAST_PAGE, L"Last", 120}}) {
    DialogTemplate t;
    t.caption = page.caption;
    t.style = WS_CHILD | WS_CAPTION;
    t.cx = page.width;
    t.cy = 60;
    // All three pages use the same field id. That causes no clash, because a field is looked up
    // through its own page.
    t.items = {{kStaticClass, -1, page.caption, WS_CHILD | WS_VISIBLE, 7, 9, 40, 8},
               {kEditClass, IDC_PAGE_FIELD, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 50, 7, 80, 12}};
    RegisterDialogResource(page.id, t);
  }
}

// A page that logs what it hears and exchanges one number (1 to 9) with its field.
class CLogPage : public CPropertyPage {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The log is kept by reference and must outlive the page.
  CLogPage(UINT id, std::vector<std::string>& log, const char* name) : CPropertyPage(id), m_log(log), m_name(name) {}

  BOOL OnInitDialog() override {
    Note("init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    Note("set active");
    // Zero leaves the sheet's buttons alone, which is what the tests without wizard mode rely on.
    // The buttons are set again at each activation, so they follow the page shown.
    if (m_buttons) GetSheet()->SetWizardButtons(m_buttons);
    return CPropertyPage::OnSetActive();
  }
  // The note comes before the base call, so a refused leave is logged as well. The base runs the
  // data exchange and returns FALSE when the field's value fails the check.
  BOOL OnKillActive() override {
    Note("kill active");
    return CPropertyPage::OnKillActive();
  }
  void OnOK() override { Note("ok"); }
  void OnCancel() override { Note("cancel"); }
  // 0 moves to the following page, -1 stays, and another value is the template id of the page to
  // show.
  LRESULT OnWizardNext() override { return m_next; }

  int m_value = 1;
  DWORD m_buttons = 0;
  LRESULT m_next = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // The exchange has to come before the check, which tests the value just read and reports
    // against the field last exchanged. A field of "12" is read, found outside 1 to 9, and fails
    // the exchange.
    DDX_Text(dx, IDC_PAGE_FIELD, m_value);
    DDV_MinMaxInt(dx, m_value, 1, 9);
  }

 private:
  void Note(const char* what) { m_log.push_back(m_name + " " + what); }
  // Reached through the message map when the page's window is destroyed, so the log shows the
  // window's end and not that of the C++ object.
  void OnDestroyMessage() { Note("destroy"); }

  std::vector<std::string>& m_log;
  std::string m_name;
};

const CMessageMap* CLogPage::GetThisMessageMap() {
  // Chaining to the base map lets messages not listed here reach CPropertyPage. The map is static,
  // as callers keep a pointer to it.
  static const CMessageMap map{CPropertyPage::GetThisMessageMap(), {msgmap::Destroy(&CLogPage::OnDestroyMessage)}};
  return &map;
}

class PropertySheet : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterPageTemplates();
    // The order of adding fixes the page indexes the tests use: 0, 1 and 2.
    m_sheet.AddPage(&m_first);
    m_sheet.AddPage(&m_second);
    m_sheet.AddPage(&m_third);
  }
  // Lets pending window work finish while the pages and their log still exist.
  void TearDown() override { mfctest::Pump(10); }

  // Declared before the pages and the sheet, and so destroyed after them: a page can still write
  // its notes while it goes.
  std::vector<std::string> m_log;
  CLogPage m_first{IDD_NAME_PAGE, m_log, "first"};
  CLogPage m_second{IDD_COUNT_PAGE, m_log, "second"};
  CLogPage m_third{IDD_LAST_PAGE, m_log, "third"};
  CPropertySheet m_sheet{L"Settings"};
};

// The same sheet object runs twice, and the second run expects "first init" again, so page windows
// are made anew for each DoModal. OK first asks the active page to let go ("second kill active")
// and then tells the pages that were made. Cancel skips that question.
TEST_F(PropertySheet, EveryPageMadeIsDestroyedBeforeDoModalReturnsOnOkAndOnCancel) {
  struct Case {
    int button;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {IDOK, {"first init", "first set active", "first kill active", "second init", "second set active",
              "second kill active", "first ok", "second ok", "first destroy", "second destroy"}},
      {IDCANCEL, {"first init", "first set active", "first kill active", "second init", "second set active",
                  "first cancel", "second cancel", "first destroy", "second destroy"}},
  };
  for (const Case& c : cases) {
    m_log.clear();
    const INT_PTR result = mfctest::RunModal(m_sheet, [&] {
      // Moving to index 1 makes the second page on demand. The click after it is what ends
      // DoModal.
      EXPECT_TRUE(m_sheet.SetActivePage(1));
      mfctest::Click(m_sheet, c.button);
    });
    EXPECT_EQ(result, c.button);
    // The third page was never shown, so it never had a window.
    EXPECT_EQ(m_log, c.log);
    EXPECT_FALSE(m_first.IsWindow());
    EXPECT_FALSE(m_second.IsWindow());
  }
}

TEST_F(PropertySheet, APageThatRefusesItsEntryStaysActiveAndOkWaits) {
  // In place before the sheet runs, so the refusals' message boxes are recorded here and do not
  // wait for a user.
  ui::ScriptedMessageBoxes boxes;
  int activeAfterRefusal = -1;
  const INT_PTR result = mfctest::RunModal(m_sheet, [&] {
    m_first.SetDlgItemText(IDC_PAGE_FIELD, L"12");
    // 12 is outside 1 to 9, so the first page refuses to be left. The OK click below asks the same
    // page again and is refused too, which accounts for the two boxes. With 4 in the field the
    // second OK goes through.
    EXPECT_FALSE(m_sheet.SetActivePage(2));
    mfctest::Click(m_sheet, IDOK);
    activeAfterRefusal = m_sheet.GetActiveIndex();
    m_first.SetDlgItemText(IDC_PAGE_FIELD, L"4");
    mfctest::Click(m_sheet, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(activeAfterRefusal, 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Enter a whole number from 1 to 9.");
  EXPECT_EQ(m_first.m_value, 4);
  EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "third init"), 0) << "the refused change made no page";
}

TEST_F(PropertySheet, AWizardMovesWithItsButtonsAndFinishesWithTheFinishCommand) {
  m_sheet.SetWizardMode();
  m_first.m_buttons = PSWIZB_NEXT;
  m_second.m_buttons = PSWIZB_BACK | PSWIZB_NEXT;
  m_third.m_buttons = PSWIZB_BACK | PSWIZB_FINISH;
  m_second.m_next = IDD_NAME_PAGE;  // Next on the second page goes back to the first
  std::vector<int> path;
  std::vector<CString> titles;
  bool finishShown = false, nextShown = true, backEnabledOnFirst = true;
  const INT_PTR result = mfctest::RunModal(m_sheet, [&] {
    backEnabledOnFirst = m_sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled() != FALSE;
    // Presses a button, lets the sheet settle, then records the page index and title, so path and
    // titles have one entry for each press.
    auto press = [&](int button) {
      m_sheet.PressButton(button);
      mfctest::Pump(20);
      path.push_back(m_sheet.GetActiveIndex());
      titles.push_back(m_sheet.GetWindowTextString());
    };
    press(PSBTN_NEXT);
    press(PSBTN_NEXT);  // answered with the first page's template
    press(PSBTN_NEXT);
    m_second.m_next = -1;
    press(PSBTN_NEXT);  // refused: stays
    m_second.m_next = 0;
    press(PSBTN_NEXT);
    finishShown = m_sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible() != FALSE;
    nextShown = m_sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible() != FALSE;
    press(PSBTN_BACK);
    press(PSBTN_NEXT);
    // The keystroke goes straight to the sheet's dialog handling, so the test does not depend on
    // keyboard focus. On the last page Enter falls to Finish.
    MSG enter{m_sheet.m_hWnd, WM_KEYDOWN, VK_RETURN, 0};
    m_sheet.IsDialogMessage(&enter);  // Enter presses Finish
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_FALSE(backEnabledOnFirst);
  // Press by press: Next to 1; Next answered with the first page's template, so 0; Next to 1; Next
  // refused with -1, so still 1; Next to 2; Back to 1; Next to 2. The fifth press lands on the
  // last page, hence titles[4].
  EXPECT_EQ(path, (std::vector<int>{1, 0, 1, 1, 2, 1, 2}));
  EXPECT_TRUE(finishShown);
  EXPECT_FALSE(nextShown);
  EXPECT_EQ(titles[0], CString(L"Count")) << "a wizard's title is its page's caption";
  EXPECT_EQ(titles[4], CString(L"Last"));
  EXPECT_FALSE(m_third.IsWindow());
}

TEST_F(PropertySheet, ScreenshotOfASheetWithTabs) {
  std::string shot;
  mfctest::RunModal(m_sheet, [&] {
    m_first.SetDlgItemText(IDC_PAGE_FIELD, L"3");
    // Taken inside the callback, because the sheet's windows are gone once DoModal returns.
    shot = mfctest::Screenshot("property_sheet.png");
    mfctest::Click(m_sheet, IDCANCEL);
  });
  EXPECT_FALSE(shot.empty());
}

}  // namespace
