// CCustomDictionaryDlg: the words of the user's dictionary in a sorted list, to add and remove words;
// OK hands the whole list back.
#pragma once

#include <vector>

#include "platform/mfc/dialog.h"
#include "platform/mfc/list_box.h"
#include "platform/win/cstring.h"

class CCustomDictionaryDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CCustomDictionaryDlg(CWnd* parent = nullptr);

  // The longest word a dictionary takes.
  static constexpr int kLongestWord = 80;

  // The lexicon's entries as the caller read them: NUL-ended, each word before its first TAB; the walk
  // stops at an empty entry or at the end.
  const wchar_t* m_pLexiconStart = nullptr;
  const wchar_t* m_pLexiconEnd = nullptr;
  // Every word of the list after OK; the count stays -1 until then.
  std::vector<CString> m_Words;
  int m_nWordCount = -1;
  CString m_strWord;
  CListBox m_WordList;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnAdd();
  void OnRemove();
};
