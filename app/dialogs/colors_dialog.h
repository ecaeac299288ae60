// CColorsDialog: one button per named colour of the caller's table, with a swatch beside it, optionally
// grouped under labels; a click chooses that colour anew. ColorsDialogEntry is a row of the table.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/button.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/win/cstring.h"

struct ColorsDialogEntry {
  // The colour of an entry that covers several colours.
  static constexpr COLORREF kSeveralColors = 0xFFFFFFFF;

  CString name;
  COLORREF color = 0;
  BYTE multiple = 0;  // 1: the entry covers several different colours
  int group = -1;     // index into the group names; -1 for none

  static ColorsDialogEntry FromColor(const CString& name, COLORREF color, int group);
  // Fewer than two colours give the first (black for none); more give several colours.
  static ColorsDialogEntry FromColors(const CString& name, const std::vector<COLORREF>& colors, int group);
};

class CColorsDialog : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The button of entry j has this id plus j.
  static constexpr UINT kFirstButtonId = 65001;

  explicit CColorsDialog(CWnd* parent = nullptr);

  // The caller's table, read for its colours after IDOK; ended any other way the dialog leaves the
  // entries as it found them. The group names are null when there are no groups.
  ColorsDialogEntry* m_pEntries = nullptr;
  const CString* m_pGroupNames = nullptr;
  BYTE m_nEntries = 0;
  BYTE m_nGroups = 0;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool HasGroups() const { return m_pGroupNames && m_nGroups > 0; }
  void OnPaint();
  void OnDestroy();

  std::vector<ColorsDialogEntry> m_Opened;  // the entries as OnInitDialog found them
  bool m_bConfirmed = false;
  CFont m_Font;  // the OK button's, for the labels and buttons
  std::vector<std::unique_ptr<CButton>> m_Buttons;
  std::vector<std::unique_ptr<CStatic>> m_Labels;
};
