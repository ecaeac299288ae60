// CScrollView: a view larger than its window. Sizes are given in logical units of a mapping mode; the
// scroll position is kept in device pixels, and OnPrepareDC moves the viewport origin by it.
#pragma once

#include "platform/mfc/view.h"
#include "platform/win/rect.h"

class CScrollView : public CView {
  VZ_DECLARE_DYNAMIC(CScrollView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // A default page is a tenth of the total, a default line a tenth of the page.
  static const SIZE sizeDefault;

  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
  CSize GetTotalSize() const { return m_totalLog; }
  // The top-left point shown, in logical units (device pixels for GetDeviceScrollPosition).
  CPoint GetScrollPosition() const;
  CPoint GetDeviceScrollPosition() const { return m_ptScroll; }
  // Scrolls so that the logical point is at the top-left, within the scroll range.
  void ScrollToPosition(POINT logical);
  int GetScrollPos(int bar) const { return bar == 0 ? m_ptScroll.x : m_ptScroll.y; }

  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  // Moves the scroll position by the device pixels (clamped); FALSE when nothing moved.
  virtual BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE);
  virtual BOOL OnScroll(UINT scrollCode, UINT pos, BOOL doScroll = TRUE);

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnHScroll(WPARAM wParam, LPARAM);
  LRESULT OnVScroll(WPARAM wParam, LPARAM);
  void UpdateBars();

  int m_nMapMode = 1;  // MM_TEXT
  CSize m_totalLog, m_totalDev, m_pageDev, m_lineDev;
  CPoint m_ptScroll;
};
