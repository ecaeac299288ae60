// The texts dialog: a row per entry of the caller's table (its check box and its text field), the box
// turning the text on and off, the texts read back on OK, and the flags put back unless OK.
#include "app/dialogs/texts_dialog.h"

#include "app/dialogs/dialog_rows.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"

const CMessageMap* CTextsDialog::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(), {msgmap::Destroy(&CTextsDialog::OnDestroy)}};
  return &map;
}

CTextsDialog::CTextsDialog(CWnd* parent) : CDialog(IDD_TEXTS, parent) {}

BOOL CTextsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bConfirmed = false;
  if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
  if (!m_pEntries || m_nEntries == 0) return TRUE;
  for (int j = 0; j < m_nEntries; ++j) m_OpenedFlags.push_back(m_pEntries[j].enabled);
  dialog_rows::SetHeightKeepingButtons(*this, dialog_rows::OkButtonClient(*this).Height() + 45 * m_nEntries + 55);

  CRect window;
  GetWindowRect(&window);
  const int left = (window.Width() - 278) / 2;
  const bool hasFont = dialog_rows::CopyOkButtonFont(*this, m_Font) != FALSE;
  for (int j = 0; j < m_nEntries; ++j) {
    const TextsDialogEntry& entry = m_pEntries[j];
    const int top = 10 + 45 * j;
    auto box = std::make_unique<CButton>();
    box->Create(entry.name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, CRect(left, top, left + 60, top + 11), this,
                kFirstBoxId + j);
    box->SendMessage(BM_SETCHECK, entry.enabled ? BST_CHECKED : BST_UNCHECKED);
    auto edit = std::make_unique<CEdit>();
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                            (entry.enabled ? 0 : WS_DISABLED);
    edit->Create(editStyle, CRect(left + 70, top, left + 270, top + 35), this, kFirstEditId + j);
    edit->SetWindowText(entry.text);
    if (hasFont) {
      box->SetFont(&m_Font);
      edit->SetFont(&m_Font);
    }
    m_Boxes.push_back(std::move(box));
    m_Edits.push_back(std::move(edit));
  }
  return TRUE;
}

BOOL CTextsDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (!m_pEntries || id < kFirstBoxId || id >= kFirstBoxId + m_nEntries || id - kFirstBoxId >= m_Boxes.size())
    return CDialog::OnCommand(wParam, lParam);
  const size_t j = id - kFirstBoxId;
  TextsDialogEntry& entry = m_pEntries[j];
  entry.enabled = entry.enabled ? 0 : 1;
  m_Boxes[j]->SendMessage(BM_SETCHECK, entry.enabled ? BST_CHECKED : BST_UNCHECKED);
  m_Edits[j]->EnableWindow(entry.enabled);
  return TRUE;
}

void CTextsDialog::OnOK() {
  for (size_t j = 0; m_pEntries && j < m_Edits.size(); ++j) m_Edits[j]->GetWindowText(m_pEntries[j].text);
  m_bConfirmed = true;
  CDialog::OnOK();
}

void CTextsDialog::OnDestroy() {
  m_Boxes.clear();
  m_Edits.clear();
  m_Font.DeleteObject();
  // Only OK hands the choices over; a box clicked in a dialog that ended otherwise counts for nothing.
  if (!m_bConfirmed && m_pEntries)
    for (size_t j = 0; j < m_OpenedFlags.size(); ++j) m_pEntries[j].enabled = m_OpenedFlags[j];
  m_OpenedFlags.clear();
}
