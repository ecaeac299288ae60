// The Edit Category Names dialog in dialog units: a tab control over OK and Cancel, and its page with
// the category list and the buttons beside it.
#include "app/resources/edit_categories_template.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/tab_ctrl.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"  // IDOK, IDCANCEL

namespace yarnlog {

namespace {

// Registers two templates: a framed dialog that holds a tab control, OK and Cancel, and a child
// page with the category list and its buttons. The page is a separate resource, sized to lie
// inside the tab control. CategoryButton gives the page's buttons one shared column and size, so a
// row differs only in id, text and height on the page.
constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;

int CategoryControlId(UINT id) { return static_cast<int>(id); }

// The column ends at 131 + 55 = 186, 7 short of the page's width of 193.
DialogItemTemplate CategoryButton(UINT id, const wchar_t* text, int y) {
  return {kButtonClass, CategoryControlId(id), text, kVisibleChild | WS_TABSTOP | BS_PUSHBUTTON, 131, y, 55, 14};
}

}  // namespace

void RegisterEditCategoriesTemplates() {
  DialogTemplate dialog;
  dialog.caption = L"Edit Category Names";
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
  dialog.cx = 210;
  dialog.cy = 168;
  dialog.fontFace = L"MS Sans Serif";
  dialog.items = {
      {CTabCtrl::kClassName, CategoryControlId(IDC_CATEGORY_TABS), L"", kVisibleChild | WS_TABSTOP, 7, 7, 196, 134},
      {kButtonClass, IDOK, L"OK", kVisibleChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 99, 147, 50, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kVisibleChild | WS_TABSTOP | BS_PUSHBUTTON, 153, 147, 50, 14},
  };
  RegisterDialogResource(IDD_EDIT_CATEGORIES, std::move(dialog));

  DialogTemplate page;
  page.caption = L"Categories";
  page.style = WS_CHILD | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
  // The tab control is 196 by 134, so a page of 193 by 124 leaves 10 units of height for the tab
  // strip.
  page.cx = 193;
  page.cy = 124;
  page.fontFace = L"MS Sans Serif";
  // Buttons step by 18, a height of 14 and a gap of 4; the jump from 43 to 85 sets Open and Save
  // apart. Save ends at 103 + 14 = 117, level with the list.
  page.items = {
      {kListBoxClass, CategoryControlId(IDC_CATEGORY_LIST), L"",
       kVisibleChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 7, 117, 110},
      CategoryButton(IDC_CATEGORY_NEW, L"New...", 7),
      CategoryButton(IDC_CATEGORY_RENAME, L"Rename...", 25),
      CategoryButton(IDC_CATEGORY_DELETE, L"Delete...", 43),
      CategoryButton(IDC_CATEGORY_OPEN, L"Open...", 85),
      CategoryButton(IDC_CATEGORY_SAVE, L"Save...", 103),
  };
  RegisterDialogResource(IDD_EDIT_CATEGORIES_PAGE, std::move(page));
}

}  // namespace yarnlog
