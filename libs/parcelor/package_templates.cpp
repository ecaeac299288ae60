// The question's and the progress dialog's captions, sizes and controls in dialog units.
#include "libs/parcelor/parcelor_module.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

namespace parcelor {
namespace {

// Describes the two dialogs in code and registers them under the library's module, where the
// dialog classes look for them by id. RegisterPackageTemplates has to run before either dialog is
// created. The control ids tie these layouts to the DoDataExchange methods, so a changed id must
// be changed in both places.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// WS_VISIBLE is left out, so the template itself does not ask for the modeless progress window to
// be shown.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

DialogTemplate SkipUnreadable() {
  DialogTemplate dialog;
  // Replaced by the real title when the question initialises; PrepareProgress does the same for
  // the other dialog.
  dialog.caption = L"Dialog";
  dialog.style = kDialogStyle;
  dialog.cx = 275;
  dialog.cy = 134;
  // Margins are 7 units: 7 + 261 + 7 = 275. The list is read-only and scrolls long paths sideways
  // instead of wrapping them, so each path keeps its own line.
  dialog.items = {
      {kStaticClass, IDC_QUESTION, L"", kChild | SS_LEFT, 7, 7, 261, 16},
      {kEditClass, IDC_FILE_LIST, L"", kChild | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL,
       7, 30, 261, 67},
      {kButtonClass, IDYES, L"Yes", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 84, 113, 50, 14},
      {kButtonClass, IDNO, L"No", kChild | WS_TABSTOP, 142, 113, 50, 14},
  };
  return dialog;
}

DialogTemplate PackProgress() {
  DialogTemplate dialog;
  dialog.caption = L"Dialog";
  dialog.style = kDialogStyle;
  dialog.cx = 256;
  dialog.cy = 127;
  // Each text sits above its bar, the major pair first; 7 + 242 + 7 fills the width of 256.
  // IDCANCEL is also the id that OnCancel looks up to relabel and disable the button.
  dialog.items = {
      {kStaticClass, IDC_MAJOR_TEXT, L"", kChild | SS_LEFT, 7, 7, 242, 10},
      {CProgressCtrl::kClassName, IDC_MAJOR_BAR, L"", kChild | WS_BORDER, 7, 19, 242, 14},
      {kStaticClass, IDC_MINOR_TEXT, L"", kChild | SS_LEFT, 7, 51, 242, 16},
      {CProgressCtrl::kClassName, IDC_MINOR_BAR, L"", kChild | WS_BORDER, 7, 72, 242, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP, 102, 106, 50, 14},
  };
  return dialog;
}

}  // namespace

void RegisterPackageTemplates() {
  // The progress template names this window class, so it must be known before the dialog is
  // created.
  RegisterProgressBarClass();
  RegisterDialogResource(ParcelorModule(), IDD_SKIP_UNREADABLE, SkipUnreadable());
  RegisterDialogResource(ParcelorModule(), IDD_PACK_PROGRESS, PackProgress());
}

}  // namespace parcelor
