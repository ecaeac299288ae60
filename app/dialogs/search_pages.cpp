// The Search dialog's pages: which controls each shows and enables as the user types, and Tab kept
// among the page's own controls.
#include "app/dialogs/search_pages.h"

#include <utility>

#include "app/controls/page_controls.h"
#include "app/controls/tab_ctrl_ex.h"
#include "app/dialogs/search_dlg.h"
#include "app/resources/resource_ids.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"  // IDOK

namespace {

constexpr int kSearchBoxGap = 8;  // pixels between the field list, the text box and the page's edge

// The button that confirms the search: the dialog's, which holds the page.
void EnableSearchSelect(const CWnd& page, bool enable) {
  // Every page drives this one button, so the last call wins; without a parent or a button the
  // call does nothing.
  if (CWnd* dialog = page.GetParent())
    if (CWnd* select = dialog->GetDlgItem(IDOK)) select->EnableWindow(enable ? TRUE : FALSE);
}

// A null control counts as empty, which lets the Simple page ask before its text box exists.
// Spaces count as text.
bool HasText(const CWnd* control) { return control && !control->GetWindowTextString().IsEmpty(); }

}  // namespace

BOOL MoveSearchPageFocus(CWnd* page, const MSG* msg) {
  if ((msg->message != WM_KEYDOWN && msg->message != WM_KEYUP) || msg->wParam != VK_TAB) return FALSE;
  // Only the press moves the focus, so one keystroke moves it once. GetKeyState is negative while
  // the key is down, so Shift reverses the direction.
  if (msg->message == WM_KEYDOWN)
    if (CWnd* next = CTabCtrlEx::FindTabStopWindow(page, GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE)) next->SetFocus();
  // The key is consumed even when there is nowhere to move, and the release along with it.
  return TRUE;
}

// Simple page

const CMessageMap* CSearchSimpleDlg::GetThisMessageMap() {
  using Self = CSearchSimpleDlg;
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(),
                               {
                                   msgmap::Control(CBN_SELCHANGE, IDC_SEARCH_FIELD, &Self::ChooseField),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_TEXT, &Self::OnTextChange),
                                   msgmap::Destroy(&Self::OnDestroy),
                               }};
  return &map;
}

CSearchSimpleDlg::CSearchSimpleDlg() : CPropertyPageUx(IDD_SEARCH_SIMPLE, 0) {}

BOOL CSearchSimpleDlg::OnInitDialog() {
  CPropertyPageUx::OnInitDialog();
  m_Field.SubclassDlgItem(IDC_SEARCH_FIELD, this);
  // No field is chosen yet, so there is no text box and nothing to search for.
  EnableSearchSelect(*this, false);
  return TRUE;
}

BOOL CSearchSimpleDlg::PreTranslateMessage(MSG* msg) {
  return MoveSearchPageFocus(this, msg) || CPropertyPageUx::PreTranslateMessage(msg);
}

void CSearchSimpleDlg::ChooseField() {
  const int chosen = m_Field.GetCurSel();
  // Turns the list position back into a kind: if m_nKindIndex[kNotes] is 4, choosing position 4
  // sets m_nKind to kNotes. When no position matches, the earlier kind stays.
  for (int32_t kind = 0; kind < kKindCount; ++kind)
    if (m_nKindIndex[kind] == chosen) m_nKind = kind;
  // The box is made on the first choice only; later choices keep it together with the text already
  // typed.
  if (!m_pText) {
    const CRect list = PlaceInParent(*this, m_Field);
    CRect page;
    GetClientRect(&page);
    // The box fills the rest of the list's row: with the list ending at 120 and a page 300 wide,
    // it runs from 128 to 292.
    const CRect box(list.right + kSearchBoxGap, list.top, page.right - kSearchBoxGap, list.bottom);
    m_pText = std::make_unique<CEdit>();
    m_pText->Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, box, this,
                    IDC_SEARCH_TEXT);
  }
  m_nFocusId = IDC_SEARCH_TEXT;
  m_pText->SetFocus();
  // The box must exist by now, as the layout has to take it into account. Without a dialog set,
  // the page skips this step.
  if (m_pSearch) m_pSearch->LayOut();
  // A box kept from an earlier choice may already hold text, so the button is worked out afresh
  // rather than turned off.
  UpdateSelect();
}

void CSearchSimpleDlg::UpdateSelect() { EnableSearchSelect(*this, HasText(m_pText.get())); }

// Gives an empty string both for an empty box and before a field is chosen; TextBox() tells the
// two apart.
CString CSearchSimpleDlg::Text() const { return m_pText ? m_pText->GetWindowTextString() : CString(); }

void CSearchSimpleDlg::OnDestroy() {
  // The window goes before the object that wraps it. The reset then makes TextBox() null again, so
  // a later ChooseField would build a new box.
  if (m_pText) m_pText->DestroyWindow();
  m_pText.reset();
}

// The pages with dates

BOOL CSearchDatesPage::PreTranslateMessage(MSG* msg) {
  return MoveSearchPageFocus(this, msg) || CPropertyPageUx::PreTranslateMessage(msg);
}

void CSearchDatesPage::AttachDateControls() {
  // The list's id comes from the constructor because the two pages use different ones:
  // IDC_SEARCH_FIELD for Date, IDC_SEARCH_MODE for Advanced.
  m_Mode.SubclassDlgItem(static_cast<int>(m_nModeListId), this);
  for (auto [edit, id] : {std::pair{&m_FirstDate, IDC_SEARCH_FIRST_DATE}, std::pair{&m_SecondDate, IDC_SEARCH_SECOND_DATE}}) {
    edit->SubclassDlgItem(static_cast<int>(id), this);
    edit->Init();
  }
}

void CSearchDatesPage::FillModes(int32_t mode) {
  // Emptied first so that filling the list again does not double its entries.
  m_Mode.ResetContent();
  const wchar_t* names[] = {L"Happened on", L"Started on", L"Ended on"};
  for (int32_t i = 0; i < 3; ++i) m_nModeIndex[i] = m_Mode.AddString(names[i]);
  // Any value but 0 and 2 becomes 1, so 7 or -1 selects "Started on" and the index below stays
  // within the array.
  m_nDateMode = mode == 0 || mode == 2 ? mode : 1;
  m_Mode.SetCurSel(m_nModeIndex[m_nDateMode]);
  // SetCurSel sends no CBN_SELCHANGE, so the controls have to be matched to the mode here.
  ShowMode();
}

int32_t CSearchDatesPage::ChosenMode() const {
  const int chosen = m_Mode.GetCurSel();
  if (chosen == m_nModeIndex[0]) return 0;
  return chosen == m_nModeIndex[2] ? 2 : 1;
}

void CSearchDatesPage::ShowMode() {
  // Only mode 0 takes a range. Hiding the second pair leaves its text in place, which is why the
  // UpdateSelect methods check the mode before counting the second date.
  const int show = m_nDateMode == 0 ? SW_SHOW : SW_HIDE;
  for (int id : {IDC_SEARCH_SECOND_DATE, IDC_SEARCH_SECOND_TIME, IDC_SEARCH_END_LABEL})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show);
  SetDlgItemText(IDC_SEARCH_START_LABEL, m_nDateMode == 2 ? L"End" : L"Start");
}

CString CSearchDatesPage::ItemText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

// Date & Time page

const CMessageMap* CSearchDateDlg::GetThisMessageMap() {
  using Self = CSearchDateDlg;
  // The mode list shares its id with the Simple page's field list. They do not clash, since each
  // list notifies its own page.
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(),
                               {
                                   msgmap::Control(CBN_SELCHANGE, IDC_SEARCH_FIELD, &Self::OnModeChange),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_FIRST_DATE, &Self::OnFirstDateChange),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_SECOND_DATE, &Self::OnSecondDateChange),
                               }};
  return &map;
}

CSearchDateDlg::CSearchDateDlg() : CSearchDatesPage(IDD_SEARCH_DATE, IDC_SEARCH_FIELD) {}

BOOL CSearchDateDlg::OnInitDialog() {
  CPropertyPageUx::OnInitDialog();
  AttachDateControls();
  m_nDateMode = 0;
  for (int id : {IDC_SEARCH_FIRST_TIME, IDC_SEARCH_SECOND_TIME}) GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

void CSearchDateDlg::UpdateSelect() {
  // A second date left over from mode 0 does not count in the other modes; a time never counts by
  // itself.
  EnableSearchSelect(*this, HasText(&m_FirstDate) || (m_nDateMode == 0 && HasText(&m_SecondDate)));
}

void CSearchDateDlg::OnModeChange() {
  // The mode is stored first because both calls below read it. With only the second date filled,
  // going from mode 0 to 1 turns the button off.
  m_nDateMode = ChosenMode();
  ShowMode();
  UpdateSelect();
}

void CSearchDateDlg::FollowDate(const CDateEdit& date, int timeId) {
  // Any text counts as a date here; unlike the Advanced page, this one does not validate it while
  // the user types.
  const bool has = HasText(&date);
  CWnd* time = GetDlgItem(timeId);
  time->EnableWindow(has ? TRUE : FALSE);
  // Emptied so that no time outlives the date it belonged to.
  if (!has) time->SetWindowText(L"");
  EnableSearchSelect(*this, has);
}

void CSearchDateDlg::OnFirstDateChange() { FollowDate(m_FirstDate, IDC_SEARCH_FIRST_TIME); }
void CSearchDateDlg::OnSecondDateChange() { FollowDate(m_SecondDate, IDC_SEARCH_SECOND_TIME); }

// Advanced page

const CMessageMap* CSearchAdvancedDlg::GetThisMessageMap() {
  using Self = CSearchAdvancedDlg;
  // The date fields have handlers of their own because they also switch their time edits; the
  // other texts only affect the button. The time edits have no entry, so typing a time changes
  // nothing else.
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(),
                               {
                                   msgmap::Control(CBN_SELCHANGE, IDC_SEARCH_MODE, &Self::OnModeChange),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_FIRST_DATE, &Self::OnFirstDateChange),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_SECOND_DATE, &Self::OnSecondDateChange),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_ANYWHERE, &Self::UpdateSelect),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_NAME, &Self::UpdateSelect),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_NOTES, &Self::UpdateSelect),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_PLACE, &Self::UpdateSelect),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_SOURCES, &Self::UpdateSelect),
                                   msgmap::Control(EN_CHANGE, IDC_SEARCH_CATEGORY, &Self::UpdateSelect),
                                   msgmap::Command(IDC_SEARCH_CLEAR, &Self::OnClear),
                               }};
  return &map;
}

CSearchAdvancedDlg::CSearchAdvancedDlg() : CSearchDatesPage(IDD_SEARCH_ADVANCED, IDC_SEARCH_MODE) {}

BOOL CSearchAdvancedDlg::OnInitDialog() {
  CPropertyPageUx::OnInitDialog();
  AttachDateControls();
  for (int id : {IDC_SEARCH_FIRST_TIME, IDC_SEARCH_SECOND_TIME}) GetDlgItem(id)->EnableWindow(FALSE);
  m_nDateMode = 0;
  EnableSearchSelect(*this, false);
  // Comes after the controls are turned off: setting an edit's text can raise EN_CHANGE, and those
  // handlers then turn the button and the time edits on for stored texts.
  Exchange(false);
  return TRUE;
}

void CSearchAdvancedDlg::Exchange(bool read) {
  // One table serves both directions, so a field added here is both read and shown. OnClear keeps
  // its own list of the same members.
  const std::pair<int, CString*> texts[] = {
      {IDC_SEARCH_ANYWHERE, &m_strAnywhere}, {IDC_SEARCH_NAME, &m_strName},
      {IDC_SEARCH_NOTES, &m_strNotes},       {IDC_SEARCH_PLACE, &m_strPlace},
      {IDC_SEARCH_SOURCES, &m_strSources},   {IDC_SEARCH_CATEGORY, &m_strCategory},
      {IDC_SEARCH_FIRST_TIME, &m_strFirstTime}, {IDC_SEARCH_SECOND_TIME, &m_strSecondTime},
      {IDC_SEARCH_FIRST_DATE, &m_strFirstDate}, {IDC_SEARCH_SECOND_DATE, &m_strSecondDate}};
  for (const auto& [id, text] : texts) {
    if (read) *text = ItemText(id);
    else SetDlgItemText(id, *text);
  }
}

void CSearchAdvancedDlg::UpdateSelect() {
  // Follows the Date page's rule for dates, then lets any one of the six texts suffice.
  bool any = HasText(&m_FirstDate) || (m_nDateMode == 0 && HasText(&m_SecondDate));
  for (int id : {IDC_SEARCH_ANYWHERE, IDC_SEARCH_NAME, IDC_SEARCH_NOTES, IDC_SEARCH_PLACE, IDC_SEARCH_SOURCES,
                 IDC_SEARCH_CATEGORY})
    any = any || HasText(GetDlgItem(id));
  EnableSearchSelect(*this, any);
}

void CSearchAdvancedDlg::OnModeChange() {
  m_nDateMode = ChosenMode();
  ShowMode();
  UpdateSelect();
}

void CSearchAdvancedDlg::FollowDate(const CDateEdit& date, int timeId) {
  const CString text = date.GetWindowTextString();
  // Empty text is ruled out before validation, and the other arguments are blank so that this date
  // is judged alone.
  const bool valid = !text.IsEmpty() && ValidateDateTimeTexts(text, L"", L"", L"", false) == DATE_ERROR_NONE;
  GetDlgItem(timeId)->EnableWindow(valid ? TRUE : FALSE);
  // The button goes by the presence of text, not its validity: a half-typed date enables it while
  // the time edit stays off.
  UpdateSelect();
}

void CSearchAdvancedDlg::OnFirstDateChange() { FollowDate(m_FirstDate, IDC_SEARCH_FIRST_TIME); }
void CSearchAdvancedDlg::OnSecondDateChange() { FollowDate(m_SecondDate, IDC_SEARCH_SECOND_TIME); }

void CSearchAdvancedDlg::OnClear() {
  // The members are emptied first, then Exchange copies them to the controls. The date mode is
  // left as it was.
  for (CString* text : {&m_strAnywhere, &m_strName, &m_strNotes, &m_strPlace, &m_strSources, &m_strCategory,
                        &m_strFirstTime, &m_strSecondTime, &m_strFirstDate, &m_strSecondDate})
    text->Empty();
  Exchange(false);
  EnableSearchSelect(*this, false);
}
