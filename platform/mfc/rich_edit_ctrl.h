// CRichEditCtrl: a text field over a rich wxTextCtrl, one line or several as the style says; its keys,
// characters, clicks and focus reach its own message map, its changes reach it reflected (OCM_COMMAND)
// and its parent as EN_CHANGE, and ranges of text carry character formats.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/mfc/dialog_template.h"  // the edit styles
#include "platform/win/cstring.h"

#include <functional>

// A control's own notification, offered to the control before its parent hears it.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00, OCM_COMMAND = WM_REFLECT_BASE + 0x0111;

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
  // The most characters the user may type (and ReplaceSel put in); 0 lifts the limit.
  void LimitText(long maxChars = 0);
  // The text is at its limit: nothing more may be typed over the selection.
  bool IsFull() const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);

  // Character formats: the members dwMask names are set on the selection, or on what is typed next
  // when nothing is selected (the default format: on the whole text and what is typed after).
  BOOL SetSelectionCharFormat(const CHARFORMAT2& format);
  BOOL SetDefaultCharFormat(const CHARFORMAT2& format);
  // What is typed next takes the format; the text keeps its own.
  BOOL SetTypingCharFormat(const CHARFORMAT2& format);
  // The same on a range, formatted in place: the selection and the view stay as they are.
  BOOL SetRangeCharFormat(long start, long end, const CHARFORMAT2& format);
  // The character under the point (client pixels): the nearest one, or the text's length past its end.
  int CharFromPos(CPoint point) const;
  // Off, the field shows no change one by one; on again, it repaints whole.
  void SetRedraw(BOOL redraw = TRUE);
  // The first character the view shows, and bringing it back to the view.
  long GetFirstVisiblePosition() const;
  void SetFirstVisiblePosition(long position);
  // EM_SETBKGNDCOLOR: the system window colour, or the colour given; answers the colour before.
  COLORREF SetBackgroundColor(BOOL systemColor, COLORREF color);
  DWORD SetEventMask(DWORD mask);
  DWORD GetEventMask() const { return m_dwEventMask; }
  // The format of the selection (of the character after the caret when nothing is selected); the
  // answer and dwMask hold the members that are the same all over the selection.
  DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;
  // True for a field that draws its border in its own non-client frame: the toolkit draws none.
  virtual bool DrawsOwnBorder() const { return false; }
  // For a handler of the key, character, click or focus in progress: the field's own handling of it
  // (the caret moved, the character inserted) runs once the handler returns, and then the work, which
  // thus sees its result.
  void RunDefault() { m_bDefaultWanted = true; }
  void AfterDefault(std::function<void()> work);

 private:
  // Offers the event's message to the map; the field's own handling runs when no entry takes it or the
  // entry asked for it.
  bool Deliver(UINT message, WPARAM wParam, LPARAM lParam);
  CHARFORMAT2 FormatAt(long position) const;
  bool ApplyFormat(long start, long end, const CHARFORMAT2& format);

  bool m_bDefaultWanted = false;
  DWORD m_dwEventMask = 0;
  long m_nTextLimit = 0;
};
