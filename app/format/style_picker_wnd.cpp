// The style selector's window and its tabs.
#include "app/format/style_picker_wnd.h"

#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNAMIC(CStylePickerWnd, CWnd)

const CMessageMap* CStylePickerWnd::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CStylePickerWnd::OnCreate),
                                   msgmap::Size(&CStylePickerWnd::OnSize),
                               }};
  return &map;
}

namespace {

constexpr int32_t kFlagChartKind = 2;
// The tabs in order; the last, the connectors, only in the flag chart's gallery.
constexpr const wchar_t* kTabs[] = {L"Event",  L"Picture", L"Annotation", L"Time Scale", L"Legend",
                                    L"Title",  L"Footer",  L"Background", L"Connectors"};

}  // namespace

CStylePickerWnd::CStylePickerWnd(int32_t chartKind, CBaseChartView* view)
    : m_nLastKind(chartKind == kFlagChartKind ? 9 : 8), m_nChartKind(chartKind), m_pView(view) {}

int CStylePickerWnd::OnCreate(LPCREATESTRUCT) {
  CRect client;
  GetClientRect(&client);
  if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, client, this, kTabId)) return -1;
  // Tabs 0 to 7 show kinds up to the background (8); the flag chart's gallery adds its connectors.
  const int tabs = m_nLastKind == 9 ? 9 : 8;
  for (int i = 0; i < tabs; ++i) m_tabs.InsertItem(i, kTabs[i]);
  m_tabs.SetCurSel(0);
  return 0;
}

void CStylePickerWnd::OnSize(UINT, int cx, int cy) {
  if (m_tabs.m_hWnd) m_tabs.MoveWindow(0, 0, cx, cy);
}

void CStylePickerWnd::LoadStylePools(CStylePool*) {}
