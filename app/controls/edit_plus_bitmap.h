// CEditPlusBitmap: an edit control with an icon in a square at its left end, inside its own frame.
#pragma once

#include "platform/mfc/edit.h"
#include "platform/win/icon.h"

class CEditPlusBitmap : public CEdit {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Not owned. After setting it the owner has the frame drawn again (SetWindowPos with SWP_FRAMECHANGED).
  HICON m_hIcon = nullptr;
  // The icon square left of the text, in client coordinates: (-h, 0, 0, h) for a client height h.
  CRect m_rcIcon;

 private:
  void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
  void OnNcPaint();
};
