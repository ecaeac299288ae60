// CPropPageBundle: the base of the Format dialog's pages: a property page that edits the format bundle
// the dialog lends it. The same module answers which font faces this machine has.
#pragma once

#include "app/controls/property_page_ux.h"

class CPreferencesBundle;

class CPropPageBundle : public CPropertyPageUx {
  VZ_DECLARE_DYNCREATE(CPropPageBundle)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPropPageBundle() = default;
  CPropPageBundle(UINT templateId, UINT captionId) : CPropertyPageUx(templateId, captionId) {}
  CPropPageBundle(const wchar_t* templateName, UINT captionId) : CPropertyPageUx(templateName, captionId) {}

  // Not owned; set by the dialog before the page's window is made. A page without one edits nothing.
  CPreferencesBundle* m_pBundle = nullptr;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// Whether a face of exactly that name (letter case counts) is installed. The faces are listed once, on the
// first call, and kept for the rest of the run.
bool IsFontInstalled(const wchar_t* faceName);
