// The Edit Category Names dialog: its page made once, placed in the tab control, and the dialog grown
// to hold it.
#include "app/dialogs/edit_categories.h"

#include <algorithm>

#include "app/controls/page_controls.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/data_exchange.h"
#include "platform/ui/message_box.h"

namespace {

// A page wider or taller than the display area takes this much more room than it needs.
int WithMargin(int amount, int marginPixels) { return std::max(0, amount != 0 ? amount + marginPixels + 3 : 0); }

void MoveBy(CWnd& dialog, int id, int dx, int dy) {
  CWnd* control = dialog.GetDlgItem(id);
  if (!control) return;
  const CRect place = PlaceInParent(dialog, *control);
  control->MoveWindow(place.left + dx, place.top + dy, place.Width(), place.Height());
}

}  // namespace

CEditCategories::CEditCategories(CWnd* parent) : CDialog(IDD_EDIT_CATEGORIES, parent) {}

// The page goes with the dialog; its window, a child of the dialog's, is gone by then.
CEditCategories::~CEditCategories() = default;

void CEditCategories::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CATEGORY_TABS, m_Tabs);
}

BOOL CEditCategories::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pPage) m_pPage = std::make_unique<CPropPageEditCategories>();
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  m_pPage->m_pEntries = &m_Entries;
  if (!m_pPage->m_hWnd) {
    m_Frame.Create(L"", WS_CHILD | WS_VISIBLE | WS_DLGFRAME, CRect(0, 0, 0, 0), this);
    m_pPage->Create(IDD_EDIT_CATEGORIES_PAGE, this);
  }
  m_Tabs.AddPage(m_pPage.get());
  FitToPage();
  m_Tabs.SetActivePage(0);
  return TRUE;
}

void CEditCategories::FitToPage() {
  CRect display, page;
  m_Tabs.GetClientRect(&display);
  m_Tabs.AdjustRect(FALSE, &display);
  m_pPage->GetWindowRect(&page);
  CRect margin(0, 0, 8, 8);
  MapDialogRect(&margin);
  const int dx = WithMargin(page.Width() - display.Width(), margin.Width());
  const int dy = WithMargin(page.Height() - display.Height(), margin.Height());
  if (dx == 0 && dy == 0) return;
  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, window.Width() + dx, window.Height() + dy);
  const CRect tabs = PlaceInParent(*this, m_Tabs);
  m_Tabs.MoveWindow(tabs.left, tabs.top, tabs.Width() + dx, tabs.Height() + dy);
  MoveBy(*this, IDOK, dx, dy);
  MoveBy(*this, IDCANCEL, dx, dy);
}
