// Drawing, printing and commands of the demonstration views.
#include "tests/programs/appmodel/demo_views.h"

#include "platform/gdi/dc.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "tests/programs/appmodel/demo_doc.h"
#include "tests/programs/appmodel/demo_ids.h"

namespace demo {

// Shows the document's lines in a scrolling view, which also prints, and a fixed text in a second
// view. Both views note every update hint before passing it to the base class, so tests can
// compare what each one heard. Commands go to the active view first, and the logged prefix, "view"
// or "page", tells which one that was.
VZ_IMPLEMENT_DYNCREATE(CDemoListView, CScrollView)
VZ_IMPLEMENT_DYNCREATE(CDemoPageView, CView)

const CMessageMap* CDemoListView::GetThisMessageMap() {
  static const CMessageMap map{CScrollView::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_ROUTE_VIEW, &CDemoListView::OnRouteView),
                                   msgmap::Command(ID_SHARED, &CDemoListView::OnShared),
                                   msgmap::Update(ID_ROUTE_VIEW, &CDemoListView::OnUpdateRouteView),
                                   msgmap::Command(ID_FILE_PRINT, &CDemoListView::OnPrintCommand),
                                   msgmap::Command(ID_FILE_PRINT_PREVIEW, &CDemoListView::OnPreviewCommand),
                               }};
  return &map;
}

CDemoDoc* CDemoListView::GetDemoDoc() const { return static_cast<CDemoDoc*>(GetDocument()); }

void CDemoListView::OnInitialUpdate() {
  ++m_updates.initialUpdates;
  // Twenty lines of 20 pixels: taller than the window, so it scrolls.
  SetScrollSizes(1, CSize(600, 400));
  CScrollView::OnInitialUpdate();
}

void CDemoListView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  m_updates.hints.push_back(hint);
  CScrollView::OnUpdate(sender, hint, hintObject);
}

void CDemoListView::OnDraw(CDC* dc) {
  dc->FillSolidRect(0, 0, 600, 400, RGB(235, 242, 255));
  CDemoDoc* doc = GetDemoDoc();
  if (!doc) return;
  // Lines are 20 pixels apart from y = 4, so the twentieth starts at 4 + 19 * 20 = 384, the last
  // that fits the 400 pixels set in OnInitialUpdate.
  int y = 4;
  for (const std::wstring& line : doc->m_lines) {
    dc->TextOut(8, y, CString(line));
    y += 20;
  }
}

BOOL CDemoListView::OnPreparePrinting(CPrintInfo* info) {
  // The page count is set before DoPreparePrinting, so that the print dialog and the preview start
  // out with the range of three pages.
  info->SetMaxPage(3);
  return DoPreparePrinting(info);
}

void CDemoListView::OnPrint(CDC* dc, CPrintInfo* info) {
  m_printed.push_back({info->m_nCurPage, info->m_bPreview != FALSE});
  // A frame an inch in from the page's edges and the page number in large type.
  const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
  // The rectangle is copied, so shrinking it leaves the print job's own drawing area unchanged.
  CRect page = info->m_rectDraw;
  // One inch is dpi device units: at 600 dpi a page 5100 wide keeps 5100 - 2 * 600 = 3900.
  page.DeflateRect(dpi, dpi);
  // With the null brush, Rectangle draws the outline and leaves the inside unpainted.
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&page);
  CFont font;
  // The size is in tenths of a point, so 480 is 48 points; passing the device context scales it to
  // the printer's or the preview's resolution.
  font.CreatePointFont(480, L"Arial", dc);
  CFont* old = dc->SelectObject(&font);
  CString number;
  number.Format(L"Page %u", info->m_nCurPage);
  dc->TextOut(page.left + dpi / 2, page.top + dpi / 2, number);
  // The old font goes back before the local one is destroyed at the end of the function, as a GDI
  // object must not be deleted while selected.
  dc->SelectObject(old);
}

void CDemoListView::OnRouteView() { RouteLog().push_back("view:route"); }
void CDemoListView::OnShared() { RouteLog().push_back("view:shared"); }
// Runs for the menu item and for the toolbar button. m_pOther is set only for a bar, so the text
// shows which of them asked.
void CDemoListView::OnUpdateRouteView(CCmdUI* cmdUI) {
  m_updateFromBar.push_back(cmdUI->m_pOther != nullptr);
  cmdUI->SetText(cmdUI->m_pOther ? L"View (bar)" : L"To the view (asked)");
  cmdUI->Enable(TRUE);
}

// ID_SHARED has no entry here, so while this view is active that command goes on to the frame's
// handler.
const CMessageMap* CDemoPageView::GetThisMessageMap() {
  static const CMessageMap map{CView::GetThisMessageMap(),
                               {
                                   msgmap::Command(ID_ROUTE_VIEW, &CDemoPageView::OnRouteView),
                               }};
  return &map;
}

void CDemoPageView::OnInitialUpdate() {
  ++m_updates.initialUpdates;
  CView::OnInitialUpdate();
}

void CDemoPageView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  m_updates.hints.push_back(hint);
  CView::OnUpdate(sender, hint, hintObject);
}

void CDemoPageView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 250, 230));
  dc->TextOut(10, 10, CString(L"The page view"));
}

void CDemoPageView::OnRouteView() { RouteLog().push_back("page:route"); }

}  // namespace demo
