// The rich text field on the toolkit's text control.
#include "platform/mfc/rich_edit_ctrl.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "platform/mfc/control_messages.h"

#include "platform/wxui/wx_text.h"

VZ_IMPLEMENT_DYNAMIC(CRichEditCtrl, CCommonControl)

// The drawing kit's call that the toolkit does not pass on: a scrolled field that shows no bars.
extern "C" void gtk_scrolled_window_set_policy(void* window, int horizontal, int vertical);

namespace {

constexpr int kScrollsWithoutBar = 3;  // the kit's "external" policy: scrolls, never shows a bar

wxTextCtrl* Text(const CWnd& wnd) { return static_cast<wxTextCtrl*>(wnd.GetWx()); }

wxColour Colour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ColorRef(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }

// The toolkit's attributes for the members the format names; the rest stay as they are.
wxTextAttr AttrOf(const CHARFORMAT2& format, const wxTextCtrl& field) {
  wxTextAttr attr;
  if (format.dwMask & CFM_BOLD) attr.SetFontWeight(format.dwEffects & CFE_BOLD ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  if (format.dwMask & CFM_ITALIC) attr.SetFontStyle(format.dwEffects & CFE_ITALIC ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  if (format.dwMask & CFM_UNDERLINE) attr.SetFontUnderlined((format.dwEffects & CFE_UNDERLINE) != 0);
  if (format.dwMask & CFM_SIZE && format.yHeight > 0) attr.SetFontPointSize(static_cast<int>((format.yHeight + 10) / 20));
  if (format.dwMask & CFM_COLOR) {
    attr.SetTextColour(format.dwEffects & CFE_AUTOCOLOR ? field.GetForegroundColour() : Colour(format.crTextColor));
  }
  return attr;
}

CHARFORMAT2 FormatOf(const wxTextAttr& attr, const wxTextCtrl& field) {
  CHARFORMAT2 format;
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_SIZE;
  if (attr.HasFontWeight() && attr.GetFontWeight() >= wxFONTWEIGHT_BOLD) format.dwEffects |= CFE_BOLD;
  if (attr.HasFontItalic() && attr.GetFontStyle() == wxFONTSTYLE_ITALIC) format.dwEffects |= CFE_ITALIC;
  if (attr.HasFontUnderlined() && attr.GetFontUnderlined()) format.dwEffects |= CFE_UNDERLINE;
  const wxColour own = field.GetForegroundColour();
  const wxColour colour = attr.HasTextColour() && attr.GetTextColour().IsOk() ? attr.GetTextColour() : own;
  // Text in the field's own colour reads as automatic, however it came to be so.
  if (ColorRef(colour) == ColorRef(own)) format.dwEffects |= CFE_AUTOCOLOR;
  else format.crTextColor = ColorRef(colour);
  const int points = attr.HasFontPointSize() ? attr.GetFontSize() : field.GetFont().GetPointSize();
  format.yHeight = points * 20;
  return format;
}

// The members two formats share.
DWORD SameMembers(const CHARFORMAT2& a, const CHARFORMAT2& b) {
  DWORD same = 0;
  for (DWORD effect : {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE}) {
    if ((a.dwEffects & effect) == (b.dwEffects & effect)) same |= effect;
  }
  if ((a.dwEffects & CFE_AUTOCOLOR) == (b.dwEffects & CFE_AUTOCOLOR) && a.crTextColor == b.crTextColor) same |= CFM_COLOR;
  if (a.yHeight == b.yHeight) same |= CFM_SIZE;
  return same;
}

}  // namespace

wxWindow* CRichEditCtrl::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  // The toolkit's one-line field shows a single format, so a one-line field is its multi-line field
  // without wrapping or scroll bars that never takes a line break.
  const bool oneLine = !(style & ES_MULTILINE);
  long textStyle = wxTE_RICH2 | wxTE_NOHIDESEL | wxTE_MULTILINE;
  if (oneLine) textStyle |= wxTE_DONTWRAP | wxTE_NO_VSCROLL;
  if (style & ES_READONLY) textStyle |= wxTE_READONLY;
  if (DrawsOwnBorder()) textStyle |= wxBORDER_NONE;
  auto* field = new wxTextCtrl(parent, wxId, wxEmptyString, wxPoint(rect.left, rect.top),
                               wxSize(rect.Width(), rect.Height()), textStyle);
  if (oneLine) gtk_scrolled_window_set_policy(field->GetHandle(), kScrollsWithoutBar, kScrollsWithoutBar);
  return field;
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  start = end = 0;
  if (m_hWnd) Text(*this)->GetSelection(&start, &end);
}

void CRichEditCtrl::SetSel(long start, long end) {
  if (m_hWnd) Text(*this)->SetSelection(start, end);
}

void CRichEditCtrl::ReplaceSel(const wchar_t* text, BOOL) {
  if (!m_hWnd) return;
  wxTextCtrl* field = Text(*this);
  long start = 0, end = 0;
  field->GetSelection(&start, &end);
  std::wstring replacement = text ? text : L"";
  // Within the limit only as much goes in as there is room for.
  if (m_nTextLimit > 0) {
    const long room = std::max(0L, m_nTextLimit - (field->GetLastPosition() - (end - start)));
    if (static_cast<long>(replacement.size()) > room) replacement.resize(static_cast<size_t>(room));
  }
  field->Replace(start, end, wxui::ToWx(replacement.c_str()));
}

bool CRichEditCtrl::IsFull() const {
  if (m_nTextLimit <= 0 || !m_hWnd) return false;
  long start = 0, end = 0;
  Text(*this)->GetSelection(&start, &end);
  return Text(*this)->GetLastPosition() - (end - start) >= m_nTextLimit;
}

long CRichEditCtrl::GetTextLength() const { return m_hWnd ? Text(*this)->GetLastPosition() : 0; }

int CRichEditCtrl::GetLineCount() const { return m_hWnd ? Text(*this)->GetNumberOfLines() : 0; }

void CRichEditCtrl::LimitText(long maxChars) {
  // The toolkit limits one-line fields only; this field is always its multi-line one.
  m_nTextLimit = maxChars > 0 ? maxChars : 0;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
  if (!m_hWnd) return FALSE;
  Text(*this)->SetEditable(!readOnly);
  return TRUE;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2& format) {
  if (!m_hWnd) return FALSE;
  wxTextCtrl* field = Text(*this);
  long start = 0, end = 0;
  field->GetSelection(&start, &end);
  // Nothing selected: what is typed at the caret takes the format.
  if (start == end) return SetTypingCharFormat(format);
  return ApplyFormat(start, end, format) ? TRUE : FALSE;
}

BOOL CRichEditCtrl::SetTypingCharFormat(const CHARFORMAT2& format) {
  if (!m_hWnd) return FALSE;
  wxTextCtrl* field = Text(*this);
  wxTextAttr typing = field->GetDefaultStyle();
  typing.Apply(AttrOf(format, *field));
  return field->SetDefaultStyle(typing) ? TRUE : FALSE;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT2& format) {
  if (!m_hWnd) return FALSE;
  wxTextCtrl* field = Text(*this);
  const wxTextAttr attr = AttrOf(format, *field);
  wxTextAttr typing = field->GetDefaultStyle();
  typing.Apply(attr);
  field->SetDefaultStyle(typing);
  return ApplyFormat(0, field->GetLastPosition(), format) ? TRUE : FALSE;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& format) const {
  format = CHARFORMAT2{};
  if (!m_hWnd) return 0;
  long start = 0, end = 0;
  Text(*this)->GetSelection(&start, &end);
  format = FormatAt(start);
  for (long position = start + 1; position < end && format.dwMask; ++position) {
    format.dwMask &= SameMembers(format, FormatAt(position));
  }
  return format.dwMask;
}

BOOL CRichEditCtrl::SetRangeCharFormat(long start, long end, const CHARFORMAT2& format) {
  if (!m_hWnd) return FALSE;
  const long last = Text(*this)->GetLastPosition();
  start = std::clamp(start, 0L, last);
  end = end < 0 ? last : std::clamp(end, start, last);
  return start < end && ApplyFormat(start, end, format) ? TRUE : FALSE;
}

int CRichEditCtrl::CharFromPos(CPoint point) const {
  if (!m_hWnd) return 0;
  long position = 0;
  const wxTextCtrlHitTestResult hit = Text(*this)->HitTest(wxPoint(point.x, point.y), &position);
  if (hit == wxTE_HT_UNKNOWN || hit == wxTE_HT_BELOW || hit == wxTE_HT_BEYOND) return static_cast<int>(GetTextLength());
  return static_cast<int>(position);
}

void CRichEditCtrl::SetRedraw(BOOL redraw) {
  // The toolkit paints only once the running handler returns, so changes made with redrawing off never
  // show one by one; its own freezing swaps the field's text away and is not wanted here.
  if (m_hWnd && redraw) GetWx()->Refresh();
}

long CRichEditCtrl::GetFirstVisiblePosition() const {
  long position = 0;
  if (m_hWnd) Text(*this)->HitTest(wxPoint(1, 1), &position);
  return position;
}

void CRichEditCtrl::SetFirstVisiblePosition(long position) {
  if (m_hWnd) Text(*this)->ShowPosition(position);
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColor, COLORREF color) {
  return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, systemColor, static_cast<LPARAM>(color)));
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask) {
  const DWORD before = m_dwEventMask;
  m_dwEventMask = mask;
  return before;
}

CHARFORMAT2 CRichEditCtrl::FormatAt(long position) const {
  wxTextCtrl* field = Text(*this);
  // The toolkit reports a character merged with the typing format; without one it reports the character.
  const wxTextAttr typing = field->GetDefaultStyle();
  field->SetDefaultStyle(wxTextAttr());
  wxTextAttr attr;
  field->GetStyle(position, attr);
  field->SetDefaultStyle(typing);
  return FormatOf(attr, *field);
}

bool CRichEditCtrl::ApplyFormat(long start, long end, const CHARFORMAT2& format) {
  // The toolkit replaces a character's whole font with what it is given, so each run of equally
  // formatted characters gets its own format with the named members changed and the others kept.
  wxTextCtrl* field = Text(*this);
  const DWORD all = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_SIZE;
  auto merged = [&](long position) {
    CHARFORMAT2 f = FormatAt(position);
    f.dwEffects = (f.dwEffects & ~format.dwMask) | (format.dwEffects & format.dwMask);
    if (format.dwMask & CFM_COLOR) {
      f.dwEffects = (f.dwEffects & ~CFE_AUTOCOLOR) | (format.dwEffects & CFE_AUTOCOLOR);
      f.crTextColor = format.crTextColor;
    }
    if (format.dwMask & CFM_SIZE) f.yHeight = format.yHeight;
    return f;
  };
  bool applied = true;
  long runStart = start;
  CHARFORMAT2 run = merged(start);
  for (long position = start + 1; position <= end; ++position) {
    CHARFORMAT2 next;
    if (position < end) {
      next = merged(position);
      if (SameMembers(run, next) == all) continue;
    }
    applied = field->SetStyle(runStart, position, AttrOf(run, *field)) && applied;
    runStart = position;
    run = next;
  }
  return applied;
}
