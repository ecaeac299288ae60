// CCustomToolBar: the program's toolbar base, a control bar holding a toolbar control. It takes its
// button pictures from three bitmap strips (normal, disabled, hot) with magenta as the transparent
// colour, hides and shows single buttons and separators, and gives separators meaning by their id: -1 a
// spring that takes the width left over so that the buttons after it end at the bar's right edge, -2 a
// fixed spacer, a positive id a carrier of the child control with that id, 0 an ordinary separator.
// Behind the spring, spacers and carriers it paints the background colours. Derived toolbars add their
// buttons in SetupButtons.
#pragma once

#include "app/controls/ux_theme.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tool_info.h"
#include "platform/mfc/tool_bar_ctrl.h"

class CBitmap;
class CEdit;
class CFont;
class CProgressCtrl;
class CStatic;

inline constexpr COLORREF kToolBarColorUnset = RGB(255, 0, 255);
// The resource type of a toolbar's button list.
inline constexpr UINT RT_TOOLBAR = 241;
// An ordinary separator's width.
inline constexpr int kToolBarSeparatorWidth = 8;

class CCustomToolBar : public CControlBar {
  VZ_DECLARE_DYNAMIC(CCustomToolBar)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The ids of the spring and of the spacers.
  static constexpr int kSpringId = -1, kSpacerId = -2;

  CCustomToolBar();

  // The layout: the buttons' size by the size rule, wrapped into one column when the bar stands
  // upright, plus the margins of the bar's borders. A committed layout moves the carried controls.
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  CSize CalcDynamicLayout(int length, DWORD mode) override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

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
  DWORD GetExtendedStyle() const { return m_ctrl.GetExtendedStyle(); }
  void SetExtendedStyle(DWORD exStyle) { m_ctrl.SendMessage(TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(exStyle)); }

  // Cuts each given bitmap resource (0 for none) into count pictures and answers the button size, the
  // picture size plus (3, 2). A bitmap that cannot be loaded leaves its list empty.
  CSize LoadButtonImages(UINT normalId, UINT disabledId, UINT hotId, int count);
  // The buttons and picture size of the toolbar resource (RT_TOOLBAR), the pictures from the bitmaps of
  // the three names (the disabled and hot ones may be null). True when a picture list was set; false for
  // a missing resource or one that holds fewer ids than it counts.
  BOOL LoadToolBar(const wchar_t* resource, const wchar_t* disabledBitmap, const wchar_t* hotBitmap);
  // The named bitmap resource.
  static BOOL LoadBitmap(const wchar_t* name, CBitmap& bitmap);

  // Separators for SetupButtons: the spring, and a spacer of a fixed width.
  static TBBUTTON MakeSpring();
  static TBBUTTON MakeSpacer(int width);

  // Hides or shows the button or separator of the id; the state is kept in the button's record, so it
  // holds until the next call for that button. A separator answers 0, a button whether the change took;
  // an unknown id answers 0.
  virtual BOOL HideButton(UINT id, BOOL hide);
  // The same by position, which is the only way to reach an ordinary separator (its id is 0).
  BOOL HideButtonAt(int index, BOOL hide);
  BOOL IsButtonHidden(int index) const;
  // Whether a button of an id from first to last is shown.
  BOOL IsAnyButtonVisible(UINT first, UINT last) const;
  // Whether the combo box of the id on the bar has its list open; false without one.
  BOOL IsComboDropped(UINT id) const;

  // Puts a static text on the separator of the id: the text of the string id (0 for none), trimmed, in the
  // font (null: the toolbar's), as wide as width or else the text, plus 8 pixels (4 without text). The
  // separator takes the control's width.
  BOOL PlaceStaticControl(CStatic& control, UINT id, UINT textId, CFont* font, int width);
  // Puts a progress bar of range 0 to 100 on the separator of the id, which takes the width.
  BOOL PlaceProgressControl(CProgressCtrl& control, UINT id, int width);
  // Puts an edit field of the size at the top left of the separator of the id, which takes the width.
  BOOL PlaceEditControl(CEdit& control, UINT id, int width, int height, CFont* font);

  // The background colours behind the spring, spacers and carriers; unset (magenta) until the owner
  // sets them. With both set the background is a gradient from start to end.
  void SetBackgroundColors(COLORREF start, COLORREF end);
  COLORREF GetBackgroundStart() const { return m_crBackStart; }
  COLORREF GetBackgroundEnd() const { return m_crBackEnd; }

  // The size rule: how much room the buttons take, wrapping where their records say.
  CSize CalcButtonsSize(const TBBUTTON* buttons, int count) const;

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
  // Sends the parent WM_COMMAND with the message's word parameter.
  LRESULT OnForward(WPARAM wParam, LPARAM lParam);
  // Moves every control that a visible separator carries to its separator and shows or hides it with it.
  void PlaceCarriedControls();
  // Fills the rectangle with the gradient from start to end across the bar: left to right in strips a
  // pixel wide when the bar is at least as wide as high, else top to bottom.
  void Gradient(CDC* dc, const CRect& fill, COLORREF start, COLORREF end) const;
  // Widens the last visible spring so that the last button ends 6 pixels before the right edge.
  void UpdateSpring();

  CFont m_font;
  CUxTheme m_theme;
  // Computed by the first bar made: the common-controls version (major * 65536 + minor) and the width
  // of a drop-down button's arrow.
  static DWORD s_dwComCtlVersion;
  static int s_nDropDownWidth;

 private:
  friend class CToolCmdUI;
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  // The layout for the mode, its rows no longer than length when one is given.
  CSize CalcLayout(DWORD mode, int length);
  // Writes the record at its position when it differs from the one there.
  void RewriteButton(int index, const TBBUTTON& button);
  // Hides or shows the entry at the index.
  BOOL HideEntry(int index, BOOL hide);
  // The separator of the id, or -1.
  int SeparatorIndex(UINT id) const;
  // Cuts the strip into pictures of the size, magenta showing what lies behind.
  static void FillImageList(CImageList& images, CBitmap& strip, CSize picture, int grow);
  // Sets the separator's width and answers its rectangle.
  CRect WidenSeparator(int index, int width);
  bool HasBothColors() const { return m_crBackStart != kToolBarColorUnset && m_crBackEnd != kToolBarColorUnset; }
  // Paints the background colours behind the spring, spacers and carriers, over the default painting.
  void PaintSeparators(CDC& dc);
  void OnCustomDraw(NMHDR* header, LRESULT* result);
  // The idle update of the controls the bar holds, as a dialog's controls are updated.
  void UpdateCarriedControls(CFrameWnd* target, BOOL disableIfNoHandler);

  // The buttons' control, which tells the bar where the mouse moves and has the bar paint behind its
  // separators.
  class CButtons : public CToolBarCtrl {
    VZ_DECLARE_MESSAGE_MAP()

   public:
    explicit CButtons(CCustomToolBar& bar) : m_bar(bar) {}

   private:
    void OnMouseMove(UINT flags, CPoint point);
    void OnPaint();
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    CCustomToolBar& m_bar;
  };
  void ShowToolTip(CPoint point);

  // The pictures outlive the control that draws them.
  CImageList m_normalImages, m_disabledImages, m_hotImages;
  CButtons m_ctrl{*this};
  CString m_strTip;  // the tooltip shown now
  COLORREF m_crBackStart = kToolBarColorUnset, m_crBackEnd = kToolBarColorUnset;
  int m_nMRUWidth = 32767;  // the width of the last layout applied away from the frame's edges
};

// The update question for one toolbar entry, by its index: enabling, checking and pressing change its
// record.
class CToolCmdUI : public CCmdUI {
 public:
  explicit CToolCmdUI(CCustomToolBar& bar) { m_pOther = &bar; }

  void Enable(BOOL on) override;
  void SetCheck(int check) override;
  void SetText(const wchar_t*) override {}

 private:
  CCustomToolBar& Bar() const { return static_cast<CCustomToolBar&>(*m_pOther); }
};
