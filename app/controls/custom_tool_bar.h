// CCustomToolBar: the program's toolbar base, a control bar holding a toolbar control. It takes its
// button pictures from three bitmap strips (normal, disabled, hot) with magenta as the transparent
// colour, hides and shows single buttons and separators, and carries child controls on separators whose
// command id is the control's id. Derived toolbars add their buttons in SetupButtons.
#pragma once

#include "app/controls/ux_theme.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tool_info.h"
#include "platform/mfc/tool_bar_ctrl.h"

class CFont;
class CProgressCtrl;
class CStatic;

inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;
inline constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x00000001;
inline constexpr COLORREF kToolBarColorUnset = RGB(255, 0, 255);

class CCustomToolBar : public CControlBar {
  VZ_DECLARE_DYNAMIC(CCustomToolBar)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  using CWnd::Create;
  virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  virtual BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect borders = CRect(),
                        UINT id = AFX_IDW_TOOLBAR);

  CToolBarCtrl& GetToolBarCtrl() { return m_ctrl; }
  const CToolBarCtrl& GetToolBarCtrl() const { return m_ctrl; }
  int CommandToIndex(UINT id) const { return m_ctrl.CommandToIndex(id); }
  // The button's place in the toolbar's client pixels; a hidden button has none.
  BOOL GetItemRect(int index, LPRECT rect) const { return m_ctrl.GetItemRect(index, rect); }
  DWORD GetExtendedStyle() const { return m_dwExStyle; }
  void SetExtendedStyle(DWORD exStyle) { m_dwExStyle = exStyle; }

  // Cuts each given bitmap resource (0 for none) into count pictures and answers the button size, the
  // picture size plus (3, 2). A bitmap that cannot be loaded leaves its list empty.
  CSize LoadButtonImages(UINT normalId, UINT disabledId, UINT hotId, int count);

  // Hides or shows the button or separator of the id; the state is kept in the button's record, so it
  // holds until the next call for that button. A separator answers 0, a button whether the change took;
  // an unknown id answers 0.
  virtual BOOL HideButton(UINT id, BOOL hide);
  // The same by position, which is the only way to reach an ordinary separator (its id is 0).
  BOOL HideButtonAt(int index, BOOL hide);
  BOOL IsButtonHidden(int index) const;

  // Puts a static text on the separator of the id: the text of the string id (0 for none), trimmed, in the
  // font (null: the toolbar's), as wide as width or else the text, plus 8 pixels (4 without text). The
  // separator takes the control's width.
  BOOL PlaceStaticControl(CStatic& control, UINT id, UINT textId, CFont* font, int width);
  // Puts a progress bar of range 0 to 100 on the separator of the id, which takes the width.
  BOOL PlaceProgressControl(CProgressCtrl& control, UINT id, int width);

  // The pane colours; unset (magenta) until the owner sets them.
  void SetBackgroundColors(COLORREF start, COLORREF end);
  COLORREF GetBackgroundStart() const { return m_crBackStart; }
  COLORREF GetBackgroundEnd() const { return m_crBackEnd; }

  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The tool under a point of the toolbar's client area: a visible button answers its command id, with
  // its tooltip (the string of its id after the line break) in info; -1 over anything else or without
  // info. The toolbar shows the text while the mouse rests there.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const;

 protected:
  // The derived toolbar's buttons and pictures; CreateWithButtons calls it.
  virtual void SetupButtons() {}
  // CreateEx with drop-down arrows drawn, then the derived toolbar's buttons, and a copy of the GUI font
  // for the controls the toolbar carries.
  BOOL CreateWithButtons(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id);
  CFont m_font;
  // Moves every control that a visible separator carries to its separator and shows or hides it with it.
  void PlaceCarriedControls();
  CUxTheme m_theme;

 private:
  void OnSize(UINT type, int cx, int cy);
  // Writes the record again at its position.
  void RewriteButton(int index, const TBBUTTON& button);
  // The separator of the id, or -1.
  int SeparatorIndex(UINT id) const;
  // Sets the separator's width and answers its rectangle.
  CRect WidenSeparator(int index, int width);

  // The buttons' control, which tells the bar where the mouse moves.
  class CButtons : public CToolBarCtrl {
    VZ_DECLARE_MESSAGE_MAP()

   public:
    explicit CButtons(CCustomToolBar& bar) : m_bar(bar) {}

   private:
    void OnMouseMove(UINT flags, CPoint point);
    CCustomToolBar& m_bar;
  };
  void ShowToolTip(CPoint point);

  // The pictures outlive the control that draws them.
  CImageList m_normalImages, m_disabledImages, m_hotImages;
  CButtons m_ctrl{*this};
  CString m_strTip;  // the tooltip shown now
  COLORREF m_crBackStart = kToolBarColorUnset, m_crBackEnd = kToolBarColorUnset;
  DWORD m_dwExStyle = 0;
};
