// CPropertySheet: the sheet's window, its book of pages and buttons, page changes and the end of the
// sheet or wizard.
#include "platform/mfc/property_sheet.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include "platform/mfc/dialog_font.h"
#include "platform/mfc/dialog_keys.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/dialog_units.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/property_page.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/unattended_modal.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

// Builds a modal dialog around a list of pages and runs it until a button or EndDialog ends it.
// DoModal calls CreateSheet, which makes the book, one empty holder panel per page and the
// buttons, then ShowPage for the start page. A later page change, whether from a tab, a wizard
// button or SetActivePage, asks the active page through OnKillActive before ShowPage asks the new
// one through OnSetActive. m_nActive indexes both m_pages and m_holders, and moves to a page only
// once that page has accepted.
VZ_IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

const CMessageMap* CPropertySheet::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDOK, &CPropertySheet::OnOK),
                                   msgmap::Command(IDCANCEL, &CPropertySheet::OnCancel),
                                   msgmap::Command(ID_WIZBACK, &CPropertySheet::OnWizBack),
                                   msgmap::Command(ID_WIZNEXT, &CPropertySheet::OnWizNext),
                                   msgmap::Command(ID_WIZFINISH, &CPropertySheet::OnWizFinish),
                                   msgmap::Message(DM_GETDEFID, &CPropertySheet::OnGetDefId),
                                   msgmap::Close(&CPropertySheet::OnClose),
                               }};
  return &map;
}

namespace {

wxString Wx(const CString& value) { return wxString::FromUTF8(text::ToUtf8(value.str())); }

// A page's client size in pixels, from its template.
wxSize PageSize(const CPropertyPage& page) {
  const DialogTemplate* dialog = FindDialogResource(page.m_hResourceModule, page.m_nIDTemplate);
  // A page without a template adds nothing to the common size CreateSheet works out.
  if (!dialog) return {0, 0};
  const DialogBaseUnits base = BaseUnitsOfFont(dialog->fontPoints);
  return {DialogUnitsToPixelsX(dialog->cx, base), DialogUnitsToPixelsY(dialog->cy, base)};
}

}  // namespace

CPropertySheet::CPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage) {}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_strCaption(LoadStringResource(captionId)), m_pParentWnd(parent), m_nStartPage(selectPage) {}

// Pages have to be added before DoModal: CreateSheet makes one holder for each page listed at that
// moment, and ShowPage looks the holder up by the page's index.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->m_pSheet = this;
  m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return FALSE;
  if (!m_hWnd) {
    m_nStartPage = static_cast<UINT>(index);
    return TRUE;
  }
  return MoveTo(index);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void CPropertySheet::SetTitle(const wchar_t* title) {
  m_strCaption = title;
  if (m_hWnd) SetWindowText(title);
}

// The flags are kept even without a window, and CreateSheet applies them once the buttons exist.
// PSWIZB_BACK | PSWIZB_DISABLEDFINISH, for example, enables Back, hides Next and shows Finish
// greyed.
void CPropertySheet::SetWizardButtons(DWORD flags) {
  m_wizardButtons = flags;
  if (!m_hWnd || !m_bWizard) return;
  const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  const std::pair<UINT, bool> states[] = {{ID_WIZBACK, (flags & PSWIZB_BACK) != 0},
                                          {ID_WIZNEXT, (flags & PSWIZB_NEXT) != 0},
                                          {ID_WIZFINISH, (flags & PSWIZB_FINISH) != 0}};
  for (const auto& [id, enabled] : states) {
    if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->EnableWindow(enabled);
  }
  if (CWnd* next = GetDlgItem(ID_WIZNEXT)) next->ShowWindow(finish ? SW_HIDE : SW_SHOW);
  if (CWnd* done = GetDlgItem(ID_WIZFINISH)) done->ShowWindow(finish ? SW_SHOW : SW_HIDE);
  // Hiding or showing a button changes the space the row needs, so the sizers have to run again.
  GetWx()->Layout();
}

BOOL CPropertySheet::PressButton(int button) {
  // The button number is the index into this table, so the order matters. The Apply entry only
  // holds its place: CreateSheet makes no such button.
  static const UINT kIds[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL};
  if (!m_hWnd || button < 0 || button >= static_cast<int>(std::size(kIds))) return FALSE;
  CWnd* control = GetDlgItem(static_cast<int>(kIds[button]));
  if (!control) return FALSE;
  // Posted rather than sent, so the button's handler runs after the caller has returned, and a
  // page may press a button from inside its own handlers.
  PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kIds[button]), BN_CLICKED), reinterpret_cast<LPARAM>(control->m_hWnd));
  return TRUE;
}

BOOL CPropertySheet::CreateSheet() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  auto* window = new wxDialog(parent ? wxGetTopLevelParent(parent->GetWx()) : nullptr, wxID_ANY, Wx(m_strCaption));
  Attach(HandleOf(window));
  BindEvents(true);
  // The simple book has no tabs, which leaves a wizard's page changes to its buttons and
  // SetActivePage.
  if (m_bWizard) m_pBook = new wxSimplebook(window, wxID_ANY);
  else m_pBook = new wxNotebook(window, wxID_ANY);
  // The buttons take the pages' font, so the sheet reads as one dialog.
  if (const DialogTemplate* first = m_pages.empty() ? nullptr : FindDialogResource(m_pages[0]->m_hResourceModule, m_pages[0]->m_nIDTemplate)) {
    window->SetFont(mfc_detail::TemplateFont(*first));
  }
  wxSize largest(0, 0);
  // Width and height grow separately: pages of 200x100 and 150x180 give holders of 200x180, so
  // each page fits.
  for (const CPropertyPage* page : m_pages) largest.IncTo(PageSize(*page));
  for (const CPropertyPage* page : m_pages) {
    auto* holder = new wxPanel(m_pBook, wxID_ANY, wxDefaultPosition, largest);
    m_holders.push_back(holder);
    m_pBook->AddPage(holder, Wx(page->GetCaption()));
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  auto add = [&](UINT id, const wchar_t* label) {
    buttons->Add(new wxButton(window, WxId(id), wxString::FromUTF8(text::ToUtf8(label))), 0, wxLEFT, 6);
  };
  if (m_bWizard) {
    add(ID_WIZBACK, L"< &Back");
    add(ID_WIZNEXT, L"&Next >");
    add(ID_WIZFINISH, L"Finish");
  } else {
    add(IDOK, L"OK");
  }
  add(IDCANCEL, L"Cancel");
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_pBook, 1, wxEXPAND | wxALL, 7);
  column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
  window->SetSizerAndFit(column);
  // Bound only after the pages are in the book, so adding them does not reach these handlers. A
  // tab click first asks the active page and may be vetoed; then the new page is shown, or the old
  // tab is selected again if it refuses.
  if (!m_bWizard) {
    m_pBook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
      if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) e.Veto();
    });
    m_pBook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
      if (e.GetSelection() != m_nActive && !ShowPage(e.GetSelection())) m_pBook->ChangeSelection(static_cast<size_t>(m_nActive));
    });
  }
  mfc_detail::BindDialogKeys(*this);
  SetWizardButtons(m_wizardButtons);
  window->CentreOnParent();
  return TRUE;
}

// Makes the page's window the first time, then lets it accept being shown.
bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (!page->m_hWnd && !page->CreatePage(m_holders[static_cast<size_t>(index)])) return false;
  if (!page->OnSetActive()) return false;
  m_nActive = index;
  // ChangeSelection sends no page-changing events, unlike SetSelection, so the notebook handlers
  // do not ask the pages a second time.
  m_pBook->ChangeSelection(static_cast<size_t>(index));
  page->ShowWindow(SW_SHOW);
  if (m_bWizard) SetWindowText(page->GetCaption());
  return true;
}

// Moving to the page already active succeeds without asking it anything. A refusal by either page
// makes the move fail.
bool CPropertySheet::MoveTo(int index) {
  if (!GetPage(index)) return false;
  if (index == m_nActive) return true;
  if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return false;
  return ShowPage(index);
}

// An answer of 0 moves by the step; any other is looked up as a template id. Back on page 0 gives
// -1, as does an unknown id, and Next on the last of three pages gives 3; MoveTo rejects these and
// the wizard stays where it is.
int CPropertySheet::WizardTarget(LRESULT answer, int step) const {
  if (answer == 0) return m_nActive + step;
  for (int i = 0; i < GetPageCount(); ++i) {
    if (m_pages[static_cast<size_t>(i)]->m_nIDTemplate == static_cast<UINT>(answer)) return i;
  }
  return -1;
}

INT_PTR CPropertySheet::DoModal() {
  m_nModalResult = -1;
  // Reset before anything can call EndDialog: if OnInitDialog ends the sheet, Ended is already
  // true below and neither loop nor automatic answer runs.
  m_loop.Reset();
  if (!CreateSheet()) return -1;
  // A start page outside the list falls back to the first; with no pages at all ShowPage fails and
  // the answer is -1.
  const int start = GetPage(static_cast<int>(m_nStartPage)) ? static_cast<int>(m_nStartPage) : 0;
  if (!ShowPage(start)) {
    DestroyWindow();
    return -1;
  }
  OnInitDialog();
  if (!m_loop.Ended() && mfc_detail::RunsWithoutUser()) {
    mfc_detail::AnswerWithoutUser(*this, m_loop, [this](int result) { EndDialog(result); }, m_nModalResult);
  } else if (!m_loop.Ended()) {
    GetWx()->Show();
    m_loop.Run(GetWx());
  }
  // Every page made is destroyed (hearing WM_DESTROY) before the result returns, on OK and Cancel alike.
  DestroyWindow();
  // The holders and the book went with the sheet's window. The list must be empty before another
  // DoModal, because CreateSheet appends to it and positions must match the page indexes.
  m_holders.clear();
  m_pBook = nullptr;
  m_nActive = -1;
  return m_nModalResult;
}

// Only records the result and stops the loop; DoModal destroys the windows afterwards, so page
// handlers still on the stack keep theirs.
void CPropertySheet::EndDialog(int result) {
  m_nModalResult = result;
  m_loop.End();
}

// Only the active page is checked here, as the others passed OnKillActive when they were left.
// Pages never shown have no window and are not told.
void CPropertySheet::OnOK() {
  if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return;
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->OnOK();
  }
  EndDialog(IDOK);
}

// Only the active page can refuse; after that each page with a window hears OnCancel.
void CPropertySheet::OnCancel() {
  if (CPropertyPage* active = GetActivePage(); active && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->OnCancel();
  }
  EndDialog(IDCANCEL);
}

void CPropertySheet::OnWizBack() {
  CPropertyPage* active = GetActivePage();
  if (!active) return;
  const LRESULT answer = active->OnWizardBack();
  if (answer != -1) MoveTo(WizardTarget(answer, -1));
}

// OnWizardNext runs before MoveTo calls OnKillActive, so the base class has not yet read the
// page's controls at that point.
void CPropertySheet::OnWizNext() {
  CPropertyPage* active = GetActivePage();
  if (!active) return;
  const LRESULT answer = active->OnWizardNext();
  if (answer != -1) MoveTo(WizardTarget(answer, +1));
}

// Finishing calls neither OnKillActive nor the pages' OnOK, so a page that needs its controls read
// does it in OnWizardFinish.
void CPropertySheet::OnWizFinish() {
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnWizardFinish()) return;
  EndDialog(ID_WIZFINISH);
}

// Enter presses OK, or the wizard's Finish when it shows, else Next.
LRESULT CPropertySheet::OnGetDefId(WPARAM, LPARAM) {
  UINT id = IDOK;
  // A disabled Finish counts too, since it stands in Next's place.
  if (m_bWizard) id = (m_wizardButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) ? ID_WIZFINISH : ID_WIZNEXT;
  return MAKELPARAM(static_cast<int>(id), DC_HASDEFID);
}

void CPropertySheet::OnClose() { OnCancel(); }
