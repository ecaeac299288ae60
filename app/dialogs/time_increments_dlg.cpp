// The "Time Increments" page's controls and its exchange with the bundle.
#include "app/dialogs/time_increments_dlg.h"

#include <iterator>

#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"

namespace {
// In the order of the bundle's increment numbers 0, 1 and 2.
constexpr const wchar_t* kIncrementNames[] = {L"Months", L"Days", L"Years"};
}  // namespace

// Moves one setting and one number between the bundle and the page's controls. OnInitDialog copies
// them from the bundle to the screen; after that the message map takes each radio click through
// ChooseAutomatic and each new list choice through OnIncrementChosen, and both store into the
// bundle at once, so nothing is left to save when the page closes. With no bundle the page still
// works on screen but stores nothing.
const CMessageMap* CTimeIncrementsDlg::GetThisMessageMap() {
  static const CMessageMap map{CPropPageBundle::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_INCREMENTS_AUTOMATIC, &CTimeIncrementsDlg::OnAutomatic),
                                   msgmap::Command(IDC_INCREMENTS_MANUAL, &CTimeIncrementsDlg::OnManual),
                                   msgmap::Control(CBN_SELCHANGE, IDC_INCREMENTS_LIST,
                                                   &CTimeIncrementsDlg::OnIncrementChosen),
                               }};
  return &map;
}

CTimeIncrementsDlg::CTimeIncrementsDlg() : CPropPageBundle(IDD_TIME_INCREMENTS, 0) {}

void CTimeIncrementsDlg::DoDataExchange(CDataExchange* dx) {
  CPropPageBundle::DoDataExchange(dx);
  // Ties m_Increments to the list's window, which the EnableWindow and SendMessage calls on it
  // depend on.
  DDX_Control(dx, IDC_INCREMENTS_LIST, m_Increments);
}

BOOL CTimeIncrementsDlg::OnInitDialog() {
  CPropPageBundle::OnInitDialog();
  if (!m_pBundle) return TRUE;
  if (m_pBundle->m_bAutoTimeIncrement) {
    // The list stays disabled, as the template makes it.
    CheckDlgButton(IDC_INCREMENTS_AUTOMATIC, BST_CHECKED);
  } else {
    CheckDlgButton(IDC_INCREMENTS_MANUAL, BST_CHECKED);
    m_Increments.EnableWindow(TRUE);
  }
  if (m_Increments.SendMessage(CB_GETCOUNT) == 0) {
    // CB_INSERTSTRING puts a name at the given index without sorting, so the index stays equal to
    // the bundle's increment number.
    for (int i = 0; i < static_cast<int>(std::size(kIncrementNames)); ++i)
      m_Increments.SendMessage(CB_INSERTSTRING, i, reinterpret_cast<LPARAM>(kIncrementNames[i]));
  }
  // The stored number serves directly as the index: 2 selects Years.
  m_Increments.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_pBundle->m_nTimeIncrement));
  return TRUE;
}

void CTimeIncrementsDlg::ChooseAutomatic(bool automatic) {
  // Both radios are set on each call, so one is checked and the other cleared whatever they showed
  // before.
  CheckDlgButton(IDC_INCREMENTS_AUTOMATIC, automatic ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_INCREMENTS_MANUAL, automatic ? BST_UNCHECKED : BST_CHECKED);
  m_Increments.EnableWindow(!automatic);
  if (m_pBundle) m_pBundle->m_bAutoTimeIncrement = automatic ? 1 : 0;
}

void CTimeIncrementsDlg::OnIncrementChosen() {
  if (m_pBundle) m_pBundle->m_nTimeIncrement = static_cast<int32_t>(m_Increments.SendMessage(CB_GETCURSEL));
}
