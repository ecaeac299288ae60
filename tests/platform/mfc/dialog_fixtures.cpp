// The order form's template and class, and the scripted modal run.
#include "tests/platform/mfc/dialog_fixtures.h"

#include <wx/app.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"

namespace mfctest {

// Builds the order form in memory and gives the tests a way to run it. The template is registered
// under IDD_ORDER, COrderDlg loads it by that id, and its data exchange carries the members to the
// controls and back. Registration has to come before a dialog is created or run.
void RegisterOrderTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate order;
  order.caption = L"Order";
  order.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  order.cx = 200;
  order.cy = 100;
  order.fontFace = L"MS Sans Serif";
  // The order here is the tab order. WS_GROUP marks where a group begins: Portrait opens the radio
  // group and the paper list ends it, so DDX_Radio numbers the three buttons 0 to 2.
  order.items = {
      {kStaticClass, -1, L"&Name:", kChild, 7, 9, 30, 8},
      {kEditClass, IDC_NAME, L"", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 40, 7, 100, 12},
      {kStaticClass, -1, L"&Copies:", kChild, 7, 25, 30, 8},
      {kEditClass, IDC_COPIES, L"", kChild | WS_TABSTOP | WS_BORDER, 40, 23, 40, 12},
      {kButtonClass, IDC_COLLATE, L"C&ollate", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 40, 60, 10},
      {kButtonClass, IDC_PORTRAIT, L"&Portrait", kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 90, 40, 50, 10},
      {kButtonClass, IDC_LANDSCAPE, L"&Landscape", kChild | BS_AUTORADIOBUTTON, 90, 52, 50, 10},
      {kButtonClass, IDC_BOTH, L"&Both", kChild | BS_AUTORADIOBUTTON, 90, 64, 50, 10},
      {kComboBoxClass, IDC_PAPER, L"", kChild | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 7, 56, 70, 60},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 7, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP, 143, 24, 50, 14},
  };
  RegisterDialogResource(IDD_ORDER, order);
}

const CMessageMap* COrderDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(), {msgmap::Destroy(&COrderDlg::OnDestroyMessage)}};
  return &map;
}

BOOL COrderDlg::OnInitDialog() {
  m_events.push_back("init");
  // The papers go in before the base call, which loads the members into the controls; with an
  // empty list DDX_CBString would have no entry to select.
  for (const wchar_t* paper : {L"A4", L"Letter", L"Legal"}) {
    SendDlgItemMessage(IDC_PAPER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper));
  }
  return CDialog::OnInitDialog();
}

void COrderDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_NAME, m_name);
  // Each check follows the exchange of its own field, because a refusal returns the focus to the
  // field exchanged last.
  DDV_MaxChars(dx, m_name, 20);
  DDX_Text(dx, IDC_COPIES, m_copies);
  DDV_MinMaxInt(dx, m_copies, 1, 99);
  DDX_Check(dx, IDC_COLLATE, m_collate);
  DDX_Radio(dx, IDC_PORTRAIT, m_orientation);
  DDX_CBString(dx, IDC_PAPER, m_paper);
  DDV_MaxChars(dx, m_paper, 5);
}

// Queued on the event loop, so the script waits until DoModal, called afterwards, starts handling
// events.
void WhenModal(std::function<void()> script) { wxTheApp->CallAfter(std::move(script)); }

void Click(CWnd& dialog, int id) { dialog.SendDlgItemMessage(id, BM_CLICK); }

}  // namespace mfctest
