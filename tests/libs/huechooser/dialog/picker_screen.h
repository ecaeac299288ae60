// Test helpers for the colour dialog: the screen's pixels, windows of another module found by title,
// and presses at client points.
#pragma once

#include <string>

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/wnd.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/test_output.h"

namespace pickertest {

using mfctest::ScreenImage;

// The colour the screen shows at a client point of the window.
inline COLORREF ScreenPixel(const wxImage& screen, const CWnd& window, CPoint p) {
  window.ClientToScreen(&p);
  return RGB(screen.GetRed(p.x, p.y), screen.GetGreen(p.x, p.y), screen.GetBlue(p.x, p.y));
}

// A part of the window's client area as a picture, for comparison with a reference.
inline std::shared_ptr<gdi::ImageTarget> ClientPicture(const wxImage& screen, const CWnd& window, const CRect& part) {
  auto picture = std::make_shared<gdi::ImageTarget>(part.Width(), part.Height());
  CDC dc;
  dc.CreateOnTarget(picture);
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      ::SetPixel(dc, x, y, ScreenPixel(screen, window, CPoint(part.left + x, part.top + y)));
  return picture;
}

// The window as the screen shows it, as a PNG in the test output, for a person to look at.
inline void WindowShot(wxWindow* window, const std::string& name) {
  mfctest::Pump(100);
  const wxImage screen = ScreenImage();
  const wxRect place = window->GetScreenRect().Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
  wxBitmap(screen.GetSubImage(place)).SaveFile(testing_support::OutputPath("huechooser_" + name), wxBITMAP_TYPE_PNG);
}
inline void WindowShot(const CWnd& window, const std::string& name) { WindowShot(window.GetWx(), name); }

// The text of an edit of such a window.
inline std::wstring EditText(wxWindow* top, int id) {
  auto* edit = top ? dynamic_cast<wxTextCtrl*>(top->FindWindow(WxId(static_cast<UINT>(id)))) : nullptr;
  return edit ? edit->GetValue().ToStdWstring() : L"";
}

inline void Press(CWnd& window, CPoint p, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
  window.SendMessage(down, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  window.SendMessage(up, 0, MAKELPARAM(p.x, p.y));
}

// A shown top-level window of any module by its title; null when there is none.
inline wxWindow* TopWindowTitled(const wxString& title) {
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShown() && top->GetLabel() == title) return top;
  return nullptr;
}

// Presses a button of such a window the way a click does, whichever module made the window.
inline bool ClickButton(wxWindow* top, int id) {
  wxWindow* button = top ? top->FindWindow(WxId(static_cast<UINT>(id))) : nullptr;
  if (!button) return false;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  return button->ProcessWindowEvent(click);
}

}  // namespace pickertest
