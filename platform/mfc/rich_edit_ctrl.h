// CRichEditCtrl: a text field over a rich wxTextCtrl, one line or several as the style says; its
// changes reach the parent as EN_CHANGE.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/win/cstring.h"

inline constexpr DWORD ES_MULTILINE = 0x4, ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80, ES_READONLY = 0x800,
                       ES_WANTRETURN = 0x1000;

class CRichEditCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CRichEditCtrl)

 public:
  static constexpr const wchar_t* kClassName = L"RichEdit20W";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CRichEditCtrl>(style, rect, parent, id);
  }

  // Character positions; an end of -1 means the end of the text.
  void GetSel(long& start, long& end) const;
  void SetSel(long start, long end);
  // Replaces the selection (inserts at the caret when nothing is selected).
  void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
  long GetTextLength() const;
  int GetLineCount() const;
  // The most characters the user may type; 0 lifts the limit.
  void LimitText(long maxChars = 0);
  BOOL SetReadOnly(BOOL readOnly = TRUE);

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
};
