// The date edit's button: its strip in the frame, its hit test, its three looks and the mouse over it.
#include "app/controls/date_edit.h"

#include <algorithm>
#include <cstdlib>

#include "app/controls/keyed_picture.h"
#include "app/resources/resource_ids.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc_draw.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/res/resources.h"

// The button is not a window of its own: OnNcCalcSize cuts a strip off the right of the client
// area, OnNcHitTest claims it as border, and OnNcPaint draws it. The first mouse move over the
// strip captures the mouse, and from then on moves and clicks arrive as client messages that are
// tested against m_rcButton. The flags for captured, pressed and hot carry the state between the
// handlers, and the last two pick the picture. A release on the strip opens the calendar.
VZ_IMPLEMENT_DYNCREATE(CDateEdit, CEdit)

const CMessageMap* CDateEdit::GetThisMessageMap() {
  static const CMessageMap map{CEdit::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CDateEdit::OnCreate),
                                   msgmap::Size(&CDateEdit::OnSize),
                                   msgmap::NcCalcSize(&CDateEdit::OnNcCalcSize),
                                   msgmap::NcHitTest(&CDateEdit::OnNcHitTest),
                                   msgmap::NcPaint(&CDateEdit::OnNcPaint),
                                   msgmap::Mouse(WM_NCMOUSEMOVE, &CDateEdit::OnNcMouseMove),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CDateEdit::OnMouseMove),
                                   msgmap::Mouse(WM_LBUTTONDOWN, &CDateEdit::OnLButtonDown),
                                   msgmap::Mouse(WM_LBUTTONUP, &CDateEdit::OnLButtonUp),
                                   msgmap::Mouse(WM_NCLBUTTONUP, &CDateEdit::OnNcLButtonUp),
                               }};
  return &map;
}

namespace {

// SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE although nothing moves or resizes, which is
// how the strip gets laid out again.
constexpr UINT kDateEditFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

void LoadButtonPicture(CBitmap& picture, UINT id) {
  // A picture that is already loaded is kept, so Init can run more than once.
  if (!picture.GetSafeHandle()) CGdiPlus::LoadFileAsDIB(nullptr, &picture, AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
}

}  // namespace

void CDateEdit::Init() {
  LoadButtonPicture(m_bmNormal, IDR_DATE_BUTTON);
  LoadButtonPicture(m_bmHot, IDR_DATE_BUTTON_HOT);
  LoadButtonPicture(m_bmPressed, IDR_DATE_BUTTON_PRESSED);
  BITMAP info{};
  // Six pixels more than the picture leave three on each side once it is centred: a picture 16
  // wide gives a strip of 22.
  if (m_bmNormal.GetSafeHandle() && m_bmNormal.GetBitmap(&info)) m_nButtonWidth = std::abs(info.bmWidth) + 6;
  SetWindowPos(nullptr, 0, 0, 0, 0, kDateEditFrameChanged);
}

int CDateEdit::OnCreate(LPCREATESTRUCT cs) {
  // The edit control's own creation has to succeed first; returning -1 makes the window creation
  // fail.
  if (DefWindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) return -1;
  Init();
  return 0;
}

void CDateEdit::OnSize(UINT, int, int) { SetWindowPos(nullptr, 0, 0, 0, 0, kDateEditFrameChanged); }

void CDateEdit::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes) {
  // The default handling turns rgrc[0] from the window rectangle into the client rectangle, so the
  // strip is cut from what the border leaves.
  DefWindowProc(WM_NCCALCSIZE, calcValidRects, reinterpret_cast<LPARAM>(sizes));
  RECT& client = sizes->rgrc[0];
  const LONG width = client.right - client.left, height = client.bottom - client.top;
  // Without pictures the button is a square of the client's height.
  const LONG strip = m_nButtonWidth < 1 ? height : m_nButtonWidth;
  // With a client 100 wide and a strip of 22, the client keeps 78 and the button spans 78 to 100
  // in client coordinates. With a client only 10 wide, the client shrinks to 0 and the button gets
  // all 10.
  client.right = client.left + std::max<LONG>(0, width - strip);
  m_rcButton = CRect(client.right - client.left, 0, width, height);
}

LRESULT CDateEdit::OnNcHitTest(CPoint screen) {
  const LRESULT hit = DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  CPoint at = screen;
  ScreenToClient(&at);
  // The strip is neither client area nor border to the default hit test. Answering HTBORDER makes
  // the system report moves there as WM_NCMOUSEMOVE, which starts the capture.
  return hit == HTNOWHERE && InButton(at) ? HTBORDER : hit;
}

void CDateEdit::RedrawFrame() { RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE); }

void CDateEdit::LetGoOfMouse() {
  // The capture is released only if this edit holds it, so another window's capture is left alone;
  // the flag is cleared either way.
  if (GetCapture() == this) ReleaseCapture();
  m_bCaptured = 0;
}

void CDateEdit::OnNcMouseMove(UINT, CPoint screen) {
  CPoint at = screen;
  ScreenToClient(&at);
  if (!InButton(at)) return;
  // Under capture the moves come as WM_MOUSEMOVE even outside the window, which lets OnMouseMove
  // notice that the mouse has left the strip.
  SetCapture();
  m_bCaptured = 1;
  RedrawFrame();
}

void CDateEdit::OnMouseMove(UINT, CPoint at) {
  if (!m_bCaptured) return;
  if (InButton(at)) {
    if (!m_bHot) {
      m_bHot = 1;
      RedrawFrame();
    }
    if (m_bPressed) RedrawFrame();
    return;
  }
  // A press that began on the button keeps the mouse until it is released.
  if (!m_bPressed) LetGoOfMouse();
  if (m_bHot) {
    m_bHot = 0;
    RedrawFrame();
  }
}

void CDateEdit::OnLButtonDown(UINT, CPoint at) {
  if (!InButton(at)) return;
  m_bPressed = 1;
  RedrawFrame();
}

void CDateEdit::OnLButtonUp(UINT, CPoint at) {
  m_bPressed = 0;
  m_bHot = 0;
  // The mouse is let go before the calendar opens, because the drop-down does not return until the
  // calendar is done and the calendar needs the mouse meanwhile.
  LetGoOfMouse();
  DropDownIfFree(at);
  RedrawFrame();
}

// A release that arrives as a non-client message only resets the look; it does not open the
// calendar.
void CDateEdit::OnNcLButtonUp(UINT, CPoint) {
  m_bPressed = 0;
  m_bHot = 0;
  RedrawFrame();
}

void CDateEdit::OnNcPaint() {
  // A wParam of 1 asks for the whole frame to be painted; the button is drawn over the result.
  DefWindowProc(WM_NCPAINT, 1, 0);
  CWindowDC dc(this);
  // The strip in window coordinates: the client area starts where the frame's left border ends.
  CRect window;
  GetWindowRect(&window);
  CPoint origin(0, 0);
  ClientToScreen(&origin);
  CRect button = m_rcButton;
  // With the window at (100, 200) on the screen and its client origin at (102, 202), the strip
  // moves by (2, 2), so 78 to 100 becomes 80 to 102.
  button.OffsetRect(origin.x - window.left, origin.y - window.top);
  CWnd* parent = GetParent();
  if (m_bParentColours && parent) {
    auto* brush = reinterpret_cast<HBRUSH>(
        parent->SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_hWnd)));
    if (brush) ::FillRect(dc.m_hDC, &button, brush);
  }
  // Pressed wins over hot, so a held button keeps its pressed look when the mouse slides off it.
  CBitmap& picture = m_bPressed ? m_bmPressed : m_bHot ? m_bmHot : m_bmNormal;
  const CSize size = KeyedPictureSize(picture);
  if (size.cx <= 0 || size.cy <= 0) return;
  const CPoint topLeft(button.left + (button.Width() - size.cx) / 2, button.top + (button.Height() - size.cy) / 2);
  PaintKeyedPicture(dc, picture, CRect(topLeft, size));
}

BOOL CDateEdit::DestroyWindow() {
  LetGoOfMouse();
  if (m_picker.m_hWnd) m_picker.DestroyWindow();
  return CEdit::DestroyWindow();
}
