// CDateEdit: an edit for a date text with a small calendar button inside its frame at its right end; a
// click on the button drops down a month calendar whose chosen day is written into the edit.
#pragma once

#include <cstdint>

#include "app/controls/month_picker.h"
#include "core/foundations/big_date.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/edit.h"

// The notice a date edit sends its parent (WM_NOTIFY) before its calendar opens: the date read from its
// text, which the parent may change; the calendar opens on the date found here after the call.
inline constexpr UINT DEN_DROPDOWN = 1401;
struct NMDATEEDIT {
  NMHDR hdr;
  BIGDATE date;
};

class CDateEdit : public CEdit {
  VZ_DECLARE_DYNCREATE(CDateEdit)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Loads the button's pictures (those not loaded yet) and has the frame laid out again. Creation calls
  // it; a dialog that takes over an edit of its template calls it from OnInitDialog.
  void Init();
  // Whether the calendar offers "&Recurring event".
  void SetShowRecurring(int32_t show) { m_picker.SetShowRecurring(show); }
  // The drop-down; its window exists only while the calendar is open.
  CMonthPicker& GetPicker() { return m_picker; }
  // Lets go of the mouse and closes the calendar before the edit goes.
  BOOL DestroyWindow() override;

  // The button's strip, in client coordinates (right of the client area), and its state.
  CRect GetButtonRect() const { return m_rcButton; }
  BOOL IsCaptured() const { return m_bCaptured; }
  BOOL IsPressed() const { return m_bPressed; }
  BOOL IsHot() const { return m_bHot; }

  // Set: the button's strip is first filled with the brush the parent answers for WM_CTLCOLOREDIT.
  BYTE m_bParentColours = 0;

 protected:
  int OnCreate(LPCREATESTRUCT cs);

 private:
  void OnSize(UINT type, int cx, int cy);
  void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
  LRESULT OnNcHitTest(CPoint screen);
  void OnNcPaint();
  void OnNcMouseMove(UINT hit, CPoint screen);
  void OnMouseMove(UINT flags, CPoint at);
  void OnLButtonDown(UINT flags, CPoint at);
  void OnLButtonUp(UINT flags, CPoint at);
  void OnNcLButtonUp(UINT hit, CPoint screen);

  bool InButton(CPoint client) const { return m_rcButton.PtInRect(client) != FALSE; }
  void LetGoOfMouse();
  void RedrawFrame();
  // The calendar for a release at the point, unless it lies off the button or a calendar of any date
  // edit is open already.
  void DropDownIfFree(CPoint at);
  // The calendar: the text's date offered to the parent, the pop-up, and the chosen day written back.
  void DropDown();

  CMonthPicker m_picker;
  CRect m_rcButton;
  CBitmap m_bmNormal;
  CBitmap m_bmHot;
  CBitmap m_bmPressed;
  int32_t m_nButtonWidth = 0;  // 0 until the pictures are loaded
  BYTE m_bCaptured = 0;
  BYTE m_bPressed = 0;
  BYTE m_bHot = 0;
};
