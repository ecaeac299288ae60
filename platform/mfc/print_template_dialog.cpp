// A print dialog on a module's template, exchanging PRINTDLG's range, copies and options.
#include "platform/mfc/print_template_dialog.h"

#include <algorithm>

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/print_info.h"
#include "platform/ui/message_box.h"
#include "platform/win/dev_names.h"

namespace {

// Shows a print dialog built from a module's template and carries the choices between its controls
// and the caller's PRINTDLG. The constructor loads the record into members, DoDataExchange moves
// them to and from the controls, and Take writes them back. RunPrintTemplate drives this and calls
// Take only after IDOK, so a cancelled dialog leaves the range, copies and options as they were.
constexpr DWORD CDERR_FINDRESFAILURE = 0x6;

class PrintTemplateDialog : public CDialog {
 public:
  PrintTemplateDialog(UINT templateId, PRINTDLG& pd) : CDialog(templateId), m_pd(pd) {
    // The radio button's index in its group: 0 all pages, 1 selection, 2 page range. A page range
    // wins when both flags are set.
    m_nRange = pd.Flags & PD_PAGENUMS ? 2 : pd.Flags & PD_SELECTION ? 1 : 0;
    // Without a chosen range the boxes start with the whole allowed one.
    m_nFrom = pd.Flags & PD_PAGENUMS ? pd.nFromPage : pd.nMinPage;
    m_nTo = pd.Flags & PD_PAGENUMS ? pd.nToPage : pd.nMaxPage;
    m_nCopies = std::max<int>(1, pd.nCopies);
    m_bToFile = (pd.Flags & PD_PRINTTOFILE) != 0;
    m_bCollate = (pd.Flags & PD_COLLATE) != 0;
  }

  BOOL OnInitDialog() override {
    const BOOL focus = CDialog::OnInitDialog();
    DeviceNames names;
    if (ReadDevNames(m_pd.hDevNames, names) && !names.device.empty()) SetDlgItemText(IDC_PRINTER_NAME, names.device.c_str());
    if (m_pd.Flags & PD_NOSELECTION)
      if (CWnd* selection = GetDlgItem(IDC_SELECTION)) selection->EnableWindow(FALSE);
    return focus;
  }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Radio(dx, IDC_ALL_PAGES, m_nRange);
    DDX_Text(dx, IDC_FROM_PAGE, m_nFrom);
    DDX_Text(dx, IDC_TO_PAGE, m_nTo);
    DDX_Text(dx, IDC_COPIES, m_nCopies);
    DDV_MinMaxInt(dx, m_nCopies, 1, 9999);
    DDX_Check(dx, IDC_PRINT_TO_FILE, m_bToFile);
    DDX_Check(dx, IDC_COLLATE, m_bCollate);
  }

  // The choice into the dialog's record; a range outside the allowed one is brought inside it.
  void Take() const {
    // All four flags are cleared first, so an option the user switched off does not linger.
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE | PD_COLLATE);
    if (m_nRange == 1) m_pd.Flags |= PD_SELECTION;
    // With pages 1 to 10 allowed, 0 to 50 becomes 1 to 10. The end is clamped from the new start,
    // so 8 to 3 becomes 8 to 8.
    const int from = std::clamp(m_nFrom, int(m_pd.nMinPage), int(m_pd.nMaxPage));
    const int to = std::clamp(m_nTo, from, int(m_pd.nMaxPage));
    ui::TakePrintChoice(m_pd, m_nRange != 2, static_cast<WORD>(from), static_cast<WORD>(to), static_cast<WORD>(m_nCopies));
    if (m_bToFile) m_pd.Flags |= PD_PRINTTOFILE;
    if (m_bCollate) m_pd.Flags |= PD_COLLATE;
  }

 private:
  PRINTDLG& m_pd;
  int m_nRange = 0, m_nFrom = 1, m_nTo = 1, m_nCopies = 1, m_bToFile = 0, m_bCollate = 0;
};

}  // namespace

namespace mfc_detail {

INT_PTR RunPrintTemplate(CPrintDialog& dialog) {
  // Clears the error of an earlier dialog, so that a cancel is not taken for a failure.
  ui::SetCommDlgError(0);
  const UINT id = ResourceId(dialog.m_pd.lpPrintTemplateName);
  if (!FindDialogResource(dialog.m_pd.hInstance, id)) {
    ui::SetCommDlgError(CDERR_FINDRESFAILURE);
    return 0;
  }
  PrintTemplateDialog shown(id, dialog.m_pd);
  shown.m_hResourceModule = dialog.m_pd.hInstance;
  shown.m_pParentWnd = dialog.m_pParentWnd;
  const INT_PTR result = shown.DoModal();
  if (result == IDOK) shown.Take();
  return result == IDOK ? IDOK : result == IDCANCEL ? IDCANCEL : 0;
}

}  // namespace mfc_detail
