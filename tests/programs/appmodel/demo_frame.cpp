// The demonstration frame's bars, views and commands.
#include "tests/programs/appmodel/demo_frame.h"

#include <string>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_map.h"
#include "tests/programs/appmodel/demo_ids.h"
#include "tests/programs/appmodel/demo_views.h"

namespace demo {

// Builds the frame's bars and two views over one document, and handles the commands that reach the
// frame. The base class's OnCreate leads to OnCreateClient, which makes both views before the bars
// exist. Both views then live as long as the frame, and OnSwitchView only trades their pane ids
// and visibility.
VZ_IMPLEMENT_DYNCREATE(CDemoFrame, CFrameWnd)

const CMessageMap* CDemoFrame::GetThisMessageMap() {
  static const CMessageMap map{CFrameWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CDemoFrame::OnCreate),
                                   msgmap::Command(ID_ROUTE_FRAME, &CDemoFrame::OnRouteFrame),
                                   msgmap::Command(ID_SHARED, &CDemoFrame::OnShared),
                                   msgmap::Command(ID_MARK, &CDemoFrame::OnMark),
                                   msgmap::Update(ID_MARK, &CDemoFrame::OnUpdateMark),
                                   msgmap::Command(ID_SWITCH_VIEW, &CDemoFrame::OnSwitchView),
                                   msgmap::CommandRange(ID_RANGE_FIRST, ID_RANGE_LAST, &CDemoFrame::OnRange),
                               }};
  return &map;
}

int CDemoFrame::OnCreate(LPCREATESTRUCT cs) {
  // The client (views) first, as the frame base does; then the bars.
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this)) return -1;
  // Id 0 marks a separator, and its place is held by an empty label, so ids and labels stay paired
  // by position.
  const UINT buttons[] = {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_ROUTE_VIEW, ID_MARK, ID_NO_HANDLER};
  m_wndToolBar.SetButtons(buttons, 6, {L"New", L"Open", L"", L"View", L"Mark", L"None"});
  if (!m_wndStatusBar.Create(this)) return -1;
  const UINT panes[] = {0, ID_MARK};
  m_wndStatusBar.SetIndicators(panes, 2);
  return 0;
}

BOOL CDemoFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  if (!CFrameWnd::OnCreateClient(cs, context)) return FALSE;
  // A copy is changed, so the caller's context still names the view class it came with.
  CCreateContext pageContext = *context;
  pageContext.m_pNewViewClass = RUNTIME_CLASS(CDemoPageView);
  m_pPageView = static_cast<CDemoPageView*>(CreateView(&pageContext, ID_PAGE_VIEW));
  if (!m_pPageView) return FALSE;
  m_pPageView->ShowWindow(SW_HIDE);
  // The base class has created the template's view under the first pane id. The cast gives null if
  // that view is of another class, and the creation of the frame then fails.
  m_pListView = dynamic_cast<CDemoListView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
  return m_pListView != nullptr;
}

void CDemoFrame::OnRouteFrame() { RouteLog().push_back("frame:route"); }
void CDemoFrame::OnShared() { RouteLog().push_back("frame:shared"); }
void CDemoFrame::OnMark() { m_bMark = !m_bMark; }

void CDemoFrame::OnUpdateMark(CCmdUI* cmdUI) {
  cmdUI->SetCheck(m_bMark ? 1 : 0);
  // The status pane says it in words.
  if (cmdUI->m_pOther == &m_wndStatusBar) cmdUI->SetText(m_bMark ? L"MARK" : L"");
}

// The two views trade the pane: the one shown is the active one.
void CDemoFrame::OnSwitchView() {
  CView* next = GetActiveView() == m_pListView ? static_cast<CView*>(m_pPageView) : m_pListView;
  CView* current = GetActiveView();
  if (!current || !next) return;
  // The frame's layout gives the main area to the child that holds AFX_IDW_PANE_FIRST, so swapping
  // the ids decides which view fills it. On the first switch the list view takes ID_PAGE_VIEW and
  // the page view takes the first pane id; the next switch reverses this.
  const int paneId = current->GetDlgCtrlID();
  current->SetDlgCtrlID(next->GetDlgCtrlID());
  next->SetDlgCtrlID(paneId);
  current->ShowWindow(SW_HIDE);
  next->ShowWindow(SW_SHOW);
  SetActiveView(next);
  RecalcLayout();
}

// One handler serves the whole range and logs the offset: 32782 gives "frame:range2".
void CDemoFrame::OnRange(UINT id) { RouteLog().push_back("frame:range" + std::to_string(id - ID_RANGE_FIRST)); }

}  // namespace demo
