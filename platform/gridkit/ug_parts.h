// CUGPartWnd: the child windows a grid is made of (cell area, headings, corner, scroll bars).
#pragma once

#include <functional>

#include "platform/mfc/wnd.h"

class CUGCtrl;

// The parts of a grid, each a child window of the grid window.
enum class UGPart { kGrid, kTopHeading, kSideHeading, kCorner, kVScroll, kHScroll };

// Paints itself through its grid (CUGCtrl::PaintPart), double buffered when the grid says so, and hands
// its mouse and keys (WM_KEYDOWN and WM_CHAR) to the grid. The wheel goes to the grid window, which
// scrolls.
class CUGPartWnd : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CUGPartWnd(CUGCtrl& ctrl, UGPart part) : m_ctrl(ctrl), m_part(part) {}
  BOOL CreatePart(CWnd* parent, UINT id);
  UGPart Part() const { return m_part; }

  // Sees each message before the part does; answering TRUE (with *result set) keeps it from the part.
  using MessageHook = std::function<BOOL(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)>;
  void SetMessageHook(MessageHook hook) { m_hook = std::move(hook); }
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnPaint();
  LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  LRESULT OnChar(WPARAM wParam, LPARAM lParam);

  CUGCtrl& m_ctrl;
  UGPart m_part;
  MessageHook m_hook;
};
