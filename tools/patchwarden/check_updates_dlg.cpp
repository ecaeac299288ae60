// The Check for Updates dialog: its texts with the product named, its fonts and its link.
#include "tools/patchwarden/check_updates_dlg.h"

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/proc/shell_execute.h"
#include "platform/ui/message_box.h"
#include "tools/patchwarden/patchwarden_ids.h"
#include "tools/patchwarden/product_text.h"

// Shows version and news texts with the product's name filled in, and opens a target when the link
// button is pressed. The caller sets the public members before DoModal; OnInitDialog completes the
// texts and the data exchange carries them to the controls. The map is built once, on the first
// call, and passes what it doesn't handle to CDialog's map.
const CMessageMap* CCheckUpdates::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDC_WHATS_NEW, &CCheckUpdates::OnWhatsNew),
                                msgmap::Destroy(&CCheckUpdates::OnDestroy)}};
  return &map;
}

CCheckUpdates::CCheckUpdates() : CDialog(IDD_CHECK_UPDATES) {}

void CCheckUpdates::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_CURRENT_VERSION, m_currentVersion);
  DDX_Text(dx, IDC_INSTRUCTION, m_instruction);
  DDX_Text(dx, IDC_NEWS, m_news);
}

BOOL CCheckUpdates::OnInitDialog() {
  // Both texts must be complete before the base call, which runs the data exchange that copies the
  // members into the controls.
  m_currentVersion = WithProductName(m_currentVersion, m_product);
  m_news = WithProductName(m_news, m_product);
  CDialog::OnInitDialog();
  // The introduction has no member: its text comes from the template, so it can be read only once
  // the controls exist.
  CString intro;
  GetDlgItemText(IDC_FROM_TIME_TO_TIME, intro);
  SetDlgItemText(IDC_FROM_TIME_TO_TIME, WithProductName(intro, m_product));
  LOGFONTW font{};
  if (CFont* dialogFont = GetFont(); dialogFont && dialogFont->GetLogFont(&font)) {
    LOGFONTW underlined = font;
    underlined.lfUnderline = TRUE;
    m_underlinedFont.CreateFontIndirect(&underlined);
    if (CWnd* link = GetDlgItem(IDC_WHATS_NEW)) link->SetFont(&m_underlinedFont);
    LOGFONTW bold = font;
    bold.lfWeight = 700;
    m_boldFont.CreateFontIndirect(&bold);
    if (CWnd* news = GetDlgItem(IDC_NEWS)) news->SetFont(&m_boldFont);
  }
  // Only the label changes; the button still ends the dialog with IDOK in both modes.
  if (m_updateMode) SetDlgItemText(IDOK, L"Update Now");
  return TRUE;
}

void CCheckUpdates::OnWhatsNew() { proc::ShellExecute(L"open", m_whatsNew.str()); }

void CCheckUpdates::OnDestroy() {
  // The controls let go of the fonts before they are deleted.
  for (const int id : {IDC_WHATS_NEW, IDC_NEWS}) {
    // FALSE leaves out the repaint, as the window is going away.
    if (CWnd* control = GetDlgItem(id)) control->SetFont(nullptr, FALSE);
  }
  m_boldFont.DeleteObject();
  m_underlinedFont.DeleteObject();
}
