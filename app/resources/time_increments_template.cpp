// The "Time Increments" page in dialog units: automatic or manual tic increments, and the manual unit's
// list, which starts disabled.
#include "app/resources/time_increments_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

void RegisterTimeIncrementsTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog;
  dialog.caption = L"Time Increments";
  dialog.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
  dialog.cx = 200;
  dialog.cy = 90;
  dialog.items = {
      {kButtonClass, static_cast<int>(IDC_INCREMENTS_LABEL), L"Display Options", kChild | BS_GROUPBOX, 7, 7, 186, 76},
      {kButtonClass, static_cast<int>(IDC_INCREMENTS_AUTOMATIC), L"Automatic (Month Day Year)",
       kChild | WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, 16, 22, 150, 10},
      {kButtonClass, static_cast<int>(IDC_INCREMENTS_MANUAL), L"Manual", kChild | BS_RADIOBUTTON, 16, 40, 60, 10},
      {kComboBoxClass, static_cast<int>(IDC_INCREMENTS_LIST), L"",
       kChild | WS_DISABLED | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 30, 56, 90, 60},
  };
  RegisterDialogResource(IDD_TIME_INCREMENTS, std::move(dialog));
}

}  // namespace yarnlog
