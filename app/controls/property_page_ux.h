// CPropertyPageUx: the base of the program's property pages; with visual styles it paints its background
// as the body of a themed tab control and lets its labels show it, else it is a plain property page.
#pragma once

#include <string>

#include "app/controls/ux_theme.h"
#include "platform/mfc/property_page.h"

class CPropertyPageUx : public CPropertyPage {
  VZ_DECLARE_DYNAMIC(CPropertyPageUx)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPropertyPageUx() = default;
  CPropertyPageUx(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {}
  // Templates are found by number: a name made with MAKEINTRESOURCEW names one, a text names none.
  CPropertyPageUx(const wchar_t* templateName, UINT captionId);

 protected:
  // A page bound to the theme library of that folder rather than the system's (the tests' stand-ins).
  CPropertyPageUx(UINT templateId, UINT captionId, const std::wstring& themeFolder)
      : CPropertyPage(templateId, captionId), m_theme(themeFolder) {}

  CUxTheme m_theme;

 private:
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  BOOL OnEraseBkgnd(CDC* dc);
};
