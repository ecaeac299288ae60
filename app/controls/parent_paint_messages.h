// The two messages a preview window sends its parent, and their parameters, so the pages that answer
// them read the same names: WPARAM is the drawing CDC*, LPARAM the preview's client RECT*.
#pragma once

#include "app/controls/app_message.h"
#include "platform/gdi/dc.h"
#include "platform/win/rect.h"

// Paint the preview; the answer is ignored.
inline UINT ParentPaintMessage() {
  static const UINT number = RegisterAppMessage(kPaintPreviewMessage);
  return number;
}
// Erase the preview's background; a non-zero answer says the parent did.
inline UINT ParentEraseMessage() {
  static const UINT number = RegisterAppMessage(kErasePreviewMessage);
  return number;
}

inline WPARAM PreviewDCParam(CDC* dc) { return reinterpret_cast<WPARAM>(dc); }
inline LPARAM PreviewRectParam(const RECT* client) { return reinterpret_cast<LPARAM>(client); }
inline CDC* PreviewDCOf(WPARAM wParam) { return reinterpret_cast<CDC*>(wParam); }
inline const RECT* PreviewRectOf(LPARAM lParam) { return reinterpret_cast<const RECT*>(lParam); }
