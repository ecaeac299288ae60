// Browsing always starts in the attachments folder: the link may be a web address, not a file's path.
#include "app/dialogs/add_edit_link_dialog.h"

#include "app/dialogs/linked_file_browse.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"

const CMessageMap* CAddEditLinkDialog::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDC_LINK_BROWSE, &CAddEditLinkDialog::OnBrowse)}};
  return &map;
}

CAddEditLinkDialog::CAddEditLinkDialog(const wchar_t* caption, CWnd* parent)
    : CDialog(IDD_ADD_EDIT_LINK, parent), m_strCaption(caption ? caption : L"") {}

// Runs in both directions: members to fields when the dialog opens, fields to members on OK. After
// Cancel the members still hold the caller's texts.
void CAddEditLinkDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_LINK_NAME, m_strName);
  DDX_Text(dx, IDC_LINK_TARGET, m_strLink);
}

BOOL CAddEditLinkDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  // Disabling stops the user's input but not the exchange: on OK the link is still read from its
  // field and comes back as it was shown. The name stays editable.
  if (!m_strSisterLink.IsEmpty()) {
    GetDlgItem(IDC_LINK_TARGET)->EnableWindow(FALSE);
    GetDlgItem(IDC_LINK_BROWSE)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CAddEditLinkDialog::OnBrowse() {
  const CString chosen = BrowseForLinkedFile(m_hWnd, GetAttachmentsFolder());
  // The choice goes into the field only and reaches m_strLink with the exchange on OK, so Cancel
  // drops it. An empty result leaves the present link in place.
  if (!chosen.IsEmpty()) SetDlgItemText(IDC_LINK_TARGET, chosen);
}
