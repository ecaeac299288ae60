// CToolBarCtrl: rows of buttons drawn by this layer, with pictures from image lists (normal, disabled,
// hot); push, check and drop-down buttons (a check group keeps one checked), separators whose picture
// index is their width, and the button states; a button or separator with TBSTATE_WRAP ends its row. A
// click on an enabled button sends the parent WM_COMMAND with the button's id and the toolbar as sender.
// Painting asks the parent through NM_CUSTOMDRAW: at pre-erase (with TBSTYLE_CUSTOMERASE) and at
// pre-paint, where the answer may skip the default and change the buttons' face colour.
#pragma once

#include <vector>

#include "platform/mfc/common_control.h"
#include "platform/mfc/control_notify.h"

class CImageList;

inline constexpr BYTE TBSTATE_CHECKED = 0x01, TBSTATE_PRESSED = 0x02, TBSTATE_ENABLED = 0x04,
                      TBSTATE_HIDDEN = 0x08, TBSTATE_INDETERMINATE = 0x10, TBSTATE_WRAP = 0x20;
inline constexpr BYTE TBSTYLE_BUTTON = 0x00, TBSTYLE_SEP = 0x01, TBSTYLE_CHECK = 0x02, TBSTYLE_GROUP = 0x04,
                      TBSTYLE_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK, TBSTYLE_DROPDOWN = 0x08;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800, TBSTYLE_CUSTOMERASE = 0x2000, TBSTYLE_TRANSPARENT = 0x8000;
// The extended style: drop-down buttons get their arrow strip.
inline constexpr DWORD TBSTYLE_EX_DRAWDDARROWS = 0x00000001;
inline constexpr UINT TB_SETEXTENDEDSTYLE = WM_USER + 84, TB_GETEXTENDEDSTYLE = WM_USER + 85;

// What the toolbar's custom-draw notices carry: at pre-paint the receiver may set the buttons' face.
struct NMTBCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrBtnFace;
};

struct TBBUTTON {
  int iBitmap;  // the picture; a separator's width in pixels
  int idCommand;
  BYTE fsState;
  BYTE fsStyle;
  BYTE bReserved[6];
  DWORD_PTR dwData;
  INT_PTR iString;
};

class CToolBarCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CToolBarCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr const wchar_t* kClassName = L"ToolbarWindow32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CToolBarCtrl>(style, rect, parent, id);
  }

  // Buttons, by index; a failed index or id answers FALSE (or -1).
  BOOL AddButtons(int count, const TBBUTTON* buttons);
  BOOL InsertButton(int index, const TBBUTTON* button);
  BOOL DeleteButton(int index);
  int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
  BOOL GetButton(int index, TBBUTTON* button) const;
  int CommandToIndex(UINT id) const;
  // The button's place in client pixels; a hidden button has none.
  BOOL GetItemRect(int index, LPRECT rect) const;
  // The width a drop-down button's arrow strip adds: two thirds of a menu check mark, rounded up.
  static int DropDownArrowWidth();
  DWORD GetExtendedStyle() const { return m_dwExStyle; }
  // Answers the style replaced.
  DWORD SetExtendedStyle(DWORD exStyle);

  // The pictures (not owned; they must outlive the control). The previous list is answered.
  CImageList* SetImageList(CImageList* images);
  CImageList* SetDisabledImageList(CImageList* images);
  CImageList* SetHotImageList(CImageList* images);
  // 23 x 22 until set.
  BOOL SetButtonSize(CSize size);
  CSize GetButtonSize() const { return m_buttonSize; }
  // The pictures' size; 16 x 15 until set.
  BOOL SetBitmapSize(CSize size);
  CSize GetBitmapSize() const { return m_bitmapSize; }
  // Makes the toolbar as high as its rows of buttons.
  void AutoSize();

  // States by command id.
  BOOL EnableButton(int id, BOOL enable = TRUE) { return SetStateBit(id, TBSTATE_ENABLED, enable); }
  BOOL CheckButton(int id, BOOL check = TRUE) { return SetStateBit(id, TBSTATE_CHECKED, check); }
  BOOL PressButton(int id, BOOL press = TRUE) { return SetStateBit(id, TBSTATE_PRESSED, press); }
  BOOL HideButton(int id, BOOL hide = TRUE) { return SetStateBit(id, TBSTATE_HIDDEN, hide); }
  BOOL Indeterminate(int id, BOOL on = TRUE) { return SetStateBit(id, TBSTATE_INDETERMINATE, on); }
  BOOL IsButtonEnabled(int id) const { return (GetState(id) & TBSTATE_ENABLED) != 0; }
  BOOL IsButtonChecked(int id) const { return (GetState(id) & TBSTATE_CHECKED) != 0; }
  BOOL IsButtonPressed(int id) const { return (GetState(id) & TBSTATE_PRESSED) != 0; }
  BOOL IsButtonHidden(int id) const { return (GetState(id) & TBSTATE_HIDDEN) != 0; }
  // The TBSTATE_ bits; -1 for an unknown id.
  int GetState(int id) const;
  BOOL SetState(int id, UINT state);

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  bool DrawsItself() const override { return true; }
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnCaptureChanged(CWnd* other);
  // The default painting: the background (unless the custom-draw pre-erase answer skips it) and the
  // buttons (unless the pre-paint answer skips them).
  void PaintButtons(CDC& dc);

 private:
  LRESULT OnSetExtendedStyle(WPARAM, LPARAM exStyle);
  LRESULT OnGetExtendedStyle(WPARAM, LPARAM);
  // Every button's place; hidden buttons get an empty one.
  std::vector<CRect> Places() const;
  int ButtonWidth(const TBBUTTON& b) const;
  BOOL SetStateBit(int id, BYTE bit, BOOL on);
  // The visible button under the point; -1 when none (separators count as none).
  int ButtonAt(CPoint point) const;
  // A click on a check button toggles it; in a check group it checks it and unchecks the group's others.
  void Toggle(int index);
  void DrawButton(CDC& dc, int index, const CRect& place, COLORREF face) const;
  LRESULT NotifyDraw(NMTBCUSTOMDRAW& draw, DWORD stage, const CRect& client);

  std::vector<TBBUTTON> m_buttons;
  CImageList* m_pImages = nullptr;
  CImageList* m_pDisabled = nullptr;
  CImageList* m_pHot = nullptr;
  CSize m_buttonSize{23, 22};
  CSize m_bitmapSize{16, 15};
  DWORD m_dwExStyle = 0;
  int m_nPressed = -1;  // the button the mouse went down on
  int m_nHot = -1;      // the button under the mouse
};
