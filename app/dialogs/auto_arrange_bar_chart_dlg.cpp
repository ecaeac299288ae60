// The Auto Arrange Events dialog: the stored mode shown as an arrangement and its option, the options
// of the other arrangement out of reach, and the mode read back on OK.
#include "app/dialogs/auto_arrange_bar_chart_dlg.h"

#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"

// Turns a stored mode number from 1 to 4 into check marks for an arrangement and one of its two
// options, and turns the marks back into a number on OK. Opening the dialog and clicking in it
// both go through SelectStaircase and SelectCompact, which keep a single arrangement checked and
// disable the other one's options. A click on an option runs the selector directly, while a click
// on an arrangement button first goes through a handler that looks at its check state. The
// show-every-time box takes a separate way, through DoDataExchange.
const CMessageMap* CAutoArrangeBarChartDlg::GetThisMessageMap() {
  using Self = CAutoArrangeBarChartDlg;
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_ARRANGE_STAIRCASE, &Self::OnStaircase),
                                   msgmap::Command(IDC_ARRANGE_COMPACT, &Self::OnCompact),
                                   msgmap::Command(IDC_ARRANGE_STAIRCASE_ALL, &Self::SelectStaircase),
                                   msgmap::Command(IDC_ARRANGE_STAIRCASE_BY_CATEGORY, &Self::SelectStaircase),
                                   msgmap::Command(IDC_ARRANGE_COMPACT_ALL, &Self::SelectCompact),
                                   msgmap::Command(IDC_ARRANGE_COMPACT_BY_CATEGORY, &Self::SelectCompact),
                               }};
  return &map;
}

CAutoArrangeBarChartDlg::CAutoArrangeBarChartDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Binds the button members and transfers the show-every-time box in both directions. The
// arrangement is not exchanged here: OnInitDialog and OnOK translate it by hand.
void CAutoArrangeBarChartDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_ARRANGE_STAIRCASE, m_Staircase);
  DDX_Control(dx, IDC_ARRANGE_STAIRCASE_ALL, m_StaircaseAllEvents);
  DDX_Control(dx, IDC_ARRANGE_STAIRCASE_BY_CATEGORY, m_StaircaseByCategory);
  DDX_Control(dx, IDC_ARRANGE_COMPACT, m_Compact);
  DDX_Control(dx, IDC_ARRANGE_COMPACT_ALL, m_CompactAllEvents);
  DDX_Control(dx, IDC_ARRANGE_COMPACT_BY_CATEGORY, m_CompactByCategory);
  DDX_Check(dx, IDC_ARRANGE_SHOW_EVERY_TIME, m_bShowEveryTime);
}

// The options' own check marks stay as they are, so returning to this arrangement brings back the
// option chosen earlier.
void CAutoArrangeBarChartDlg::SelectStaircase() {
  m_StaircaseAllEvents.EnableWindow(TRUE);
  m_StaircaseByCategory.EnableWindow(TRUE);
  CheckDlgButton(IDC_ARRANGE_STAIRCASE, BST_CHECKED);
  CheckDlgButton(IDC_ARRANGE_COMPACT, BST_UNCHECKED);
  m_CompactAllEvents.EnableWindow(FALSE);
  m_CompactByCategory.EnableWindow(FALSE);
}

void CAutoArrangeBarChartDlg::SelectCompact() {
  m_CompactAllEvents.EnableWindow(TRUE);
  m_CompactByCategory.EnableWindow(TRUE);
  CheckDlgButton(IDC_ARRANGE_COMPACT, BST_CHECKED);
  CheckDlgButton(IDC_ARRANGE_STAIRCASE, BST_UNCHECKED);
  m_StaircaseAllEvents.EnableWindow(FALSE);
  m_StaircaseByCategory.EnableWindow(FALSE);
}

BOOL CAutoArrangeBarChartDlg::OnInitDialog() {
  // Must come first: it runs DoDataExchange, and the selectors call EnableWindow on the members
  // bound there.
  CDialog::OnInitDialog();
  // Starting state for modes 1 and 2, overturned below for 3 and 4. A mode outside 1 to 4 stays
  // here with no option checked by the switch.
  SelectStaircase();
  switch (m_nArrangeMode) {
    case 1: CheckDlgButton(IDC_ARRANGE_STAIRCASE_ALL, BST_CHECKED); break;
    case 2: CheckDlgButton(IDC_ARRANGE_STAIRCASE_BY_CATEGORY, BST_CHECKED); break;
    case 3:
      SelectCompact();
      CheckDlgButton(IDC_ARRANGE_COMPACT_ALL, BST_CHECKED);
      break;
    case 4:
      SelectCompact();
      CheckDlgButton(IDC_ARRANGE_COMPACT_BY_CATEGORY, BST_CHECKED);
      break;
    default: break;
  }
  return TRUE;
}

// A click that leaves the button unchecked changes nothing.
void CAutoArrangeBarChartDlg::OnStaircase() {
  if (IsDlgButtonChecked(IDC_ARRANGE_STAIRCASE) == BST_CHECKED) SelectStaircase();
}

void CAutoArrangeBarChartDlg::OnCompact() {
  if (IsDlgButtonChecked(IDC_ARRANGE_COMPACT) == BST_CHECKED) SelectCompact();
}

void CAutoArrangeBarChartDlg::OnOK() {
  auto checked = [this](UINT id) { return IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED; };
  // An option counts only under its checked arrangement. Opened with mode 1 and switched to
  // compact by category, the staircase option is still marked, but its arrangement is not, so the
  // result is 4.
  if (checked(IDC_ARRANGE_STAIRCASE)) {
    if (checked(IDC_ARRANGE_STAIRCASE_ALL)) m_nArrangeMode = 1;
    else if (checked(IDC_ARRANGE_STAIRCASE_BY_CATEGORY)) m_nArrangeMode = 2;
  }
  if (checked(IDC_ARRANGE_COMPACT)) {
    if (checked(IDC_ARRANGE_COMPACT_ALL)) m_nArrangeMode = 3;
    else if (checked(IDC_ARRANGE_COMPACT_BY_CATEGORY)) m_nArrangeMode = 4;
  }
  // The base class reads the show-every-time box through DoDataExchange and closes the dialog, so
  // the mode is settled before it.
  CDialog::OnOK();
}
