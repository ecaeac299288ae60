// CPropertyPageUx: the themed erase of the page and the control colours of its labels.
#include "app/controls/property_page_ux.h"

#include "platform/gdi/dc.h"
#include "platform/mfc/message_map.h"
#include "platform/res/resources.h"

// Lets the theme supply the page's background and control colours, and falls back on CPropertyPage
// where it does not. Both handlers go through m_theme, and the tab theme is opened and closed
// within a single erase.
VZ_IMPLEMENT_DYNAMIC(CPropertyPageUx, CPropertyPage)

const CMessageMap* CPropertyPageUx::GetThisMessageMap() {
  static const CMessageMap map{CPropertyPage::GetThisMessageMap(),
                               {
                                   msgmap::CtlColor(&CPropertyPageUx::OnCtlColor),
                                   msgmap::EraseBkgnd(&CPropertyPageUx::OnEraseBkgnd),
                               }};
  return &map;
}

namespace {

// The tab control's body, in the "Tab" class's parts.
constexpr int kTabBodyPart = 10;

// IS_INTRESOURCE holds when only the low 16 bits are set, so MAKEINTRESOURCEW(130) gives 130,
// while a text pointer or null gives 0.
UINT TemplateIdOfName(const wchar_t* name) {
  return name && IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
}

}  // namespace

CPropertyPageUx::CPropertyPageUx(const wchar_t* templateName, UINT captionId)
    : CPropertyPage(TemplateIdOfName(templateName), captionId) {}

HBRUSH CPropertyPageUx::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  // The base goes first, so its brush is ready when the theme declines the control.
  HBRUSH brush = CPropertyPage::OnCtlColor(dc, control, kind);
  HBRUSH themed = nullptr;
  if (m_theme.HandleCtlColor(dc, control, kind, &themed)) return themed;
  return brush;
}

BOOL CPropertyPageUx::OnEraseBkgnd(CDC* dc) {
  CUxTheme::HTHEME tab = m_theme.IsLoaded() ? m_theme.OpenThemeData(this, L"Tab") : nullptr;
  // Reached when the theme library is not loaded or has no tab data to give.
  if (!tab) return CPropertyPage::OnEraseBkgnd(dc);
  CRect client;
  GetClientRect(&client);
  m_theme.DrawThemeBackground(tab, dc, kTabBodyPart, 0, &client, &client);
  m_theme.CloseThemeData(tab);
  return TRUE;
}
