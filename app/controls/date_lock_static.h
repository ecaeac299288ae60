// CDateLockStatic: a static text showing a date range, with a small lock mark right after the text while
// the range is set by hand; its owner reads where the mark was drawn to give it a tooltip.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/static_ctrl.h"

class CDateLockStatic : public CStatic {
  VZ_DECLARE_DYNCREATE(CDateLockStatic)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Non-zero shows the lock mark; the control is drawn again.
  void SetLocked(int32_t locked);
  int32_t IsLocked() const { return m_nLocked; }
  // Where the mark was last drawn, in client coordinates; empty while unlocked or without text.
  void GetLockRect(LPRECT rect) const;

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();

  CBitmap m_lock;  // the lock picture, its magenta transparent; empty when it could not be loaded
  int32_t m_nLocked = 0;
  CRect m_lockRect;
};
