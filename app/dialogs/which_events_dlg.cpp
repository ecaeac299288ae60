// CWhichEventsDlg: its template, its radio pairs kept exclusive by hand, and its check box's exchange.
#include "app/dialogs/which_events_dlg.h"

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"

// Asks which events and which orientation a new chart gets, in a dialog whose template is built in
// code. RegisterWhichEventsTemplate files that template under the id the constructor passes to
// CDialog. OnInitDialog puts the caller's members on screen, and each radio click then goes
// through ChooseEvents or ChooseOrientation, which set the buttons and the member together. The
// check box alone travels through DoDataExchange.
const CMessageMap* CWhichEventsDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_ALL_EVENTS, &CWhichEventsDlg::OnAllEvents),
                                   msgmap::Command(IDC_SOME_EVENTS, &CWhichEventsDlg::OnSomeEvents),
                                   msgmap::Command(IDC_HORIZONTAL, &CWhichEventsDlg::OnHorizontal),
                                   msgmap::Command(IDC_VERTICAL, &CWhichEventsDlg::OnVertical),
                               }};
  return &map;
}

CWhichEventsDlg::CWhichEventsDlg(int pageKind, CWnd* parent) : CDialog(IDD, parent), m_nPageKind(pageKind) {}

BOOL CWhichEventsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Going through ChooseEvents also tidies the member: a value other than 1, such as 7, is stored
  // back as 0.
  ChooseEvents(m_nEventsChoice == 1 ? 1 : 0);
  SetDlgItemText(IDC_SOME_EVENTS, m_nPageKind == kEventEntryPage ? L"only checked events" : L"events in current chart");
  // Here any nonzero value counts as vertical, so 5 is stored back as 1.
  ChooseOrientation(m_nOrientation != 0 ? 1 : 0);
  // The pair is greyed after its choice is shown, so the user still sees the orientation and the
  // member keeps it.
  if (m_nOrientationAllowed == 0) {
    for (int id : {IDC_ORIENTATION_GROUP, IDC_HORIZONTAL, IDC_VERTICAL})
      if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
  }
  return TRUE;
}

void CWhichEventsDlg::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_SET_AS_DEFAULT, m_bSetAsDefault); }

void CWhichEventsDlg::ChooseEvents(int choice) {
  // CheckRadioButton clears every id from the first to the last given, here 1371 to 1372, so the
  // pair's ids must stay adjacent.
  CheckRadioButton(IDC_ALL_EVENTS, IDC_SOME_EVENTS, choice == 1 ? IDC_SOME_EVENTS : IDC_ALL_EVENTS);
  m_nEventsChoice = choice;
}

void CWhichEventsDlg::ChooseOrientation(int orientation) {
  // The range 1486 to 1487 leaves out the group box, whose id is 1485.
  CheckRadioButton(IDC_HORIZONTAL, IDC_VERTICAL, orientation == 1 ? IDC_VERTICAL : IDC_HORIZONTAL);
  m_nOrientation = orientation;
}

void RegisterWhichEventsTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  using Ids = CWhichEventsDlg;
  DialogTemplate dialog;
  dialog.caption = L"New Chart";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = 186;
  dialog.cy = 128;
  // BS_RADIOBUTTON does not move the check by itself, which is why the click handlers do it.
  // WS_GROUP starts each pair at its first button, so the arrow keys stay within the pair. The
  // text of the second events radio is replaced in OnInitDialog.
  dialog.items = {
      {kStaticClass, -1, L"When creating this chart, use", kChild | SS_LEFT, 7, 7, 172, 9},
      {kButtonClass, Ids::IDC_EVENTS_GROUP, L"Events:", kChild | BS_GROUPBOX, 7, 19, 172, 40},
      {kButtonClass, Ids::IDC_ALL_EVENTS, L"all events", kChild | WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, 15, 30, 156, 10},
      {kButtonClass, Ids::IDC_SOME_EVENTS, L"only those events that are visible", kChild | BS_RADIOBUTTON, 15, 43, 156, 10},
      {kButtonClass, Ids::IDC_ORIENTATION_GROUP, L"Chart Orientation:", kChild | BS_GROUPBOX, 7, 63, 172, 40},
      {kButtonClass, Ids::IDC_HORIZONTAL, L"Horizontal Chart", kChild | WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, 15, 74, 156, 10},
      {kButtonClass, Ids::IDC_VERTICAL, L"Vertical Chart", kChild | BS_RADIOBUTTON, 15, 87, 156, 10},
      {kButtonClass, Ids::IDC_SET_AS_DEFAULT, L"Set as Default", kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 7, 110, 90, 10},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 129, 107, 50, 14},
  };
  RegisterDialogResource(Ids::IDD, std::move(dialog));
}
