// The "Spelling" page in dialog units: checking as you type above the options' group, the dictionaries'
// list, and the custom dictionary and reset buttons.
#include "app/resources/preferences_spelling_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

// Builds the page as a list of controls, each with its class, id, text, style and then left, top,
// width and height, and registers it under IDD_PREFERENCES_SPELLING. The template is built afresh
// on each call, and no window is created here.
void RegisterPreferencesSpellingTemplate() {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
  auto id = [](UINT value) { return static_cast<int>(value); };
  DialogTemplate dialog;
  dialog.caption = L"Spelling";
  dialog.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
  dialog.cx = 260;
  dialog.cy = 214;
  // The layout keeps a margin of 7 units: the widest controls end at 7 + 246 = 253 of 260, and the
  // buttons at 193 + 14 = 207 of 214. The six options stand 13 units apart, the last ending at 108
  // inside a group box that ends at 115. A doubled && shows as one ampersand, while a single &
  // marks the shortcut letter.
  dialog.items = {
      {kButtonClass, id(IDC_SPELL_AS_YOU_TYPE), L"Check spelling as you type", kCheck | WS_GROUP, 7, 7, 200, 10},
      {kButtonClass, id(IDC_SPELL_OPTIONS_GROUP), L"O&ptions", kChild | BS_GROUPBOX, 7, 21, 246, 94},
      {kButtonClass, id(IDC_SPELL_CAPITALISED), L"Check capitalized words (eg. Canada)", kCheck, 15, 33, 230, 10},
      {kButtonClass, id(IDC_SPELL_ALL_CAPS), L"Check all-caps words (eg. ASAP)", kCheck, 15, 46, 230, 10},
      {kButtonClass, id(IDC_SPELL_NUMBERS), L"Check words with numbers (eg. Win95)", kCheck, 15, 59, 230, 10},
      {kButtonClass, id(IDC_SPELL_MIXED_CASE), L"Check words with mixed case (eg. SuperBase)", kCheck, 15, 72, 230, 10},
      {kButtonClass, id(IDC_SPELL_ADDRESSES), L"Check Internet && file addresses (eg. http:/, com)", kCheck, 15, 85, 230, 10},
      {kButtonClass, id(IDC_SPELL_DOUBLED), L"Check doubled words (eg. the the)", kCheck, 15, 98, 230, 10},
      {CListCtrl::kClassName, id(IDC_SPELL_DICTIONARIES), L"",
       kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 7, 121, 246, 66},
      {kButtonClass, id(IDC_SPELL_CUSTOM_DICTIONARY), L"&Custom Dictionary ...", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       7, 193, 90, 14},
      {kButtonClass, id(IDC_SPELL_RESET), L"Reset", kChild | WS_TABSTOP | BS_PUSHBUTTON, 203, 193, 50, 14},
  };
  // The local template is given up here, so nothing may read it after this line.
  RegisterDialogResource(IDD_PREFERENCES_SPELLING, std::move(dialog));
}

}  // namespace yarnlog
