// CTextsDialog: one check box and one multi-line text per named entry of the caller's table; the box
// says whether the entry's text is in use. TextsDialogEntry is a row of the table.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/button.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/edit.h"
#include "platform/win/cstring.h"

struct TextsDialogEntry {
  CString name;
  BYTE enabled = 0;
  CString text;
};

class CTextsDialog : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Entry j has the check box of this id plus j and the text field of the edit id plus j.
  static constexpr UINT kFirstBoxId = 65001;
  static constexpr UINT kFirstEditId = 64001;

  explicit CTextsDialog(CWnd* parent = nullptr);

  // The window's caption when not empty.
  CString m_strCaption;
  // The caller's table, read for its flags and texts after IDOK; ended any other way the dialog leaves
  // the entries as it found them.
  TextsDialogEntry* m_pEntries = nullptr;
  BYTE m_nEntries = 0;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnDestroy();

  std::vector<BYTE> m_OpenedFlags;  // the entries' flags as OnInitDialog found them
  bool m_bConfirmed = false;
  CFont m_Font;  // the OK button's, for the boxes and texts
  std::vector<std::unique_ptr<CButton>> m_Boxes;
  std::vector<std::unique_ptr<CEdit>> m_Edits;
};
