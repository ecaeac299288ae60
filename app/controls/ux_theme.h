// CUxTheme: the visual-style drawing functions of the system's theme library, bound at run time. Without
// the library, or with any of its seven functions missing, the object stays unbound and every wrapper
// answers a neutral result, so its owner falls back to classic drawing.
#pragma once

#include <string>

#include "platform/com/com_error.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CWnd;

class CUxTheme {
 public:
  using HTHEME = void*;
  // The library's functions, taking the framework's objects in place of the system's handles.
  using OpenThemeDataFn = HTHEME (*)(CWnd* window, const wchar_t* classList);
  using CloseThemeDataFn = HRESULT (*)(HTHEME theme);
  using DrawThemeBackgroundFn = HRESULT (*)(HTHEME theme, CDC* dc, int part, int state, const RECT* rect,
                                            const RECT* clip);
  using GetThemeColorFn = HRESULT (*)(HTHEME theme, int part, int state, int property, COLORREF* color);
  using DrawThemeTextFn = HRESULT (*)(HTHEME theme, CDC* dc, int part, int state, const wchar_t* text, int count,
                                      DWORD flags, DWORD flags2, const RECT* rect);
  using IsThemeBackgroundPartiallyTransparentFn = BOOL (*)(HTHEME theme, int part, int state);
  using DrawThemeParentBackgroundFn = HRESULT (*)(CWnd* window, CDC* dc, RECT* rect);

  // Binds the library in the system folder; there is none on this platform, so the object stays unbound.
  CUxTheme();
  // Binds the library of that folder (a native path).
  explicit CUxTheme(const std::wstring& folder);
  // Frees the library when it is bound.
  virtual ~CUxTheme();
  CUxTheme(const CUxTheme&) = delete;
  CUxTheme& operator=(const CUxTheme&) = delete;

  BOOL IsLoaded() const { return m_hModule != nullptr; }

  // Unbound: a null theme, 1 (S_FALSE) for the HRESULT calls, FALSE for the transparency question.
  HTHEME OpenThemeData(CWnd* window, const wchar_t* classList) const;
  HRESULT CloseThemeData(HTHEME theme) const;
  HRESULT DrawThemeBackground(HTHEME theme, CDC* dc, int part, int state, const RECT* rect, const RECT* clip) const;
  HRESULT GetThemeColor(HTHEME theme, int part, int state, int property, COLORREF* color) const;
  HRESULT DrawThemeText(HTHEME theme, CDC* dc, int part, int state, const wchar_t* text, int count, DWORD flags,
                        DWORD flags2, const RECT* rect) const;
  BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) const;
  HRESULT DrawThemeParentBackground(CWnd* window, CDC* dc, RECT* rect) const;

  // A page's control-colour step: TRUE when it answered a CTLCOLOR_STATIC request of a control that is
  // not an edit control, with the null brush in *brush (and a transparent text background where the
  // button theme allows), so that the label shows the page's background; FALSE leaves the caller's brush.
  BOOL HandleCtlColor(CDC* dc, CWnd* control, UINT kind, HBRUSH* brush) const;

 private:
  void Bind(const std::wstring& folder);

  void* m_hModule = nullptr;
  OpenThemeDataFn m_pOpenThemeData = nullptr;
  CloseThemeDataFn m_pCloseThemeData = nullptr;
  DrawThemeBackgroundFn m_pDrawThemeBackground = nullptr;
  GetThemeColorFn m_pGetThemeColor = nullptr;
  DrawThemeTextFn m_pDrawThemeText = nullptr;
  IsThemeBackgroundPartiallyTransparentFn m_pIsThemeBackgroundPartiallyTransparent = nullptr;
  DrawThemeParentBackgroundFn m_pDrawThemeParentBackground = nullptr;
};
