// The start screen in dialog units (a bare card: its links, the check box and its label, OK) and the
// window list ("Active Window": the list of running instances over OK and Cancel).
#include "app/resources/start_screen_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

namespace {

// Builds the start screen and the window list as templates and registers them under their IDD_
// ids. StartScreen and WindowList each return a finished template, which
// RegisterStartScreenTemplates hands straight on. They share just the base child style, so either
// layout can change without touching the other.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogTemplate StartScreen() {
  DialogTemplate dialog;
  // Without WS_CAPTION and WS_SYSMENU the card has no title bar and no close box.
  dialog.style = WS_POPUP | DS_SETFONT | DS_CENTER;
  dialog.cx = 245;
  dialog.cy = 190;
  // Dialog units scale with the dialog's font, so another face or size here resizes the whole card
  // and shifts its controls.
  dialog.fontFace = L"Trebuchet MS";
  dialog.fontPoints = 9;
  // The links are static controls without SS_NOTIFY or WS_TABSTOP, so they send no click notices
  // of their own and Tab passes over them. The check box has no text, and its label is a separate
  // control that does not toggle it by itself.
  dialog.items = {
      {kStaticClass, static_cast<int>(IDC_START_CREATE_NEW), L"Create a New Vuruzudo", kChild | SS_LEFT, 46, 60, 170, 9},
      {kStaticClass, static_cast<int>(IDC_START_OPEN_EXISTING), L"Open an Existing Vuruzudo", kChild | SS_LEFT, 46, 82, 170, 9},
      {kStaticClass, static_cast<int>(IDC_START_VIEW_SAMPLE), L"View a Sample Vuruzudo", kChild | SS_LEFT, 46, 104, 170, 9},
      {kStaticClass, static_cast<int>(IDC_START_QUICK_START), L"Open the Quick Start Guide", kChild | SS_LEFT, 46, 126, 170, 9},
      {kButtonClass, static_cast<int>(IDC_START_SHOW_EVERY_TIME), L"", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 14, 166, 10, 10},
      {kStaticClass, static_cast<int>(IDC_START_SHOW_EVERY_TIME_LABEL), L"Show this every time", kChild | SS_LEFT, 27, 167, 100, 10},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 188, 164, 44, 14},
  };
  return dialog;
}

DialogTemplate WindowList() {
  DialogTemplate dialog;
  dialog.caption = L"Active Window";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = 318;
  dialog.cy = 125;
  dialog.fontFace = L"MS Sans Serif";
  dialog.fontPoints = 8;
  // LBS_NOTIFY makes the list report selection changes and double clicks to the dialog.
  dialog.items = {
      {kStaticClass, -1, L"Select window:", kChild | SS_LEFT, 7, 7, 100, 9},
      {kListBoxClass, static_cast<int>(IDC_WINDOW_LIST), L"",
       kChild | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY, 7, 18, 250, 100},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 264, 18, 47, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 264, 36, 47, 14},
  };
  return dialog;
}

}  // namespace

void RegisterStartScreenTemplates() {
  RegisterDialogResource(IDD_OPEN_FILE_WIZARD, StartScreen());
  RegisterDialogResource(IDD_WINDOW_LIST, WindowList());
}

}  // namespace yarnlog
