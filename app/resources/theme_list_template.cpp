// The theme list pane in dialog units: the list of themes above the Apply, Import and Save buttons; its
// size is the size of the strip under a chart page's view.
#include "app/resources/theme_list_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

void RegisterThemeListTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog;
  dialog.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
  dialog.cx = 110;
  dialog.cy = 72;
  dialog.items = {
      {kListBoxClass, static_cast<int>(IDC_THEME_LIST), L"", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
       3, 3, 104, 48},
      {kButtonClass, static_cast<int>(IDC_THEME_APPLY), L"Apply", kChild | WS_TABSTOP, 3, 55, 33, 14},
      {kButtonClass, static_cast<int>(IDC_THEME_IMPORT), L"Import", kChild | WS_TABSTOP, 38, 55, 34, 14},
      {kButtonClass, static_cast<int>(IDC_THEME_SAVE), L"Save", kChild | WS_TABSTOP, 74, 55, 33, 14},
  };
  RegisterDialogResource(IDD_THEME_LIST, std::move(dialog));
}

}  // namespace yarnlog
