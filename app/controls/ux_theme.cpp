// CUxTheme: binding the theme library by path, the neutral answers without it, and the control-colour
// step of the themed pages.
#include "app/controls/ux_theme.h"

#include <dlfcn.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/io/shell_folders.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/text/encoding.h"

namespace {

// The theme library's file: the system's name with this platform's extension for shared libraries.
constexpr const wchar_t* kThemeLibraryFile = L"UxTheme.so";

// The cast takes its type from target, and dlsym knows a name but no signature, so a field's alias
// must match the library's function exactly; a mismatch would show only when the function is
// called. False means the name was not found.
template <class F>
bool BindThemeFunction(void* module, const char* name, F& target) {
  target = reinterpret_cast<F>(dlsym(module, name));
  return target != nullptr;
}

}  // namespace

// Any answer but S_OK leaves the object unbound, with the wrappers giving their neutral results.
CUxTheme::CUxTheme() {
  wchar_t folder[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_SYSTEM, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return;
  Bind(folder);
}

CUxTheme::CUxTheme(const std::wstring& folder) { Bind(folder); }

CUxTheme::~CUxTheme() {
  if (m_hModule) dlclose(m_hModule);
}

// Puts the file name after the folder with exactly one slash between them: both "/opt/themes" and
// "/opt/themes/" give "/opt/themes/UxTheme.so". The test for an empty folder must stay first,
// because back() needs at least one character.
void CUxTheme::Bind(const std::wstring& folder) {
  if (folder.empty()) return;
  std::wstring path = folder;
  if (path.back() != L'/') path += L'/';
  path += kThemeLibraryFile;
  // RTLD_NOW resolves the library's own references here, so a library that cannot be completed
  // fails at loading and not in the middle of a paint. RTLD_LOCAL keeps its symbols out of later
  // lookups by other libraries.
  m_hModule = dlopen(text::ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_hModule) return;
  // The chain stops at the first name that is missing, so the fields after it keep their null.
  const bool bound = BindThemeFunction(m_hModule, "OpenThemeData", m_pOpenThemeData) &&
                     BindThemeFunction(m_hModule, "CloseThemeData", m_pCloseThemeData) &&
                     BindThemeFunction(m_hModule, "DrawThemeBackground", m_pDrawThemeBackground) &&
                     BindThemeFunction(m_hModule, "GetThemeColor", m_pGetThemeColor) &&
                     BindThemeFunction(m_hModule, "DrawThemeText", m_pDrawThemeText) &&
                     BindThemeFunction(m_hModule, "IsThemeBackgroundPartiallyTransparent",
                                       m_pIsThemeBackgroundPartiallyTransparent) &&
                     BindThemeFunction(m_hModule, "DrawThemeParentBackground", m_pDrawThemeParentBackground);
  if (bound) return;
  // Functions found before the missing one still hold addresses inside the closed library.
  // Clearing m_hModule is what makes them unreachable, since the wrappers ask IsLoaded() and not
  // the single pointer; it also keeps the destructor from closing the library twice.
  dlclose(m_hModule);
  m_hModule = nullptr;
}

// A theme from here is the caller's to hand back through CloseThemeData.
CUxTheme::HTHEME CUxTheme::OpenThemeData(CWnd* window, const wchar_t* classList) const {
  return IsLoaded() ? m_pOpenThemeData(window, classList) : nullptr;
}

HRESULT CUxTheme::CloseThemeData(HTHEME theme) const { return IsLoaded() ? m_pCloseThemeData(theme) : S_FALSE; }

HRESULT CUxTheme::DrawThemeBackground(HTHEME theme, CDC* dc, int part, int state, const RECT* rect,
                                      const RECT* clip) const {
  return IsLoaded() ? m_pDrawThemeBackground(theme, dc, part, state, rect, clip) : S_FALSE;
}

HRESULT CUxTheme::GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color) const {
  return IsLoaded() ? m_pGetThemeColor(theme, part, state, property, color) : S_FALSE;
}

HRESULT CUxTheme::DrawThemeText(HTHEME theme, CDC* dc, int part, int state, const wchar_t* text, int count,
                                DWORD flags, DWORD flags2, const RECT* rect) const {
  return IsLoaded() ? m_pDrawThemeText(theme, dc, part, state, text, count, flags, flags2, rect) : S_FALSE;
}

BOOL CUxTheme::IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) const {
  return IsLoaded() ? m_pIsThemeBackgroundPartiallyTransparent(theme, part, state) : FALSE;
}

HRESULT CUxTheme::DrawThemeParentBackground(CWnd* window, CDC* dc, RECT* rect) const {
  return IsLoaded() ? m_pDrawThemeParentBackground(window, dc, rect) : S_FALSE;
}

// Read-only and disabled edit controls send CTLCOLOR_STATIC too, so the kind alone does not tell a
// label from an edit control; hence the class test, which must follow the null test.
BOOL CUxTheme::HandleCtlColor(CDC* dc, CWnd* control, UINT kind, HBRUSH* brush) const {
  if (kind != CTLCOLOR_STATIC || !control || control->IsKindOf(RUNTIME_CLASS(CEdit))) return FALSE;
  bool transparent = true;
  // Check boxes, radio buttons and group boxes (centred, right-aligned and picture statics) show the
  // page through only where buttons are themed.
  if (control->GetStyle() & 0x7) {
    // The theme is opened only to learn whether there is one, and closed at once. A left-aligned
    // static has 0 in these style bits and never gets here; a centred one has 1, a group box 7.
    HTHEME buttons = IsLoaded() ? OpenThemeData(AfxGetMainWnd(), L"Button") : nullptr;
    transparent = buttons != nullptr;
    if (buttons) CloseThemeData(buttons);
  }
  // The null brush paints nothing, so for a control that is not a static the pixels it now shows
  // are copied into dc first and serve as its background.
  if (!control->IsKindOf(RUNTIME_CLASS(CStatic))) {
    CRect client;
    control->GetClientRect(&client);
    CClientDC shown(control);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &shown, client.left, client.top, SRCCOPY);
  }
  if (transparent) dc->SetBkMode(TRANSPARENT);
  // A stock brush, which the caller need not delete. A caller that passes no brush still gets TRUE
  // and the changes made to dc.
  if (brush) *brush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  return TRUE;
}
