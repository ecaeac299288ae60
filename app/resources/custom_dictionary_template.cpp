// The Custom Dictionary dialog in dialog units: the sorted word list beside Add and Remove, and the word
// to add under it.
#include "app/resources/custom_dictionary_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

// Describes the dialog as a list of items in dialog units and registers it under
// IDD_CUSTOM_DICTIONARY. The handlers behind the buttons find their controls by the ids given
// here.
void RegisterCustomDictionaryTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog;
  dialog.caption = L"Custom Dictionary";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  // The right-hand buttons end at 157 + 50 = 207, which keeps the margin of 7 that the list has on
  // the left.
  dialog.cx = 214;
  dialog.cy = 170;
  // LBS_SORT makes an index follow the sorted order, not the order of adding, and LBS_EXTENDEDSEL
  // allows several words to be selected at once. OK is the default button, not Add.
  dialog.items = {
      {kListBoxClass, static_cast<int>(IDC_DICTIONARY_WORDS), L"",
       kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT | LBS_EXTENDEDSEL, 7, 7, 140, 118},
      {kButtonClass, static_cast<int>(IDC_DICTIONARY_ADD), L"Add", kChild | WS_TABSTOP | BS_PUSHBUTTON, 157, 7, 50, 14},
      {kButtonClass, static_cast<int>(IDC_DICTIONARY_REMOVE), L"Remove", kChild | WS_TABSTOP | BS_PUSHBUTTON, 157, 25, 50, 14},
      {kStaticClass, -1, L"Word:", kChild | SS_LEFT, 7, 132, 24, 9},
      {kEditClass, static_cast<int>(IDC_DICTIONARY_WORD), L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 33, 130, 114, 13},
      {kButtonClass, IDOK, L"OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 103, 150, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 157, 150, 50, 14},
  };
  RegisterDialogResource(IDD_CUSTOM_DICTIONARY, std::move(dialog));
}

}  // namespace yarnlog
