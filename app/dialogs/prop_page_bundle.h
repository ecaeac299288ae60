// CPropPageBundle: the base of the Format dialog's pages: a property page that edits the format bundle
// the dialog lends it.
#pragma once

#include "platform/mfc/property_page.h"

class CPreferencesBundle;

class CPropPageBundle : public CPropertyPage {
 public:
  CPropPageBundle() = default;
  CPropPageBundle(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {}

  // Not owned; set by the dialog before the page's window is made. A page without one edits nothing.
  CPreferencesBundle* m_pBundle = nullptr;
};
