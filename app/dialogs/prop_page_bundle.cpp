// CPropPageBundle's class record and its (empty) message map and exchange; IsFontInstalled over the one
// list of installed faces.
#include "app/dialogs/prop_page_bundle.h"

#include "app/dialogs/installed_font_list.h"
#include "platform/mfc/message_map.h"

VZ_IMPLEMENT_DYNCREATE(CPropPageBundle, CPropertyPageUx)

const CMessageMap* CPropPageBundle::GetThisMessageMap() {
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(), {}};
  return &map;
}

void CPropPageBundle::DoDataExchange(CDataExchange* dx) { CPropertyPageUx::DoDataExchange(dx); }

bool IsFontInstalled(const wchar_t* faceName) {
  static CInstalledFontList installed;
  return installed.Contains(faceName);
}
