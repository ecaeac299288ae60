// The Insert Event dialog in dialog units: the dates and the name over the button row, and the notes
// and the category below it, shown once the dialog is expanded; and the category name prompt.
#include "app/resources/add_event_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/rich_edit_ctrl.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

namespace {

// Builds two dialog templates as lists of items and registers each under its own id. The style
// constants and the two small helpers keep the item rows short, and RegisterAddEventTemplates
// fills both templates and moves them into the registry.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;

// The items are built in braces, which refuse to narrow a run-time UINT to int, hence the explicit
// cast.
int Id(UINT id) { return static_cast<int>(id); }

// Labels share the id -1, so none can be looked up by id; one that must change at run time needs
// an id of its own.
DialogItemTemplate Label(const wchar_t* text, int x, int y, int cx) {
  return {kStaticClass, -1, text, kChild | SS_LEFT, x, y, cx, 8};
}

}  // namespace

void RegisterAddEventTemplates() {
  DialogTemplate event;
  event.caption = L"Insert Event";
  event.style = kDialog;
  event.cx = 251;
  // Room for the expanded form: the button row ends at 68 + 14 = 82, and the expandable part
  // starts at 92.
  event.cy = 162;
  event.fontFace = L"MS Sans Serif";
  // The category combo's height of 80 includes its dropped list, so it may run past the dialog's
  // 162.
  event.items = {
      Label(L"Start", 7, 7, 80),
      {kEditClass, Id(IDC_EVENT_START), L"", kField | ES_AUTOHSCROLL | ES_NOHIDESEL, 7, 17, 115, 14},
      Label(L"End", 129, 7, 80),
      {kEditClass, Id(IDC_EVENT_END), L"", kField | ES_AUTOHSCROLL | ES_NOHIDESEL, 129, 17, 115, 14},
      Label(L"Event Name", 7, 36, 120),
      {CRichEditCtrl::kClassName, Id(IDC_EVENT_NAME), L"", kField | ES_AUTOHSCROLL, 7, 46, 237, 14},
      {kButtonClass, IDOK, L"Add", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 68, 60, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 73, 68, 60, 14},
      {kButtonClass, Id(IDC_EVENT_ADVANCED), L"Advanced >>", kChild | WS_TABSTOP | BS_PUSHBUTTON, 184, 68, 60, 14},
      Label(L"Notes", 7, 92, 120),
      {CRichEditCtrl::kClassName, Id(IDC_EVENT_NOTES), L"",
       kField | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL, 7, 102, 237, 32},
      Label(L"Category", 7, 140, 40),
      {kComboBoxClass, Id(IDC_EVENT_CATEGORY), L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
       50, 138, 194, 80},
  };
  RegisterDialogResource(IDD_ADD_EVENT, std::move(event));

  DialogTemplate name;
  name.style = kDialog;
  name.cx = 186;
  name.cy = 65;
  name.fontFace = L"MS Sans Serif";
  // The buttons are centred: they span 39 to 97 + 50 = 147, which leaves 186 - 147 = 39 on the
  // right.
  name.items = {
      Label(L"Enter a new category name:", 7, 7, 172),
      {kEditClass, Id(IDC_CATEGORY_NAME), L"", kField | ES_AUTOHSCROLL, 7, 19, 172, 14},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 39, 44, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 97, 44, 50, 14},
  };
  RegisterDialogResource(IDD_CATEGORY_NAME, std::move(name));
}

}  // namespace yarnlog
