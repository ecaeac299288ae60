// CPropPageBundle: the base of the Format dialog's pages: a property page that edits the format bundle
// the dialog lends it.
#pragma once

#include "app/controls/property_page_ux.h"

class CPreferencesBundle;

class CPropPageBundle : public CPropertyPageUx {
 public:
  CPropPageBundle() = default;
  CPropPageBundle(UINT templateId, UINT captionId) : CPropertyPageUx(templateId, captionId) {}

  // Not owned; set by the dialog before the page's window is made. A page without one edits nothing.
  CPreferencesBundle* m_pBundle = nullptr;
};
