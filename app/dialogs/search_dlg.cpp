// The Search dialog: the three pages filled from the criteria, the page shown confirmed into its own
// criterion, and the dialog fitted to that page.
#include "app/dialogs/search_dlg.h"

#include <string>

#include "app/controls/page_controls.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_doc.h"
#include "core/devices/date_entry_checks.h"
#include "core/foundations/date_settings.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"  // IDOK

namespace {

using KcxTypes::EVENT_PROPERTY;

// The texts typed on the three pages pass through here on their way into a criterion, so blanks
// around a word do not become part of the search.
std::wstring Trimmed(const CString& text) {
  std::wstring trimmed(static_cast<const wchar_t*>(text));
  CCriterion::trimBlanks(trimmed);
  return trimmed;
}

CString EventText(const CCriterion& criterion, EVENT_PROPERTY property) {
  return CString(criterion.Properties().Get(property).c_str());
}

void SetEventText(CCriterion& criterion, EVENT_PROPERTY property, const CString& text) {
  criterion.Properties().Set(property, Trimmed(text));
}

CString FirstSource(const CCriterion& criterion) {
  std::wstring display;
  criterion.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, nullptr, 0);
  return CString(display.c_str());
}

// The first source's text replaced, its link kept.
void SetFirstSource(CCriterion& criterion, const CString& text) {
  // The display text and the link are written together, so the link is read first and handed back
  // unchanged.
  std::wstring link;
  criterion.GetTextAndLinkFor(KcxTypes::EP_SOURCES, nullptr, &link, 0);
  const std::wstring display = Trimmed(text);
  criterion.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, &link, 0);
}

// The criterion's dates from the page's two pairs, by the page's mode.
void SetDates(CCriterion& criterion, int32_t mode, const CString& firstDate, const CString& firstTime,
              const CString& secondDate, const CString& secondTime) {
  // Mode 0 takes the first pair as the start and the second as the end, mode 1 takes the first
  // pair as the start, and mode 2 takes the first pair as the end. Fields the mode does not use
  // keep their earlier texts.
  if (mode == 0 || mode == 1) {
    SetEventText(criterion, KcxTypes::EP_START_DATE, firstDate);
    SetEventText(criterion, KcxTypes::EP_START_TIME, firstTime);
  }
  if (mode == 0) {
    SetEventText(criterion, KcxTypes::EP_END_DATE, secondDate);
    SetEventText(criterion, KcxTypes::EP_END_TIME, secondTime);
  }
  if (mode == 2) {
    SetEventText(criterion, KcxTypes::EP_END_DATE, firstDate);
    SetEventText(criterion, KcxTypes::EP_END_TIME, firstTime);
  }
}

// The check of the two pairs as the mode reads them; true when they pass, else after the message.
bool DatesPass(int32_t mode, const CString& firstDate, const CString& firstTime, const CString& secondDate,
               const CString& secondTime) {
  const wchar_t* startDate = mode == 2 ? L"" : static_cast<const wchar_t*>(firstDate);
  // Mode 0 alone has a second date. Mode 2 puts the first date in the end's place, and mode 1
  // leaves the end blank.
  const wchar_t* endDate = mode == 0 ? static_cast<const wchar_t*>(secondDate)
                                     : (mode == 2 ? static_cast<const wchar_t*>(firstDate) : L"");
  const int32_t code = ValidateDateTimeTexts(startDate, firstTime, endDate, secondTime, false);
  if (code == DATE_ERROR_NONE) return true;
  ShowDateErrorDialog(static_cast<DATE_ERRORS>(code));
  return false;
}

CString WithCount(const wchar_t* format, int32_t count) {
  CString text;
  text.Format(format, count);
  return text;
}

}  // namespace

const CMessageMap* CSearchDlg::GetThisMessageMap() {
  using Self = CSearchDlg;
  // A click on the tab already shown sends NM_CLICK but no TCN_SELCHANGE. Handling both means that
  // such a click also lays out the page and returns the focus to its field.
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_SEARCH_MORE, &Self::OnMore),
                                   msgmap::Notify(TCN_SELCHANGE, IDC_SEARCH_TABS, &Self::OnTabClick),
                                   msgmap::Notify(NM_CLICK, IDC_SEARCH_TABS, &Self::OnTabClick),
                                   msgmap::Destroy(&Self::OnDestroy),
                               }};
  return &map;
}

CSearchDlg::CSearchDlg(CCategoryList* categories, CWnd* parent)
    : CDialog(IDD, parent), m_pCategories(categories), m_pParent(parent) {
  // The link back to the dialog is set here, before OnInitDialog creates the page's window.
  m_SimplePage.m_pSearch = this;
}

// The document can give the sources column a title of its own. Without a document the result is
// empty, and the callers fall back on the standard wording.
CString CSearchDlg::SourcesName() const {
  return m_pDocument ? m_pDocument->GetColumnTitle(KcxTypes::EP_SOURCES) : CString();
}

// The criterion must be set before the dialog runs, since it is used below without a test. The
// pages are created and filled first, then one is made active, and LayOut comes after that because
// it measures the active page.
BOOL CSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_More.SubclassDlgItem(IDC_SEARCH_MORE, this);
  CRect place(4, 4, 250, 190);
  // The rectangle is in dialog units, 246 wide and 186 high, and becomes pixels here. LayOut later
  // moves its bottom edge to suit the page.
  MapDialogRect(&place);
  m_Tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, IDC_SEARCH_TABS);
  const CString sources = SourcesName();

  m_SimplePage.Create(IDD_SEARCH_SIMPLE, this);
  m_SimplePage.SetDlgCtrlID(IDD_SEARCH_SIMPLE);
  // The tabs are added in the order simple, date, advanced, which must agree with the page
  // constants, as m_nNextPage is handed to SetActivePage below.
  m_Tabs.AddPage(&m_SimplePage);
  // The kind is the index into this array, so the order must match the kinds that ConfirmSimple
  // switches on.
  const wchar_t* fields[] = {L"Anywhere", L"Event Name", L"Notes", L"Place",
                             sources.IsEmpty() ? L"Sources" : static_cast<const wchar_t*>(sources), L"Category"};
  for (int32_t kind = 0; kind < CSearchSimpleDlg::kKindCount; ++kind)
    m_SimplePage.m_nKindIndex[kind] = m_SimplePage.m_Field.AddString(fields[kind]);
  m_SimplePage.m_Field.SetCurSel(m_SimplePage.m_nKindIndex[CSearchSimpleDlg::kAnywhere]);

  m_DatePage.Create(IDD_SEARCH_DATE, this);
  m_DatePage.SetDlgCtrlID(IDD_SEARCH_DATE);
  m_Tabs.AddPage(&m_DatePage);
  FillDatePage();

  m_AdvancedPage.Create(IDD_SEARCH_ADVANCED, this);
  m_AdvancedPage.SetDlgCtrlID(IDD_SEARCH_ADVANCED);
  m_Tabs.AddPage(&m_AdvancedPage);
  const CCriterion& criterion = *m_pCriterion;
  CSearchAdvancedDlg& advanced = m_AdvancedPage;
  advanced.m_strFirstDate = EventText(criterion, KcxTypes::EP_START_DATE);
  advanced.m_strSecondDate = EventText(criterion, KcxTypes::EP_END_DATE);
  advanced.m_strFirstTime = EventText(criterion, KcxTypes::EP_START_TIME);
  advanced.m_strSecondTime = EventText(criterion, KcxTypes::EP_END_TIME);
  advanced.m_strAnywhere = criterion.m_szAnyText.c_str();
  advanced.m_strName = EventText(criterion, KcxTypes::EP_NAME);
  advanced.m_strNotes = EventText(criterion, KcxTypes::EP_NOTES);
  advanced.m_strPlace = EventText(criterion, KcxTypes::EP_PLACE);
  advanced.m_strSources = FirstSource(criterion);
  advanced.m_strCategory = criterion.m_szCategoryText.c_str();
  // Copies the members into the controls, so they have to be set first; ConfirmAdvanced runs the
  // same exchange the other way.
  advanced.Exchange(false);
  if (!sources.IsEmpty()) advanced.SetDlgItemText(IDC_SEARCH_SOURCES_LABEL, sources);

  SetDlgItemText(IDC_SEARCH_ALL, WithCount(L"Search all (%d)", m_nEventCount));
  SetDlgItemText(IDC_SEARCH_SELECTED, WithCount(L"Search currently selected (%d)", m_nSelectedCount));
  SetDlgItemText(IDC_SEARCH_ADD, WithCount(L"Add to currently selected (%d)", m_nSelectedCount));
  advanced.FillModes(criterion.m_nDateMode);

  m_Tabs.SetActivePage(m_nNextPage);
  m_SimplePage.ChooseField();
  LayOut();
  if (m_pParent) {
    CRect parent, own;
    m_pParent->GetWindowRect(&parent);
    GetWindowRect(&own);
    // Centres the dialog across the parent and puts its top about a third of the way down. A
    // parent at 100 that is 1000 wide and a dialog 400 wide give a left edge of 400.
    const int left = parent.left + (parent.Width() - own.Width()) / 2;
    const int top = parent.top + parent.Height() * 33 / 100;
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  // LayOut has already put the focus in the page's field; TRUE would let the system move it to the
  // first control.
  return FALSE;
}

void CSearchDlg::FillDatePage() {
  // The page is filled through m_pCriterion, while ConfirmDate stores what was entered in
  // m_DateCriterion.
  const CCriterion& criterion = *m_pCriterion;
  CSearchDateDlg& date = m_DatePage;
  date.m_FirstDate.SetWindowText(EventText(criterion, KcxTypes::EP_START_DATE));
  date.m_SecondDate.SetWindowText(EventText(criterion, KcxTypes::EP_END_DATE));
  date.m_strFirstTime = EventText(criterion, KcxTypes::EP_START_TIME);
  date.m_strSecondTime = EventText(criterion, KcxTypes::EP_END_TIME);
  date.FillModes(criterion.m_nDateMode);
  // "Ended on" looks for one date, which the criterion keeps as its end.
  if (date.m_nDateMode == 2) {
    date.m_FirstDate.SetWindowText(criterion.GetEndDate().FormatDate(GetDLLDateFormat()));
    date.m_strFirstTime = date.m_strSecondTime;
  }
  // The times are written last because mode 2 has just put the end's time in the first field.
  date.SetDlgItemText(IDC_SEARCH_FIRST_TIME, date.m_strFirstTime);
  date.SetDlgItemText(IDC_SEARCH_SECOND_TIME, date.m_strSecondTime);
}

// When no page is active this answers with the simple page, so callers that need a window must
// test for one themselves, as LayOut does.
int32_t CSearchDlg::ShownPage() const {
  const CWnd* shown = m_Tabs.GetActivePage();
  if (shown == &m_DatePage) return kDatePage;
  return shown == &m_AdvancedPage ? kAdvancedPage : kSimplePage;
}

// Works from the top down: page, tab control, buttons, choices and at last the dialog's own
// height, each placed from the one before. It runs at the start, on a tab click and on More, and
// measures the windows where they stand, so running it again does not make them drift.
void CSearchDlg::LayOut() {
  const int32_t page = ShownPage();
  CWnd* pageWindow = m_Tabs.GetActivePage();
  if (!pageWindow) return;
  // The reference is the control the page is cut off under: the text box, the second time or the
  // Clear button. The field list stands in when that control is missing.
  CWnd* reference = page == kSimplePage ? static_cast<CWnd*>(m_SimplePage.TextBox())
                                        : pageWindow->GetDlgItem(page == kDatePage ? IDC_SEARCH_SECOND_TIME
                                                                                   : IDC_SEARCH_CLEAR);
  if (!reference) reference = &m_SimplePage.m_Field;
  CRect ref = PlaceInParent(*this, *reference);
  // The gaps follow the height of the reference, and so the font. A control 24 high gives u = 6;
  // if its bottom is at 200, the page ends at 206, the tabs at 218 and the buttons start at 236.
  const int u = ref.Height() / 4;
  CRect pageRect = PlaceInParent(*this, *pageWindow);
  pageRect.bottom = ref.bottom + u;
  pageWindow->MoveWindow(pageRect);
  CRect tabs = PlaceInParent(*this, m_Tabs);
  tabs.bottom = pageRect.bottom + 2 * u;
  m_Tabs.MoveWindow(tabs);

  const int buttonsTop = tabs.bottom + 3 * u;
  int bottom = buttonsTop;
  for (int id : {IDOK, IDCANCEL, static_cast<int>(IDC_SEARCH_MORE)}) {
    CWnd* button = GetDlgItem(id);
    CRect place = PlaceInParent(*this, *button);
    place.OffsetRect(0, buttonsTop - place.top);
    button->MoveWindow(place);
    // The last button in the list decides, which is the More button, even on pages that hide it.
    bottom = place.bottom;
  }
  const bool advanced = page == kAdvancedPage;
  // The extra choices belong to the advanced page and show once m_bFirstSearch is off, which the
  // More button switches.
  const bool options = advanced && !m_pCriterion->m_bFirstSearch;
  m_More.ShowWindow(advanced ? SW_SHOW : SW_HIDE);
  m_More.SetWindowText(options ? L"Less <<" : L"More >>");
  // The two groups of choices keep their places to one another, 2u below the buttons; the dialog ends
  // under the lowest, "Add to currently selected".
  const int shift = bottom + 2 * u - PlaceInParent(*this, *GetDlgItem(IDC_SEARCH_ALL)).top;
  for (int id : {IDC_SEARCH_ALL, IDC_SEARCH_SELECTED, IDC_SEARCH_ADD, IDC_SEARCH_MATCH, IDC_SEARCH_NO_MATCH}) {
    CWnd* radio = GetDlgItem(id);
    CRect place = PlaceInParent(*this, *radio);
    // One shift, measured before the first move, serves the whole group. With the buttons' bottom
    // at 260, u = 6 and the first choice at 300 it is -28. Hidden choices are moved too, so they
    // are in place when shown.
    place.OffsetRect(0, shift);
    radio->MoveWindow(place);
    radio->ShowWindow(options ? SW_SHOW : SW_HIDE);
    if (options && id == IDC_SEARCH_ADD) bottom = place.bottom;
  }
  if (options) {
    // The choice is found by adding the criterion's number to the first control's ID, so the IDs
    // must follow one another and the scope must lie between 0 and 2. ConfirmAdvanced reads the
    // buttons back by the same sum.
    CheckRadioButton(IDC_SEARCH_ALL, IDC_SEARCH_ADD, IDC_SEARCH_ALL + m_pCriterion->m_nScope);
    CheckRadioButton(IDC_SEARCH_MATCH, IDC_SEARCH_NO_MATCH, IDC_SEARCH_MATCH + m_pCriterion->m_nResultMode);
  }
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  // Window height less client height is the caption and frame, which are added to the height of
  // the contents. A window of 400 with a client area of 370, a bottom of 260 and u = 6 becomes 302
  // high.
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + bottom + 2 * u,
               SWP_NOMOVE | SWP_NOZORDER);

  switch (page) {
    case kSimplePage:
      if (CEdit* box = m_SimplePage.TextBox()) box->SetFocus();
      m_SimplePage.UpdateSelect();
      break;
    case kDatePage:
      m_DatePage.m_FirstDate.SetFocus();
      m_DatePage.UpdateSelect();
      break;
    default:
      m_AdvancedPage.GetDlgItem(IDC_SEARCH_ANYWHERE)->SetFocus();
      m_AdvancedPage.UpdateSelect();
  }
}

// Only the page that is shown is confirmed; what was typed on the others is not read. The date and
// advanced pages can refuse, and the dialog then stays open after the message.
void CSearchDlg::OnOK() {
  switch (ShownPage()) {
    case kSimplePage: ConfirmSimple(); break;
    case kDatePage:
      if (!ConfirmDate()) return;
      break;
    default:
      if (!ConfirmAdvanced()) return;
  }
  EndDialog(IDOK);
}

void CSearchDlg::ConfirmSimple() {
  const CString text = m_SimplePage.Text();
  switch (m_SimplePage.m_nKind) {
    case CSearchSimpleDlg::kAnywhere: m_SimpleCriterion.m_szAnyText = Trimmed(text); break;
    case CSearchSimpleDlg::kEventName: SetEventText(m_SimpleCriterion, KcxTypes::EP_NAME, text); break;
    case CSearchSimpleDlg::kNotes: SetEventText(m_SimpleCriterion, KcxTypes::EP_NOTES, text); break;
    case CSearchSimpleDlg::kPlace: SetEventText(m_SimpleCriterion, KcxTypes::EP_PLACE, text); break;
    case CSearchSimpleDlg::kSources: SetFirstSource(m_SimpleCriterion, text); break;
    // The category is the remaining kind, the last one in the field list.
    default: m_SimpleCriterion.m_szCategoryText = Trimmed(text);
  }
  // The simple page offers no choices of scope or result, so both go to 0, the numbers of "Search
  // all" and of the first result choice.
  m_SimpleCriterion.m_nScope = 0;
  m_SimpleCriterion.m_nResultMode = 0;
  m_bUseSimple = 1;
  // OnInitDialog activates this page, so showing the same dialog object again starts where the
  // user last confirmed.
  m_nNextPage = kSimplePage;
}

bool CSearchDlg::ConfirmAdvanced() {
  CSearchAdvancedDlg& page = m_AdvancedPage;
  // The controls are read into the page's members here; the lines below would otherwise store the
  // texts from the last exchange.
  page.Exchange(true);
  CCriterion& criterion = *m_pCriterion;
  criterion.m_szAnyText = Trimmed(page.m_strAnywhere);
  SetEventText(criterion, KcxTypes::EP_NAME, page.m_strName);
  SetEventText(criterion, KcxTypes::EP_NOTES, page.m_strNotes);
  SetEventText(criterion, KcxTypes::EP_PLACE, page.m_strPlace);
  SetFirstSource(criterion, page.m_strSources);
  const int32_t mode = page.ChosenMode();
  SetDates(criterion, mode, page.m_strFirstDate, page.m_strFirstTime, page.m_strSecondDate, page.m_strSecondTime);
  if (!DatesPass(mode, page.m_strFirstDate, page.m_strFirstTime, page.m_strSecondDate, page.m_strSecondTime))
    return false;
  criterion.m_szCategoryText = Trimmed(page.m_strCategory);
  // While the choices are hidden their buttons are not consulted, and the search covers
  // everything.
  if (criterion.m_bFirstSearch) {
    criterion.m_nScope = 0;
    criterion.m_nResultMode = 0;
  } else {
    // The checked button's distance from the first is the scope, so "Add to currently selected"
    // gives 2. If none is checked the criterion keeps its earlier scope.
    for (int32_t scope = 0; scope < 3; ++scope)
      if (IsDlgButtonChecked(IDC_SEARCH_ALL + scope)) criterion.m_nScope = scope;
    for (int32_t match = 0; match < 2; ++match)
      if (IsDlgButtonChecked(IDC_SEARCH_MATCH + match)) criterion.m_nResultMode = match;
  }
  // The mode, the category and the next page are stored after the dates have passed, so a refused
  // check leaves them as they were.
  criterion.m_nDateMode = mode;
  m_bUseSimple = 0;
  m_nNextPage = kAdvancedPage;
  return true;
}

bool CSearchDlg::ConfirmDate() {
  CSearchDateDlg& page = m_DatePage;
  const int32_t mode = page.ChosenMode();
  // The texts are taken straight from the controls, because the page's time members still hold
  // what FillDatePage put there.
  const CString firstDate = page.m_FirstDate.GetWindowTextString();
  const CString secondDate = page.m_SecondDate.GetWindowTextString();
  CString firstTime, secondTime;
  page.GetDlgItemText(IDC_SEARCH_FIRST_TIME, firstTime);
  page.GetDlgItemText(IDC_SEARCH_SECOND_TIME, secondTime);
  SetDates(m_DateCriterion, mode, firstDate, firstTime, secondDate, secondTime);
  if (!DatesPass(mode, firstDate, firstTime, secondDate, secondTime)) return false;
  m_DateCriterion.m_nDateMode = mode;
  m_DateCriterion.m_nResultMode = 0;
  m_bUseSimple = 0;
  m_nNextPage = kDatePage;
  return true;
}

void CSearchDlg::OnMore() {
  CCriterion& criterion = *m_pCriterion;
  criterion.m_bFirstSearch = criterion.m_bFirstSearch ? 0 : 1;
  // Folding the choices away also resets them, so a hidden choice cannot narrow the next search.
  if (criterion.m_bFirstSearch) {
    criterion.m_nScope = 0;
    criterion.m_nResultMode = 0;
  }
  // LayOut reads the flag to show or hide the choices and to name the button, so it comes after
  // the change.
  LayOut();
}

void CSearchDlg::OnTabClick(NMHDR*, LRESULT* result) {
  LayOut();
  // LayOut has moved controls and resized the dialog, so the whole client area is painted again.
  Invalidate();
  *result = 0;
}

// The pages are members of this object, not the tab control's own. They are taken out at
// WM_DESTROY, while the child windows still exist.
void CSearchDlg::OnDestroy() { m_Tabs.RemoveAllPages(); }
