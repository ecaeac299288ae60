// Child dialogs hosted inside a dialog as its pages: made in the host's initialisation, destroyed with
// it (their destroy handling still reading their fields) before DoModal returns; and the dialog-control
// service on real windows.
#include <gtest/gtest.h>

#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"
#include "platform/wxui/dialog_controls.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Runs an order dialog that carries two child dialogs and checks how they are taken down, then
// reaches a dialog's controls through the control service. The host makes its pages while it
// initialises. Each page copies its field into a member when its window is destroyed, so the text
// can be compared after DoModal has returned. The fixture registers both templates first, since
// the host and its pages look them up by id.
inline constexpr UINT IDD_CHILD = 4120;
inline constexpr int IDC_FIELD = 1201;

void RegisterChildTemplate() {
  DialogTemplate child;
  child.caption = L"Child";
  child.style = WS_CHILD | WS_CAPTION;
  child.x = 5;
  child.y = 70;
  child.cx = 90;
  child.cy = 24;
  child.items = {{kEditClass, IDC_FIELD, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 4, 4, 80, 12}};
  RegisterDialogResource(IDD_CHILD, child);
}

// A page that writes its field back when its window is destroyed, as the format pages do.
class CChildPage : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The starting text tells a handler that did not run from one that read an empty field, which is
  // what the second page expects.
  CString m_written = L"(never)";

 private:
  // Works only while the edit control still exists, so the page's handler has to run before its
  // children are gone.
  void OnDestroyMessage() { GetDlgItemText(IDC_FIELD, m_written); }
};

const CMessageMap* CChildPage::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(), {msgmap::Destroy(&CChildPage::OnDestroyMessage)}};
  return &map;
}

class CHostDlg : public mfctest::COrderDlg {
 public:
  BOOL OnInitDialog() override {
    // Create stands first in the condition, so the second page is made even if the first failed,
    // while one failure keeps the flag false.
    for (CChildPage& page : m_pages) m_bMade = page.Create(IDD_CHILD, this) && m_bMade;
    return COrderDlg::OnInitDialog();
  }
  // Held by value, so the page objects outlive their windows and last as long as the host.
  CChildPage m_pages[2];
  bool m_bMade = true;
};

class HostedDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    mfctest::RegisterOrderTemplate();
    RegisterChildTemplate();
  }
  void TearDown() override { mfctest::Pump(10); }
};

TEST_F(HostedDialog, ItsPagesAreDestroyedReadingTheirFieldsBeforeDoModalReturnsOnOkAndOnCancel) {
  for (int button : {IDOK, IDCANCEL}) {
    CHostDlg host;
    const INT_PTR result = mfctest::RunModal(host, [&] {
      host.m_pages[0].SetDlgItemText(IDC_FIELD, L"typed");
      EXPECT_EQ(host.m_pages[0].GetParent(), &host);
      mfctest::Click(host, button);
    });
    EXPECT_EQ(result, button);
    EXPECT_TRUE(host.m_bMade);
    EXPECT_EQ(host.m_pages[0].m_written, CString(L"typed"));
    EXPECT_EQ(host.m_pages[1].m_written, CString(L""));
    EXPECT_FALSE(host.m_pages[0].IsWindow());
    EXPECT_FALSE(host.m_pages[1].IsWindow());
  }
}

TEST_F(HostedDialog, TheDialogControlServiceReachesTheRealControls) {
  mfctest::COrderDlg dlg;
  dlg.m_name = L"Smith";
  wxui::WxDialogControls controls;
  ui::SetDialogControlService(&controls);
  mfctest::RunModal(dlg, [&] {
    // The limit of 3 characters cuts Smith to Smi.
    EXPECT_EQ(ui::GetDlgItemText(dlg.m_hWnd, mfctest::IDC_NAME, 3), L"Smi");
    EXPECT_EQ(ui::GetDlgItem(dlg.m_hWnd, 4711), nullptr);
    HWND copies = ui::GetDlgItem(dlg.m_hWnd, mfctest::IDC_COPIES);
    ASSERT_NE(copies, nullptr);
    ui::EnableWindow(copies, false);
    EXPECT_FALSE(CWnd::FromHandle(copies)->IsWindowEnabled());
    ui::SetFocus(ui::GetDlgItem(dlg.m_hWnd, mfctest::IDC_NAME));
    mfctest::Pump(20);
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(mfctest::IDC_NAME));
    dlg.EndDialog(IDCANCEL);
  });
  // The service is a local object, so its pointer is withdrawn before it goes out of scope.
  ui::SetDialogControlService(nullptr);
}

}  // namespace
