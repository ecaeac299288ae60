// Modal dialogs and sheets in a run without a user: answered with their default button at once, never
// waiting, and logged on standard error; a pop-up's own wait is never entered.
#include <gtest/gtest.h>

#include <memory>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "platform/mfc/property_page.h"
#include "platform/mfc/property_sheet.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using mfctest::COrderDlg;

inline constexpr UINT IDD_PLAIN = 4120, IDD_RETRY = 4121, IDD_PAGE = 4122;
inline constexpr int IDC_RETRY = 1201;

// A note with one button row: no default button at all, or a default that ends nothing.
void RegisterButtonTemplates() {
  constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  DialogTemplate plain;
  plain.caption = L"Note";
  plain.style = WS_POPUP | WS_CAPTION;
  plain.cx = 120;
  plain.cy = 40;
  // Neither button has BS_DEFPUSHBUTTON, which is what makes this the template without a default
  // button.
  plain.items = {{kButtonClass, IDOK, L"OK", kButton, 10, 20, 40, 14},
                 {kButtonClass, IDCANCEL, L"Cancel", kButton, 60, 20, 40, 14}};
  RegisterDialogResource(IDD_PLAIN, plain);
  // The copy keeps style, size and the Cancel button; only the caption and the first button
  // differ. The caption matters because the tests look for it at the start of the log line.
  DialogTemplate retry = plain;
  retry.caption = L"Retry";
  // The default style sits on IDC_RETRY, which is neither IDOK nor IDCANCEL, so pressing it is not
  // one of the standard ways to end a dialog.
  retry.items[0] = {kButtonClass, IDC_RETRY, L"Retry", kButton | BS_DEFPUSHBUTTON, 10, 20, 40, 14};
  RegisterDialogResource(IDD_RETRY, retry);
  DialogTemplate page;
  page.caption = L"Page";
  page.style = WS_CHILD | WS_CAPTION;
  page.cx = 100;
  page.cy = 40;
  RegisterDialogResource(IDD_PAGE, page);
}

// Registers the templates and switches the application object to unattended before each test.
// Without a display the skip leaves SetUp before any of that happens.
class Unattended : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    mfctest::RegisterOrderTemplate();
    RegisterButtonTemplates();
    m_app.EnableUnattended();
  }
  // Runs callbacks still queued by the test and lets closed windows finish going, so neither
  // reaches into the next test.
  void TearDown() override { mfctest::Pump(20); }

  // Runs the modal window; should it wait after all, a posted end releases it with 99 so the test fails
  // instead of hanging.
  template <class Modal>
  INT_PTR RunWithoutWaiting(Modal& modal) {
    // The flag is shared because the posted callback can run after this function has returned. By
    // then the modal object may be gone, so the callback reads the flag first and touches the
    // reference only while it is still true.
    auto running = std::make_shared<bool>(true);
    // It has to be posted before DoModal: once a wait has begun, nothing after that call would run
    // to release it.
    wxTheApp->CallAfter([running, &modal] {
      if (*running) modal.EndDialog(99);
    });
    const INT_PTR result = modal.DoModal();
    *running = false;
    return result;
  }

  CWinApp m_app{L"Unattended test"};
};

TEST_F(Unattended, ADialogEndsWithWhatItsDefaultButtonDoesAndSaysSo) {
  struct Case {
    const char* name;
    UINT templateId;
    int copies;
    INT_PTR result;
    const char* log;
  };
  // The order dialog takes 1 to 99 copies, so 3 passes and ends with IDOK (1), while 0 is refused
  // and ends with IDCANCEL (2). The number in each log text is that same result.
  const Case cases[] = {
      {"OK reads the fields", mfctest::IDD_ORDER, 3, IDOK, "Order: dialog answered 1 without a user"},
      // The refusal's message box answers by itself; the dialog cannot stay open, so it is cancelled.
      {"refused entry", mfctest::IDD_ORDER, 0, IDCANCEL, "Order: dialog answered 2 without a user"},
      {"no default button", IDD_PLAIN, 1, IDCANCEL, "Note: dialog answered 2 without a user"},
      {"default that ends nothing", IDD_RETRY, 1, IDCANCEL, "Retry: dialog answered 2 without a user"},
  };
  for (const Case& c : cases) {
    COrderDlg dialog;
    dialog.m_nIDTemplate = c.templateId;
    dialog.m_name = L"Smith";
    dialog.m_copies = c.copies;
    // Captured anew for each case and collected before the checks, so a log line from one case
    // cannot satisfy the next.
    testing::internal::CaptureStderr();
    const INT_PTR result = RunWithoutWaiting(dialog);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_NE(log.find(c.log), std::string::npos) << c.name << ": " << log;
    EXPECT_FALSE(dialog.IsWindow()) << c.name;
    EXPECT_EQ(dialog.m_events.back(), "destroy") << c.name;
  }
  // Destroyed top-level windows may leave the toolkit's list only when its events run, so the pump
  // comes before the check that the list is empty.
  mfctest::Pump(20);
  EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(Unattended, TheRefusalItselfIsLoggedAsAMessageBox) {
  COrderDlg dialog;
  // 120 lies above the upper limit of 99, so the entry is refused. The 1 in the expected text is
  // the message box's own answer, IDOK, not the dialog's result.
  dialog.m_copies = 120;
  testing::internal::CaptureStderr();
  RunWithoutWaiting(dialog);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("message box answered 1: Enter a whole number from 1 to 99."), std::string::npos) << log;
}

TEST_F(Unattended, APopupsOwnWaitIsNotEnteredAndThePopupGoesAtOnce) {
  wxFrame* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  CWnd popup;
  ASSERT_TRUE(popup.Create(nullptr, L"", WS_POPUP | WS_BORDER | WS_VISIBLE, CRect(0, 0, 80, 80),
                           CWnd::FromHandle(HandleOf(owner)), 0));
  auto running = std::make_shared<bool>(true);
  wxTheApp->CallAfter([running, &popup] {
    if (*running) popup.EndModalLoop(99);
  });
  // Had the wait been entered, the callback above would have ended it with 99; -1 shows that it
  // was not.
  EXPECT_EQ(popup.RunModalLoop(), -1);
  *running = false;
  EXPECT_FALSE(popup.IsWindow());
  owner->Destroy();
}

TEST_F(Unattended, ASheetTakesOkAndItsPagesAreDestroyedFirst) {
  // Declared before the sheet, so it is destroyed after it and the sheet never holds a pointer to
  // a dead page.
  CPropertyPage page(IDD_PAGE);
  CPropertySheet sheet(L"Settings");
  sheet.AddPage(&page);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWithoutWaiting(sheet), IDOK);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Settings: dialog answered 1 without a user"), std::string::npos);
  EXPECT_FALSE(page.IsWindow());
}

}  // namespace
