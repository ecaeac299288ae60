// The Select by Date dialog: the range shown in the program's date format, the first date ready for
// typing over, and OK refused while the texts are no valid range.
#include "app/dialogs/dates_dialog.h"

#include <utility>

#include "app/resources/resource_ids.h"
#include "core/devices/date_entry_checks.h"
#include "core/foundations/date_settings.h"
#include "platform/ui/message_box.h"  // IDOK

CDatesDialog::CDatesDialog(CWnd* parent) : CDialog(IDD_SELECT_BY_DATE, parent) {}

BOOL CDatesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  for (auto [edit, id] : {std::pair{&m_FromEdit, IDC_DATES_FROM}, std::pair{&m_ToEdit, IDC_DATES_TO}}) {
    edit->SubclassDlgItem(id, this);
    edit->Init();
  }
  m_FromEdit.SetWindowText(m_From.FormatDate(GetDLLDateFormat()));
  m_ToEdit.SetWindowText(m_To.FormatDate(GetDLLDateFormat()));
  // The dialog shows with the first date ready to be typed over.
  m_FromEdit.SetFocus();
  m_FromEdit.SetSel(0, -1);
  return FALSE;
}

void CDatesDialog::OnOK() {
  // A second OK while the first one's message is open waits for that one's answer.
  if (m_bBusy) return;
  m_strFrom = m_FromEdit.GetWindowTextString();
  m_strTo = m_ToEdit.GetWindowTextString();
  m_bBusy = true;
  const int failed = VerifyDatesTimes(m_strFrom, L"", m_strTo, L"", true);
  m_bBusy = false;
  if (failed) return;
  m_From.Parse(m_strFrom, nullptr, nullptr, nullptr);
  m_To.Parse(m_strTo, nullptr, nullptr, nullptr);
  EndDialog(IDOK);
}
