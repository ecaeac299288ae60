// A stand-in theme library for the theme tests: draws nothing, answers fixed values and records its
// background calls. Built a second time without DrawThemeParentBackground (UX_THEME_FIXTURE_INCOMPLETE).
#include "tests/app/controls/ux_theme_fixture/ux_theme_fixture.h"

#include "app/controls/ux_theme.h"

namespace {

UxThemeFixtureRecord g_record{};
int g_theme = 0;

void CopyRect(const RECT* from, int32_t* to) {
  if (!from) return;
  to[0] = from->left;
  to[1] = from->top;
  to[2] = from->right;
  to[3] = from->bottom;
}

}  // namespace

// The library's functions have the binding's own types, which the sanitizer checks at each call.
#define UX_EXPORT extern "C" __attribute__((visibility("default")))

UX_EXPORT UxThemeFixtureRecord* UxThemeFixtureCalls() { return &g_record; }
UX_EXPORT CUxTheme::HTHEME OpenThemeData(CWnd*, const wchar_t*) { return &g_theme; }
UX_EXPORT HRESULT CloseThemeData(CUxTheme::HTHEME) { return S_OK; }
UX_EXPORT HRESULT DrawThemeBackground(CUxTheme::HTHEME, CDC*, int part, int state, const RECT* rect, const RECT* clip) {
  ++g_record.backgroundCalls;
  g_record.part = part;
  g_record.state = state;
  CopyRect(rect, g_record.rect);
  CopyRect(clip, g_record.clip);
  return S_OK;
}
UX_EXPORT HRESULT GetThemeColor(CUxTheme::HTHEME, int, int, int, COLORREF* colour) {
  if (colour) *colour = kUxThemeFixtureColour;
  return S_OK;
}
UX_EXPORT HRESULT DrawThemeText(CUxTheme::HTHEME, CDC*, int, int, const wchar_t*, int, DWORD, DWORD, const RECT*) {
  return S_OK;
}
UX_EXPORT BOOL IsThemeBackgroundPartiallyTransparent(CUxTheme::HTHEME, int, int) { return TRUE; }
#ifndef UX_THEME_FIXTURE_INCOMPLETE
UX_EXPORT HRESULT DrawThemeParentBackground(CWnd*, CDC*, RECT*) { return S_OK; }
#endif
