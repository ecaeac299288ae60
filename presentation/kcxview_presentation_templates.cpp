// The control's dialog templates: its about box and its property page, in dialog units.
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"
#include "presentation/kcxview_presentation_ids.h"

namespace showdeck {
namespace {

// Builds two dialog layouts in memory and registers them under the module handle and their ids, so
// dialogs can be found without a compiled resource. Each item gives class, id, text, style, then
// x, y, width and height. Every control takes this base style; without the visible bit it would
// exist but not show.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogTemplate AboutBoxTemplate() {
  DialogTemplate dialog;
  dialog.caption = L"About KCXViewPresentation Control";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 234;
  dialog.cy = 55;
  dialog.items = {
      {kStaticClass, -1, L"", kChild | SS_ICON, 10, 10, 20, 20},
      {kStaticClass, -1, L"Showdeck Control, Version 1.0", kChild | SS_LEFT, 40, 10, 119, 8},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 177, 7, 50, 14},
  };
  return dialog;
}

DialogTemplate PropertyPageTemplate() {
  DialogTemplate dialog;
  // A child window without caption or frame, because the property sheet that hosts the page
  // supplies both.
  dialog.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
  dialog.cx = 250;
  dialog.cy = 62;
  // The combo boxes' height of 60 includes the dropped list, which is why 41 + 60 may pass the
  // page's height of 62.
  dialog.items = {
      {kButtonClass, -1, L"Slide Appearance", kChild | BS_GROUPBOX, 7, 4, 236, 52},
      {kButtonClass, IDC_FULL_CHART, L"Full Chart", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 15, 16, 60, 10},
      {kStaticClass, -1, L"Focus Effect", kChild | SS_LEFT, 15, 32, 50, 8},
      {kComboBoxClass, IDC_FOCUS_EFFECT, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 15, 41, 100, 60},
      {kStaticClass, -1, L"Step Mode", kChild | SS_LEFT, 130, 32, 50, 8},
      {kComboBoxClass, IDC_STEP_MODE, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 130, 41, 105, 60},
  };
  return dialog;
}

}  // namespace

void RegisterShowdeckTemplates(HINSTANCE module) {
  RegisterDialogResource(module, IDD_ABOUTBOX_KCXVIEWPRESENTATION, AboutBoxTemplate());
  RegisterDialogResource(module, IDD_PROPPAGE_KCXVIEWPRESENTATION, PropertyPageTemplate());
}

}  // namespace showdeck
