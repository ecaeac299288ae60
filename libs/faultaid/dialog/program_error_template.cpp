// The "Program Error" dialog's control table, in dialog units.
#include "libs/faultaid/dialog/program_error_template.h"

#include "libs/faultaid/faultaid_module.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

namespace faultaid {

// Describes the dialog as a table of controls and registers it under IDD_PROGRAM_ERROR, which has
// to happen before a dialog with that id is run. The two texts with %s are patterns that the
// dialog reads back and replaces when it opens.
void RegisterProgramErrorTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog;
  dialog.caption = L"Program Error";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 253;
  dialog.cy = 100;
  dialog.fontFace = L"MS Sans Serif";
  dialog.fontPoints = 8;
  // The buttons stand 55 units apart, 50 wide with a gap of 5. The last ends at 196 + 50 = 246 and
  // 79 + 14 = 93, leaving 7 units to the right and bottom edges of 253 by 100.
  dialog.items = {
      {kButtonClass, IDOK, L"Exit", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 196, 79, 50, 14},
      {kButtonClass, IDC_VIEW_FILE, L"View File", kChild | WS_TABSTOP, 141, 79, 50, 14},
      {kStaticClass, IDC_MESSAGE_TEXT,
       L"%s has generated errors and will be closed.  You will need to restart the program.", kChild | SS_LEFT, 36, 7,
       210, 18},
      {kStaticClass, IDC_LOG_TEXT, L"The log file \"%s\" has been created.", kChild | SS_LEFT, 36, 28, 210, 32},
      {kStaticClass, -1, L"", kChild | SS_ICON, 7, 7, 20, 20},  // the library's icon, painted by the dialog
      {kStaticClass, IDC_COUNTDOWN_TEXT, L"", kChild | SS_LEFT, 36, 65, 210, 8},
      {kButtonClass, IDC_RESTART, L"Restart", kChild | WS_TABSTOP, 86, 79, 50, 14},
  };
  RegisterDialogResource(IDD_PROGRAM_ERROR, dialog);
}

}  // namespace faultaid
