// CWnd::SetFont and GetFont: a window's text font, given to its toolkit window.
#include <wx/fontdata.h>
#include <wx/window.h>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/wnd.h"
#include "platform/wxui/font_dialog.h"

// Keeps the font a window was given and passes its look on to the toolkit window. SetFont records
// the pointer even when there is no window yet, so GetFont can hand the same object back; with
// none recorded, GetFont builds a CFont from the toolkit window's font.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  m_pSetFont = font;
  LOGFONTW description{};
  wxWindow* window = GetWx();
  if (!window || !font || !font->GetLogFont(&description)) return;
  window->SetFont(wxui::FontDataFor(description, nullptr, 0).GetInitialFont());
  if (redraw) window->Refresh();
}

CFont* CWnd::GetFont() const {
  if (m_pSetFont) return m_pSetFont;
  wxWindow* window = GetWx();
  if (!window) return nullptr;
  wxFontData data;
  data.SetChosenFont(window->GetFont());
  LOGFONTW description{};
  wxui::TakeFontChoice(data, description, nullptr);
  m_ownFont = std::make_unique<CFont>();
  if (!m_ownFont->CreateFontIndirect(&description)) return nullptr;
  return m_ownFont.get();
}
