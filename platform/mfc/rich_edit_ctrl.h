// CRichEditCtrl: a text field over a rich wxTextCtrl, one line or several as the style says; its
// changes reach the parent as EN_CHANGE, and ranges of a multi-line field carry character formats.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/mfc/dialog_template.h"  // the edit styles
#include "platform/win/cstring.h"

// What a character format sets (dwMask) and the effects it sets them to (dwEffects).
inline constexpr DWORD CFM_BOLD = 0x1, CFM_ITALIC = 0x2, CFM_UNDERLINE = 0x4, CFM_SIZE = 0x80000000,
                       CFM_COLOR = 0x40000000;
inline constexpr DWORD CFE_BOLD = 0x1, CFE_ITALIC = 0x2, CFE_UNDERLINE = 0x4, CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMAT2 {
  UINT cbSize = sizeof(CHARFORMAT2);
  DWORD dwMask = 0;
  DWORD dwEffects = 0;
  LONG yHeight = 0;  // twips
  COLORREF crTextColor = 0;  // unless CFE_AUTOCOLOR, which is the field's own text colour
};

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

  // Character formats: the members dwMask names are set on the selection, or on what is typed next
  // when nothing is selected (the default format: on the whole text and what is typed after). FALSE
  // for a one-line field, which shows a single format.
  BOOL SetSelectionCharFormat(const CHARFORMAT2& format);
  BOOL SetDefaultCharFormat(const CHARFORMAT2& format);
  // The format of the selection (of the character after the caret when nothing is selected); the
  // answer and dwMask hold the members that are the same all over the selection.
  DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;

 private:
  CHARFORMAT2 FormatAt(long position) const;
  bool ApplyFormat(long start, long end, const CHARFORMAT2& format);
};
