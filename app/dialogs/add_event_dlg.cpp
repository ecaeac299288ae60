// The Insert Event dialog: the fields filled from the caller's texts, the dialog collapsed to the dates,
// the name and the buttons until "Advanced >>", the date pair checked when the user leaves a date or
// presses OK, and the spelling check started in the text fields. Also the category name prompt.
#include "app/dialogs/add_event_dlg.h"

#include "app/resources/resource_ids.h"
#include "core/devices/date_entry_checks.h"
#include "core/styles/category_list.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/spelling/ssce.h"
#include "platform/ui/message_box.h"

namespace {

constexpr SSCE_S16 kSpellingColor = 41, kSpellingInterval = 255;

// The date field's calendar pop-up, or a control inside it.
bool IsInMonthPicker(CWnd* window) {
  // The walk begins with the window itself, so the pop-up counts as well as its controls, and a
  // null window gives false.
  for (CWnd* w = window; w; w = w->GetParent())
    if (w->IsKindOf(RUNTIME_CLASS(CMonthPicker))) return true;
  return false;
}

// The missing text is shown when the field has no window, in which case there is nothing to attach
// the checker to.
void StartBackgroundSpelling(CWnd& field, const wchar_t* missing) {
  if (!field.m_hWnd) {
    AfxMessageBox(missing);
    return;
  }
  SSCE_CheckCtrlBackground(field.m_hWnd, kSpellingColor, kSpellingInterval);
}

}  // namespace

const CMessageMap* cAddEventDlg::GetThisMessageMap() {
  using T = cAddEventDlg;
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDC_EVENT_ADVANCED, &T::OnAdvanced),
                                msgmap::Control(EN_KILLFOCUS, IDC_EVENT_END, &T::OnKillfocusEndDate),
                                msgmap::Control(EN_KILLFOCUS, IDC_EVENT_START, &T::OnKillfocusStartDate),
                                msgmap::Control(EN_SETFOCUS, IDC_EVENT_NOTES, &T::OnSetfocusNotes),
                                msgmap::Control(EN_SETFOCUS, IDC_EVENT_NAME, &T::OnSetfocusEventDesc),
                                msgmap::Message(WM_ACTIVATEAPP, &T::OnActivateApp)}};
  return &map;
}

cAddEventDlg::cAddEventDlg(CCategoryList* categories, CWnd* parent)
    : CDialog(IDD_ADD_EVENT, parent), m_pCategories(categories) {}

void cAddEventDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_EVENT_END, m_EndDate);
  DDX_Control(dx, IDC_EVENT_START, m_StartDate);
  DDX_Control(dx, IDC_EVENT_NAME, m_EventName);
  DDX_Control(dx, IDC_EVENT_NOTES, m_Notes);
  DDX_Control(dx, IDC_EVENT_ADVANCED, m_Advanced);
  DDX_Control(dx, IDC_EVENT_CATEGORY, m_Category);
}

// Fills the fields first, then measures and collapses the dialog, then sets the dates. It returns
// FALSE because it has placed the focus itself; TRUE would let the system move it to the first
// control.
BOOL cAddEventDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_EventName.SetWindowText(m_strName);
  m_Notes.SetWindowText(m_strNotes);
  if (m_pCategories) {
    int selected = CB_ERR;
    for (int32_t i = 0; i < m_pCategories->Length(); ++i) {
      const int index = m_Category.AddString((*m_pCategories)[i].m_szDescription.c_str());
      // The comparison is exact, case included. If two categories share the description, the later
      // one is selected; if none matches, the box stays without a selection.
      if (CString((*m_pCategories)[i].m_szDescription.c_str()) == m_strCategory) selected = index;
    }
    if (selected != CB_ERR) m_Category.SetCurSel(selected);
  }
  UpdateData(FALSE);
  if (!m_bAddMode) {
    SetWindowText(LoadStringResource(IDS_EDIT_EVENT));
    SetDlgItemText(IDOK, L"Change");
  }
  m_StartDate.SetFocus();
  // Must come before Layout, which shrinks the window: this is the only record of the full height
  // for expanding it later.
  GetWindowRect(&m_rcFullWindow);
  m_bExpanded = 0;
  Layout();
  // The caller's dates count as the last valid pair without being checked, so Cancel in the first
  // error box brings them back.
  m_strLastValidStart = m_strStart;
  m_strLastValidEnd = m_strEnd;
  m_StartDate.Init();
  m_EndDate.Init();
  m_StartDate.SetWindowText(m_strStart);
  m_EndDate.SetWindowText(m_strEnd);
  m_Advanced.ShowWindow(SW_SHOW);
  return FALSE;
}

// Works in screen coordinates from where the window is now, so it holds after the user has moved
// the dialog. Collapsed, with the window's top at 100, the button's bottom at 300 and the notes'
// top at 340, the bottom becomes 320 and the height 220. Expanded, a full height of 420 puts the
// bottom at 520.
void cAddEventDlg::Layout() {
  CRect window, notes, advanced;
  GetWindowRect(&window);
  m_Notes.GetWindowRect(&notes);
  m_Advanced.GetWindowRect(&advanced);
  int bottom = 0;
  if (!m_bExpanded) {
    bottom = (advanced.bottom + notes.top) / 2;
    m_Advanced.SetWindowText(L"Advanced >>");
  } else {
    bottom = window.top + m_rcFullWindow.Height();
    // Once expanded, the dialog stays so: the button that would collapse it is disabled.
    m_Advanced.EnableWindow(FALSE);
  }
  MoveWindow(window.left, window.top, window.Width(), bottom - window.top, TRUE);
}

void cAddEventDlg::OnAdvanced() {
  m_bExpanded = !m_bExpanded;
  Layout();
  // Takes the focus off the button, which Layout has just disabled and which could no longer
  // handle the keyboard.
  if (m_bExpanded) m_Notes.SetFocus();
}

// Some moves of the focus call for no check: to the other date, as the pair is still being
// entered; to this dialog's Cancel button, which must work with a wrong date; and into the
// calendar pop-up, which is part of entering a date. With no focus window at all the check does
// run.
void cAddEventDlg::CheckDatesOnLeaving(CDateEdit& lost, CDateEdit& other) {
  UpdateData(TRUE);
  // When the user switches to another program the date loses the focus too, and an error box would
  // get in the way. OnActivateApp keeps this flag.
  if (!m_bAppActive) return;
  CWnd* focus = GetFocus();
  if (focus && (focus == &other || (focus->GetParent() == this && focus->GetDlgCtrlID() == IDCANCEL) ||
                IsInMonthPicker(focus)))
    return;
  CheckDatePair(lost);
}

// The two dates are judged and remembered as a pair: if the start was changed and then a wrong end
// entered, Cancel restores both, not just the end. On a failure m_strStart and m_strEnd keep the
// rejected texts, while only the fields are set back; the next check reads them again.
bool cAddEventDlg::CheckDatePair(CWnd& focusOnOk) {
  m_strStart = m_StartDate.GetWindowTextString();
  m_strEnd = m_EndDate.GetWindowTextString();
  const int32_t code = ValidateDates(m_strStart.GetString(), m_strEnd.GetString(), false);
  if (code == 0) {
    m_strLastValidStart = m_strStart;
    m_strLastValidEnd = m_strEnd;
    return true;
  }
  // Every answer other than Cancel leaves the rejected texts in the fields for correction.
  if (ShowDateErrorDialog(static_cast<DATE_ERRORS>(code)) == IDCANCEL) {
    m_StartDate.SetWindowText(m_strLastValidStart);
    m_EndDate.SetWindowText(m_strLastValidEnd);
    m_StartDate.SetFocus();
  } else {
    focusOnOk.SetFocus();
  }
  return false;
}

// The members are filled before the check, so after a refusal they already hold the new texts
// although the dialog stays open; the caller should use them only after IDOK.
void cAddEventDlg::OnOK() {
  UpdateData(TRUE);
  m_strCategory = m_Category.GetWindowTextString();
  m_strName = m_EventName.GetWindowTextString();
  m_strNotes = m_Notes.GetWindowTextString();
  // A date confirmed with Enter never lost the focus: the pair is read and checked once more here.
  if (!CheckDatePair(m_StartDate)) return;
  EndDialog(IDOK);
}

// Runs each time the field gets the focus, as OnSetfocusNotes does for the notes.
void cAddEventDlg::OnSetfocusEventDesc() {
  StartBackgroundSpelling(m_EventName, L"cAddEventDlg::OnSetfocusEventDesc richEditCtrl = NULL");
}

void cAddEventDlg::OnSetfocusNotes() {
  StartBackgroundSpelling(m_Notes, L"cAddEventDlg::OnSetfocusNotes richEditCtrl = NULL");
}

LRESULT cAddEventDlg::OnActivateApp(WPARAM active, LPARAM) {
  m_bAppActive = active ? 1 : 0;
  return 0;
}

CCategoryNewRename::CCategoryNewRename(CWnd* parent) : CDialog(IDD_CATEGORY_NAME, parent) {}

void CCategoryNewRename::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_CATEGORY_NAME, m_strName);
}

// The caption is the caller's, so the same prompt serves for a new name and for a changed one. The
// base call has already put m_strName into the field.
BOOL CCategoryNewRename::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  return TRUE;
}
