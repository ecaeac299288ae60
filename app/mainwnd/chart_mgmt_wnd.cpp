// The chart list pane: its title bar, its expanded and collapsed forms, and the chart it keeps selected.
#include "app/mainwnd/chart_mgmt_wnd.h"

#include <cmath>

#include "app/mainwnd/dyn_form_wnd.h"
#include "core/engine/chart_stack.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

VZ_IMPLEMENT_DYNAMIC(CChartMgmtWnd, CWnd)

const CMessageMap* CChartMgmtWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CChartMgmtWnd::OnCreate),
                                   msgmap::Size(&CChartMgmtWnd::OnSize),
                                   msgmap::Paint(&CChartMgmtWnd::OnPaint),
                                   msgmap::Mouse(WM_LBUTTONDBLCLK, &CChartMgmtWnd::OnLButtonDblClk),
                                   msgmap::Mouse(WM_LBUTTONUP, &CChartMgmtWnd::OnLButtonUp),
                               }};
  return &map;
}

namespace {

constexpr UINT kTitleId = 101;
constexpr int kScreenDpi = 96;

// A tile: a 0.9 by 0.7 inch thumbnail, 4 pixels round it, and room for the number and the name, one and
// a half times "99" in the list's font across and down.
int TileWidth() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  const CSize number = dc.GetTextExtent(L"99", 2);
  return static_cast<int>(std::lround(0.9 * kScreenDpi)) + 4 + number.cx * 3 / 2;
}

}  // namespace

int CChartMgmtWnd::OnCreate(LPCREATESTRUCT) {
  m_title.m_nSide = kFormSideTopBar;
  m_title.m_nCollapseSide = kFormSideLeftBar;
  if (!m_title.Create(m_strCaption, WS_CHILD | WS_VISIBLE, CRect(), this, kTitleId)) return -1;
  SetExpanded(m_bExpanded != 0);
  return 0;
}

void CChartMgmtWnd::SetCaption(const wchar_t* caption) {
  m_strCaption = caption ? caption : L"";
  if (m_title.m_hWnd) m_title.SetWindowText(m_strCaption);
}

void CChartMgmtWnd::SetChartStack(CChartStack* stack) {
  m_pChartStack = stack;
  m_nSelected = -1;
  RefreshList();
}

void CChartMgmtWnd::RefreshList() {
  if (m_pChartStack && m_nSelected >= m_pChartStack->Length()) m_nSelected = -1;
  if (m_hWnd) Layout();
}

void CChartMgmtWnd::SelectChart(int index) {
  if (!m_pChartStack || index <= 0 || index >= m_pChartStack->Length()) return;
  m_nSelected = index;
  if (m_hWnd) Invalidate();
}

int CChartMgmtWnd::GetSelectedChartIndex() const { return m_pChartStack ? m_nSelected : -1; }

CChartSlide* CChartMgmtWnd::GetSelectedSlide() const {
  const int index = GetSelectedChartIndex();
  if (index < 0) return nullptr;
  return m_pChartStack->GetSlide(m_pChartStack->GetSlideIndex(&(*m_pChartStack)[index]));
}

void CChartMgmtWnd::SetExpanded(bool expanded) {
  m_bExpanded = expanded ? 1 : 0;
  m_title.m_bExpanded = m_bExpanded;
  m_title.m_nSide = expanded ? kFormSideTopBar : kFormSideLeftBar;
  if (!m_hWnd) return;
  Layout();
  Invalidate();
  if (m_pMainWnd && m_pMainWnd->m_hWnd) {
    CRect client;
    m_pMainWnd->GetClientRect(&client);
    m_pMainWnd->SendMessage(WM_SIZE, 0, MAKELPARAM(client.Width(), client.Height()));
  }
}

int CChartMgmtWnd::GetPaneWidth() {
  if (!m_bExpanded) return GetTitleHeight();
  return TileWidth();
}

int CChartMgmtWnd::GetTitleHeight() { return m_title.m_hWnd ? FormTitleThickness(m_title) : 0; }

CRect CChartMgmtWnd::TitleRect() {
  CRect client;
  GetClientRect(&client);
  const int thickness = FormTitleThickness(m_title);
  if (m_bExpanded) return CRect(0, 0, client.Width(), thickness);
  return CRect(0, 0, thickness, client.Height());
}

void CChartMgmtWnd::Layout() {
  const CRect title = TitleRect();
  m_title.SetWindowPos(nullptr, title.left, title.top, title.Width(), title.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_title.Invalidate();
}

void CChartMgmtWnd::OnSize(UINT, int, int) {
  if (m_title.m_hWnd) Layout();
}

void CChartMgmtWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
}

void CChartMgmtWnd::OnLButtonDblClk(UINT, CPoint point) {
  if (TitleRect().PtInRect(point)) SetExpanded(!m_bExpanded);
}

void CChartMgmtWnd::OnLButtonUp(UINT, CPoint point) {
  CRect button = m_title.GetButtonRect();
  if (button.PtInRect(point)) SetExpanded(!m_bExpanded);
}
