// The Custom Dictionary dialog: its word list filled from the lexicon's entries, Add, Remove and OK.
#include "app/dialogs/custom_dictionary_dlg.h"

#include <algorithm>

#include "app/resources/resource_ids.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"

// Edits a word list that lives in the list box while the dialog is open. OnInitDialog fills it
// from the caller's lexicon buffer, which is only read, and OnAdd and OnRemove change the box
// alone. OnOK copies the whole list into m_Words and sets the count, so a dialog cancelled on
// first use leaves the count at -1.
const CMessageMap* CCustomDictionaryDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {
                                   msgmap::Command(IDC_DICTIONARY_ADD, &CCustomDictionaryDlg::OnAdd),
                                   msgmap::Command(IDC_DICTIONARY_REMOVE, &CCustomDictionaryDlg::OnRemove),
                               }};
  return &map;
}

CCustomDictionaryDlg::CCustomDictionaryDlg(CWnd* parent) : CDialog(IDD_CUSTOM_DICTIONARY, parent) {}

void CCustomDictionaryDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DICTIONARY_WORDS, m_WordList);
  DDX_Text(dx, IDC_DICTIONARY_WORD, m_strWord);
}

BOOL CCustomDictionaryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // For "cat", TAB, "x", NUL, "dog", NUL the words are cat and dog. A null start skips the loop.
  for (const wchar_t* entry = m_pLexiconStart; entry && entry < m_pLexiconEnd && *entry;) {
    const wchar_t* end = std::find(entry, m_pLexiconEnd, L'\0');
    const wchar_t* wordEnd = std::find(entry, end, L'\t');
    m_WordList.AddString(CString(std::wstring(entry, wordEnd).c_str()));
    // A last entry without a NUL ends at the buffer's end, which must not be stepped over.
    entry = end == m_pLexiconEnd ? end : end + 1;
  }
  return TRUE;
}

void CCustomDictionaryDlg::OnAdd() {
  UpdateData(TRUE);
  // A word of 80 characters passes and one of 81 is refused, its text left in the edit box.
  if (m_strWord.GetLength() > kLongestWord) {
    AfxMessageBox(L"The length of the word should not exceed 80 characters.");
    return;
  }
  m_WordList.AddString(m_strWord);
  m_strWord.Empty();
  // Writes the emptied string back, which clears the edit box.
  UpdateData(FALSE);
}

void CCustomDictionaryDlg::OnRemove() {
  // Runs backwards because a deletion shifts the indices of the items after it.
  for (int i = m_WordList.GetCount() - 1; i >= 0; --i)
    if (m_WordList.GetSel(i) > 0) m_WordList.DeleteString(static_cast<UINT>(i));
}

void CCustomDictionaryDlg::OnOK() {
  m_Words.clear();
  for (int i = 0; i < m_WordList.GetCount(); ++i) {
    CString word;
    m_WordList.GetText(i, word);
    m_Words.push_back(word);
  }
  m_nWordCount = static_cast<int>(m_Words.size());
  CDialog::OnOK();
}
