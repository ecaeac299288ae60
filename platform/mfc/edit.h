// CEdit: a text field over wxTextCtrl, one line or (ES_MULTILINE) several, with its text and selection;
// its keys and focus reach its own message map, and losing the focus tells the parent EN_KILLFOCUS.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/mfc/control_messages.h"  // EN_SETFOCUS, EN_KILLFOCUS
#include "platform/mfc/dialog_template.h"   // the edit styles

class CEdit : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CEdit)

 public:
  static constexpr const wchar_t* kClassName = L"EDIT";

  // Character positions; an end of -1 means the end of the text. Selecting scrolls the caret into
  // view unless noScroll.
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;
};
