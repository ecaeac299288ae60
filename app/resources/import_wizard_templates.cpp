// The import wizard's steps in dialog units, the rows of boxes spaced for the toolkit's taller combo boxes: the delimiters, options and preview of the file, then
// the name box over the list of its columns.
#include "app/resources/import_wizard_templates.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/wnd.h"

namespace yarnlog {

namespace {

// Registers the two wizard steps as child dialogs of one size, so that either fits the same frame.
// ImportStep supplies the shared style and size, and RegisterImportWizardTemplates adds each
// step's items. The style constants make the combo boxes, check boxes and lists behave alike in
// both steps.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// CBS_DROPDOWNLIST allows only a choice from the list, with no typing.
constexpr DWORD kDropList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
// LVS_OWNERDATA makes the list virtual: it stores no rows, so its owner must set the item count
// and supply the text on request. LVS_SHOWSELALWAYS keeps the selection visible when the focus is
// elsewhere.
constexpr DWORD kReportList =
    kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_OWNERDATA;

// The items are left empty for the caller to fill.
DialogTemplate ImportStep(const wchar_t* caption) {
  DialogTemplate dialog;
  dialog.caption = caption;
  dialog.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
  dialog.cx = 320;
  dialog.cy = 190;
  return dialog;
}

}  // namespace

void RegisterImportWizardTemplates() {
  DialogTemplate delimiters = ImportStep(L"Import Text - Step 1 of 2");
  // Combo rows start at 7, 29 and 51, 22 apart, with each label 2 lower to line up with the text
  // in its box. The preview ends at 98 + 85 = 183, which leaves a margin of 7 in the height of
  // 190.
  delimiters.items = {
      {kStaticClass, -1, L"File Type:", kChild | SS_LEFT, 7, 9, 60, 8},
      {kComboBoxClass, static_cast<int>(IDC_IMPORT_FILE_TYPE), L"", kDropList, 80, 7, 170, 80},
      {kStaticClass, -1, L"Field Delimiter:", kChild | SS_LEFT, 7, 31, 70, 8},
      {kComboBoxClass, static_cast<int>(IDC_IMPORT_DELIMITER), L"", kDropList, 80, 29, 60, 80},
      {kStaticClass, -1, L"Text Qualifier:", kChild | SS_LEFT, 160, 31, 60, 8},
      {kComboBoxClass, static_cast<int>(IDC_IMPORT_QUALIFIER), L"", kDropList, 225, 29, 60, 60},
      {kStaticClass, -1, L"Row Delimiter:", kChild | SS_LEFT, 7, 53, 70, 8},
      {kComboBoxClass, static_cast<int>(IDC_IMPORT_ROW_DELIMITER), L"", kDropList, 80, 51, 60, 40},
      {kButtonClass, static_cast<int>(IDC_IMPORT_FIRST_ROW), L"First row contains field names", kCheck, 7, 74, 140, 10},
      {kButtonClass, static_cast<int>(IDC_IMPORT_MERGE), L"Treat consecutive delimiters as one", kCheck, 160, 74, 150, 10},
      {kStaticClass, static_cast<int>(IDC_IMPORT_PREVIEW_LABEL), L"Preview:", kChild | SS_LEFT, 7, 88, 100, 8},
      {CListCtrl::kClassName, static_cast<int>(IDC_IMPORT_PREVIEW), L"", kReportList, 7, 98, 306, 85},
  };
  RegisterDialogResource(IDD_IMPORT_DELIMITERS, std::move(delimiters));

  DialogTemplate columns = ImportStep(L"Import Text - Step 2 of 2");
  // The list takes the room down to the same 183, as 27 + 156. The combo's 140 counts its dropped
  // list, so it may overlap the list below.
  columns.items = {
      {kStaticClass, -1, L"Column name:", kChild | SS_LEFT, 7, 9, 60, 8},
      {kComboBoxClass, static_cast<int>(IDC_IMPORT_NAME), L"", kDropList, 70, 7, 150, 140},
      {CListCtrl::kClassName, static_cast<int>(IDC_IMPORT_COLUMNS), L"", kReportList, 7, 27, 306, 156},
  };
  RegisterDialogResource(IDD_IMPORT_COLUMNS, std::move(columns));
}

}  // namespace yarnlog
