// CCommonControl: the base of the common-control wrappers, each a thin class over a wxWidgets control,
// made from a style and a rectangle as a dialog's control table gives them.
#pragma once

#include "platform/mfc/wnd.h"

class CCommonControl : public CWnd {
  VZ_DECLARE_DYNAMIC(CCommonControl)

 public:
  // The class name is the control's own: this makes the control (Create below) and gives it the text.
  BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, CCreateContext* context = nullptr) override;
  // Makes the control as a child of parent at rect (parent client pixels).
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void PostNcDestroy() override;

 protected:
  // The toolkit's control for the style; wxId is the id as wxWidgets carries it.
  virtual wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) = 0;
  // Turns the toolkit control's events into the notifications the program's handlers expect.
  virtual void BindNotifications() {}
  // True for a control that draws itself through CDC and so gets paint, mouse and key messages.
  virtual bool DrawsItself() const { return false; }
  bool GoesWithItsWindow() const override { return m_bAutoDelete || CWnd::GoesWithItsWindow(); }

 private:
  template <class T>
  friend CWnd* CreateControlFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  bool m_bAutoDelete = false;  // made by a control table: the object goes with its window
};

// What a control table calls to make a control of class T: a new object that is deleted with its
// window; null (and nothing left behind) when the window could not be made.
template <class T>
CWnd* CreateControlFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  auto* control = new T;
  if (!control->Create(style, rect, parent, id)) {
    delete control;
    return nullptr;
  }
  control->m_bAutoDelete = true;
  return control;
}
