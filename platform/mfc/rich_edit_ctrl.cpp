// The rich text field on the toolkit's text control.
#include "platform/mfc/rich_edit_ctrl.h"

#include <wx/textctrl.h>

#include "platform/wxui/wx_text.h"

VZ_IMPLEMENT_DYNAMIC(CRichEditCtrl, CCommonControl)

namespace {
wxTextCtrl* Text(const CWnd& wnd) { return static_cast<wxTextCtrl*>(wnd.GetWx()); }
}  // namespace

wxWindow* CRichEditCtrl::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  long textStyle = wxTE_RICH2 | wxTE_NOHIDESEL;
  if (style & ES_MULTILINE) textStyle |= wxTE_MULTILINE;
  if (style & ES_READONLY) textStyle |= wxTE_READONLY;
  return new wxTextCtrl(parent, wxId, wxEmptyString, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                        textStyle);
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
  field->Replace(start, end, wxui::ToWx(text ? text : L""));
}

long CRichEditCtrl::GetTextLength() const { return m_hWnd ? Text(*this)->GetLastPosition() : 0; }

int CRichEditCtrl::GetLineCount() const { return m_hWnd ? Text(*this)->GetNumberOfLines() : 0; }

void CRichEditCtrl::LimitText(long maxChars) {
  if (m_hWnd) Text(*this)->SetMaxLength(maxChars > 0 ? static_cast<unsigned long>(maxChars) : 0);
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
  if (!m_hWnd) return FALSE;
  Text(*this)->SetEditable(!readOnly);
  return TRUE;
}
