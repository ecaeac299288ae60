// The library's module and its two dialog templates, registered when the library loads: the preview
// bar (103) and the reduced print dialog (1538).
#include "libs/pagequilt/pagequilt_module.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/print_template_dialog.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

namespace pagequilt {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogItemTemplate Push(int id, const wchar_t* text, int x, int y, int cx, int cy, DWORD style = 0) {
  return {kButtonClass, id, text, kChild | WS_TABSTOP | style, x, y, cx, cy};
}
DialogItemTemplate Label(int id, const wchar_t* text, int x, int y, int cx, DWORD style = SS_LEFT) {
  return {kStaticClass, id, text, kChild | style, x, y, cx, 9};
}
DialogItemTemplate Edit(int id, int x, int y, int cx) {
  return {kEditClass, id, L"", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, x, y, cx, 12};
}

DialogTemplate PreviewBar() {
  DialogTemplate bar;
  bar.style = WS_CHILD | DS_SETFONT;
  bar.cx = 484;
  bar.cy = 21;
  bar.fontFace = L"MS Sans Serif";
  bar.items = {
      Push(static_cast<int>(AFX_ID_PREVIEW_PRINT), L"Print...", 3, 4, 61, 14),
      Push(IDC_PRINT_SETUP, L"Print Setup...", 68, 4, 50, 14),
      Push(IDC_PAGE_SETUP, L"Page Setup...", 121, 4, 61, 14),
      Push(IDC_CENTER, L"Center", 190, 7, 37, 10, BS_AUTOCHECKBOX),
      Push(IDC_FIT_TO_PAGE, L"Fit to One Page", 234, 4, 61, 14),
      Push(IDC_PORTRAIT, L"Portrait", 298, 4, 61, 14, BS_AUTOCHECKBOX | BS_PUSHLIKE),
      Push(IDC_LANDSCAPE, L"Landscape", 362, 4, 61, 14, BS_AUTOCHECKBOX | BS_PUSHLIKE),
      Push(static_cast<int>(AFX_ID_PREVIEW_CLOSE), L"Close", 427, 4, 50, 14),
  };
  return bar;
}

// No printer list and no properties button: the job prints on the application's printer, whose
// name takes the place of "System Default".
DialogTemplate TilePrint() {
  DialogTemplate dialog;
  dialog.caption = L"Print";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.cx = 225;
  dialog.cy = 132;
  dialog.fontFace = L"Helv";
  dialog.items = {
      Label(IDC_PRINTER_TEXT, L"Printer:", 6, 8, 30),
      Label(IDC_PRINTER_NAME, L"System Default", 38, 8, 120),
      {kButtonClass, IDC_RANGE_GROUP, L"Print Range", kChild | BS_GROUPBOX, 6, 24, 150, 70},
      Push(IDC_ALL_PAGES, L"&All", 14, 36, 80, 12, BS_AUTORADIOBUTTON | WS_GROUP),
      Push(IDC_SELECTION, L"S&election", 14, 50, 80, 12, BS_AUTORADIOBUTTON),
      Push(IDC_PAGE_RANGE, L"&Pages", 14, 64, 80, 12, BS_AUTORADIOBUTTON),
      Label(IDC_FROM_TEXT, L"&From:", 20, 80, 24, SS_RIGHT),
      Edit(IDC_FROM_PAGE, 46, 78, 32),
      Label(IDC_TO_TEXT, L"&To:", 82, 80, 16, SS_RIGHT),
      Edit(IDC_TO_PAGE, 100, 78, 32),
      Label(IDC_COPIES_TEXT, L"&Copies:", 6, 102, 30),
      Edit(IDC_COPIES, 38, 100, 26),
      Push(IDC_PRINT_TO_FILE, L"Print to Fi&le", 6, 116, 70, 12, BS_AUTOCHECKBOX),
      Push(IDC_COLLATE, L"Collate Cop&ies", 84, 116, 72, 12, BS_AUTOCHECKBOX),
      Push(IDOK, L"OK", 166, 8, 52, 14, BS_DEFPUSHBUTTON),
      Push(IDCANCEL, L"Cancel", 166, 26, 52, 14),
  };
  return dialog;
}

}  // namespace

HINSTANCE PagequiltModule() {
  static char identity;
  return reinterpret_cast<HINSTANCE>(&identity);
}

namespace {

// Registers the templates under the library's own module as the library loads, before any host code
// can ask for them, so a host's template of the same id never stands in for them.
const bool g_registered = [] {
  RegisterDialogResource(PagequiltModule(), IDD_PREVIEW_BAR, PreviewBar());
  RegisterDialogResource(PagequiltModule(), IDD_TILE_PRINT, TilePrint());
  return true;
}();

}  // namespace

}  // namespace pagequilt
