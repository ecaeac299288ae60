// The About box in dialog units: the banner's picture control across the top, the version line below
// it, and OK.
#include "app/resources/about_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK

namespace yarnlog {

void RegisterAboutTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog;
  dialog.caption = L"About Kestrane";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = 299;
  dialog.cy = 252;
  dialog.fontFace = L"Trebuchet MS";
  dialog.fontPoints = 8;
  dialog.items = {
      // The picture control takes the banner's own size once it has it.
      {kStaticClass, static_cast<int>(IDC_ABOUT_PICTURE), L"", kChild | SS_BITMAP, 0, 0, 299, 56},
      {kStaticClass, static_cast<int>(IDC_ABOUT_VERSION), L"", kChild | SS_LEFT, 10, 68, 279, 22},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 242, 231, 50, 14},
  };
  RegisterDialogResource(IDD_ABOUTBOX, std::move(dialog));
}

}  // namespace yarnlog
