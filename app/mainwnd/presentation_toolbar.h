// CPresentationToolBar: presentation mode's small bar of five picture buttons (menu, zoom in, zoom out,
// step back, step forward), which the presentation view paints into its back buffer blended over the
// chart and which only takes the mouse.
//
// It is a window object of the application model without a toolkit window of its own: a child window
// that paints nothing would show its own background over the chart here, not the view's picture. The
// view hands it the mouse messages that fall within its rectangle (in the toolbar's coordinates) and
// paints it; its window rectangle is that rectangle in the view.
#pragma once

#include <memory>
#include <vector>

#include "core/foundations/array.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/wnd.h"

class CDC;

class CPresentationToolBar : public CWnd {
  VZ_DECLARE_DYNAMIC(CPresentationToolBar)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The toolbar's commands.
  static constexpr UINT kEndPresentation = 13096, kEndPresentationOther = 13097, kAutoHideToolbar = 13098,
                        kHideScrollbars = 13099, kRestartPresentation = 13100, kZoomIn = 13165, kZoomOut = 13166,
                        kStepForward = 13167, kStepBack = 13168, kChartChosen = 13279, kFirstChart = 13400,
                        kLastChart = 13600;
  // The view's timer that hides the cursor, which a move over the toolbar stops.
  static constexpr UINT_PTR kCursorHideTimer = 13283;
  static constexpr int kButtonCount = 5;
  static constexpr int kStepBackButton = 3, kStepForwardButton = 4;

  CPresentationToolBar();
  ~CPresentationToolBar() override;

  // Made at the rectangle (the view's client coordinates) in the view, which it sends its commands to:
  // WM_CREATE, then WM_SIZE. FALSE when creation fails (its menu cannot be made).
  BOOL CreateInView(CWnd* view, const CRect& rect);
  // Moved and sized within the view: WM_SIZE.
  void MoveInView(const CRect& rect);
  const CRect& GetRectInView() const { return m_rcInView; }

  // Paints the toolbar on the view's back buffer, whose origin dc puts at the toolbar's top-left corner.
  void Paint(CDC* dc);

  void EnableStepBack(bool enable);
  void EnableStepForward(bool enable);
  // False also before the buttons are made.
  bool IsButtonEnabled(int index) const;
  void SetChartNames(const ARRAY<CString>& names);
  // Checks the chart in "Go to Chart": the menus are built again.
  void SetCurrentChart(int chart);
  int GetCurrentChart() const { return m_nCurrentChart; }
  bool IsShown() const { return m_bShown; }
  // Shown also marks the toolbar just shown: its next mouse move ends any press the view began.
  void SetShown(bool shown);
  // Every button back to normal; the view repaints the toolbar when one changed.
  void ClearButtonStates();

  // The menu as the menu button shows it.
  CMenu& GetToolbarMenu() { return m_menu; }

 protected:
  struct ButtonImage {
    std::unique_ptr<CBitmap> bitmap;
    UINT resourceId;
  };
  struct Button {
    CRect rect;  // toolbar coordinates
    int state = 0;  // 0 normal, 1 hot, 2 pressed
    bool enabled = true;
    std::vector<ButtonImage> images;  // by state
  };

  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);

  // The five buttons with their images, normal, hot and pressed.
  void CreateButtons();
  // The menu and its "Go to Chart" submenu anew; false when the menu cannot be made.
  bool BuildMenus();
  // The composite at the toolbar's size and the bar picture, anew.
  void RecreateBuffers();

  void EnableButton(int index, bool enable);
  void RunButton(int index);
  // The menu at the cursor and the command chosen in it.
  void RunMenu();
  void RunMenuCommand(UINT command);
  // WM_COMMAND to the view, the toolbar its source.
  void SendToView(UINT command);
  void InvalidateInView(BOOL erase);
  int ButtonAt(CPoint point, bool enabledOnly) const;

  std::vector<std::unique_ptr<Button>> m_buttons;
  CBitmap m_bmComposite;
  CBitmap m_bmBar;
  CMenu m_menu;
  CMenu m_chartMenu;
  int m_nOpacity = 90;
  int m_nHotButton = -1;
  int m_nPressedButton = -1;
  bool m_bHideScrollBarsCheck = false;
  bool m_bShown = false;
  bool m_bAutoHide = false;
  bool m_bJustShown = false;
  int m_nCurrentChart = 0;
  ARRAY<CString> m_ChartNames;
  HCURSOR m_hArrowCursor;

  CWnd* m_pView = nullptr;
  CRect m_rcInView;
};
