// The print dialog shown from a dialog template of a module (PD_ENABLEPRINTTEMPLATE, the module's own
// template first): the template's
// controls with the standard print dialog's ids carry the range, copies and options.
#pragma once

#include "platform/win/types.h"

class CPrintDialog;

// Standard control ids of a print dialog template.
enum : int {
  IDC_PRINT_TO_FILE = 1040,  // chx1
  IDC_COLLATE = 1041,        // chx2
  IDC_ALL_PAGES = 1056,      // rad1
  IDC_SELECTION = 1057,      // rad2
  IDC_PAGE_RANGE = 1058,     // rad3
  IDC_RANGE_GROUP = 1072,    // grp1
  IDC_PRINTER_NAME = 1088,   // stc (the printer's name)
  IDC_FROM_TEXT = 1089,
  IDC_TO_TEXT = 1090,
  IDC_COPIES_TEXT = 1092,
  IDC_PRINTER_TEXT = 1093,
  IDC_FROM_PAGE = 1152,      // edt1
  IDC_TO_PAGE = 1153,        // edt2
  IDC_COPIES = 1154,         // edt3
};

namespace mfc_detail {

// IDOK with the dialog's PRINTDLG updated, IDCANCEL, or 0 when the template cannot be shown
// (CommDlgExtendedError then answers CDERR_FINDRESFAILURE).
INT_PTR RunPrintTemplate(CPrintDialog& dialog);

}  // namespace mfc_detail
