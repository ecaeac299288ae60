// The test bench's main dialog and About box in dialog units.
#include "tools/huebench/huebench_templates.h"

#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"
#include "tools/huebench/huebench_ids.h"

namespace huebench {
namespace {

// Builds two dialog layouts in memory and registers each under its resource id, where a dialog
// made with that id can look it up. RegisterHuebenchTemplates therefore has to run before either
// dialog is created. An item row gives the window class, control id, text and style, then x, y,
// width and height in dialog units.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// LBS_NOTIFY has the list box tell its parent about selection changes and double clicks.
constexpr DWORD kList = kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;

void RegisterMain() {
  DialogTemplate dialog;
  dialog.caption = L"Huebench";
  dialog.style = kDialogStyle;
  dialog.cx = 320;
  dialog.cy = 193;
  // Positions count from the dialog's top left corner and keep a margin of 7: the OK button ends
  // at 263 + 50 = 313 of 320 across and at 172 + 14 = 186 of 193 down.
  dialog.items = {
      {kStaticClass, -1, L"Theme Colors", kChild | SS_LEFT, 7, 7, 0, 0},
      {kListBoxClass, IDC_THEME_LIST, L"", kList, 7, 20, 83, 166},
      {kStaticClass, -1, L"Custom Colors", kChild | SS_LEFT, 106, 7, 0, 0},
      {kListBoxClass, IDC_CUSTOM_LIST, L"", kList, 104, 20, 83, 166},
      {kButtonClass, IDC_TEST, L"Test", kChild | WS_TABSTOP, 224, 46, 50, 14},
      {kButtonClass, IDC_SHOW_CUSTOM, L"Show Custom Colors", kCheck, 208, 70, 100, 10},
      {kButtonClass, IDC_SHOW_HSV, L"Show HSV Controls", kCheck, 208, 88, 100, 10},
      {kButtonClass, IDC_SHOW_EXPANDED, L"Show Window Expanded", kCheck, 208, 106, 100, 10},
      {kStaticClass, -1, L"Set Selected Color", kChild | SS_LEFT, 196, 129, 0, 0},
      {kEditClass, IDC_SELECTED_COLOR, L"", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 264, 126, 49, 14},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 263, 172, 50, 14},
  };
  // The template is moved into the registry, so nothing may read it after this call.
  RegisterDialogResource(IDD_HUEBENCH_DIALOG, std::move(dialog));
}

void RegisterAbout() {
  DialogTemplate dialog;
  dialog.caption = L"About Huebench";
  dialog.style = kDialogStyle;
  dialog.cx = 170;
  dialog.cy = 50;
  dialog.items = {
      {kStaticClass, -1, L"Huebench Version 1.0", kChild | SS_LEFT, 10, 12, 100, 8},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 113, 29, 50, 14},
  };
  RegisterDialogResource(IDD_ABOUTBOX, std::move(dialog));
}

}  // namespace

void RegisterHuebenchTemplates() {
  RegisterMain();
  RegisterAbout();
}

}  // namespace huebench
