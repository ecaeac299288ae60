// The toolbar control: its buttons' layout, painting and mouse.
#include "platform/mfc/tool_bar_ctrl.h"

#include <algorithm>
#include <utility>

#include <wx/window.h>

#include "platform/mfc/image_list.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/mfc/wnd_private.h"
#include "platform/win/system_metrics.h"

// Keeps the buttons in a vector and works out their places afresh whenever they are needed, so
// layout, painting and hit testing share one source, Places. Two indices drive the mouse feedback:
// the button pressed and the button under the pointer. A press takes the capture, moves update the
// hot button, and a release on the same button toggles it if it is a check button and sends the
// command to the parent. Changes that affect the picture only invalidate the window; PaintButtons
// then draws all of it, with the parent's say through custom draw.
VZ_IMPLEMENT_DYNAMIC(CToolBarCtrl, CCommonControl)

const CMessageMap* CToolBarCtrl::GetThisMessageMap() {
  // A double click goes to the same handler as a press, so the second of two quick clicks also
  // works a button.
  static const CMessageMap map{CCommonControl::GetThisMessageMap(),
                               {
                                   msgmap::Paint(&CToolBarCtrl::OnPaint),
                                   msgmap::Mouse(WM_LBUTTONDOWN, &CToolBarCtrl::OnLButtonDown),
                                   msgmap::Mouse(WM_LBUTTONDBLCLK, &CToolBarCtrl::OnLButtonDown),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CToolBarCtrl::OnMouseMove),
                                   msgmap::Mouse(WM_LBUTTONUP, &CToolBarCtrl::OnLButtonUp),
                                   msgmap::CaptureChanged(&CToolBarCtrl::OnCaptureChanged),
                                   msgmap::Message(TB_SETEXTENDEDSTYLE, &CToolBarCtrl::OnSetExtendedStyle),
                                   msgmap::Message(TB_GETEXTENDEDSTYLE, &CToolBarCtrl::OnGetExtendedStyle),
                               }};
  return &map;
}

namespace {

// The lighter face of a checked button.
constexpr COLORREF kCheckedFace = RGB(250, 250, 250);
bool IsSeparator(const TBBUTTON& b) { return (b.fsStyle & TBSTYLE_SEP) != 0; }

// A one-pixel edge: topLeft along the top and left, bottomRight along the bottom and right.
void Edge(CDC& dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
  // These two lines stop a pixel short, which leaves the top right and bottom left corners to the
  // bottomRight colour.
  dc.FillSolidRect(r.left, r.top, r.Width() - 1, 1, topLeft);
  dc.FillSolidRect(r.left, r.top, 1, r.Height() - 1, topLeft);
  dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
  dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
}

}  // namespace

wxWindow* CToolBarCtrl::CreateControl(wxWindow* parent, DWORD, const CRect& rect, int wxId) {
  auto* window = new wxWindow(parent, wxId, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                              wxFULL_REPAINT_ON_RESIZE);
  // The toolkit does not erase; PaintButtons fills the background, or leaves it to a parent that
  // answers the pre-erase notice.
  window->SetBackgroundStyle(wxBG_STYLE_PAINT);
  // A button stops being the hot one when the mouse leaves the bar. The bar is found through its window:
  // a destroyed frame's windows live on until idle time, after their objects are gone.
  window->Bind(wxEVT_LEAVE_WINDOW, [window](wxMouseEvent& e) {
    // Lets the event go on to other handlers.
    e.Skip();
    auto* bar = dynamic_cast<CToolBarCtrl*>(mfc_detail::Lookup(window));
    if (!bar || bar->m_nHot < 0) return;
    // The press is kept: a held button springs up while the pointer is away and sinks again when
    // it returns.
    bar->m_nHot = -1;
    bar->Invalidate();
  });
  return window;
}

BOOL CToolBarCtrl::AddButtons(int count, const TBBUTTON* buttons) {
  // A null array is accepted only with a count of zero.
  if (count < 0 || (count > 0 && !buttons)) return FALSE;
  m_buttons.insert(m_buttons.end(), buttons, buttons + count);
  Invalidate();
  return TRUE;
}

BOOL CToolBarCtrl::InsertButton(int index, const TBBUTTON* button) {
  // An index equal to the count appends.
  if (!button || index < 0 || index > GetButtonCount()) return FALSE;
  m_buttons.insert(m_buttons.begin() + index, *button);
  Invalidate();
  return TRUE;
}

BOOL CToolBarCtrl::DeleteButton(int index) {
  if (index < 0 || index >= GetButtonCount()) return FALSE;
  m_buttons.erase(m_buttons.begin() + index);
  // Both are positions in the vector, which the erasure may have shifted. The next mouse move
  // finds the hot button again.
  m_nPressed = m_nHot = -1;
  Invalidate();
  return TRUE;
}

BOOL CToolBarCtrl::GetButton(int index, TBBUTTON* button) const {
  if (!button || index < 0 || index >= GetButtonCount()) return FALSE;
  *button = m_buttons[static_cast<size_t>(index)];
  return TRUE;
}

int CToolBarCtrl::CommandToIndex(UINT id) const {
  // The first match wins when several buttons share an id. Separators and hidden buttons are
  // searched too.
  for (int i = 0; i < GetButtonCount(); ++i) {
    if (static_cast<UINT>(m_buttons[static_cast<size_t>(i)].idCommand) == id) return i;
  }
  return -1;
}

BOOL CToolBarCtrl::GetItemRect(int index, LPRECT rect) const {
  if (!rect || index < 0 || index >= GetButtonCount()) return FALSE;
  if (m_buttons[static_cast<size_t>(index)].fsState & TBSTATE_HIDDEN) return FALSE;
  *rect = Places()[static_cast<size_t>(index)];
  return TRUE;
}

// Adding 2 before the division rounds up: a check mark 13 high gives 28 / 3 = 9.
int CToolBarCtrl::DropDownArrowWidth() { return (GetSystemMetrics(SM_CYMENUCHECK) * 2 + 2) / 3; }

int CToolBarCtrl::ButtonWidth(const TBBUTTON& b) const {
  if (IsSeparator(b)) return b.iBitmap;
  // The arrow needs both the button's style and the bar's extended style. A 23 wide button with a
  // 9 wide strip then takes 32.
  const bool arrow = (b.fsStyle & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS);
  return m_buttonSize.cx + (arrow ? DropDownArrowWidth() : 0);
}

std::vector<CRect> CToolBarCtrl::Places() const {
  // Buttons stand side by side and hidden ones take no room; a wrapping one ends its row, and a wrapping
  // separator leaves its height (two thirds of its width unless flat) below the row.
  std::vector<CRect> places(m_buttons.size());
  const bool flat = (GetStyle() & TBSTYLE_FLAT) != 0;
  int x = 0, y = 0;
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    const TBBUTTON& b = m_buttons[i];
    // The place stays empty, and the wrap bit is not looked at, so a hidden button ends no row.
    if (b.fsState & TBSTATE_HIDDEN) continue;
    const int width = ButtonWidth(b);
    places[i] = CRect(x, y, x + width, y + m_buttonSize.cy);
    x += width;
    if (!(b.fsState & TBSTATE_WRAP)) continue;
    x = 0;
    // With buttons 22 high, a wrapping separator of width 8 puts the next row 27 lower (22 + 5),
    // or 30 lower on a flat bar.
    y += m_buttonSize.cy + (IsSeparator(b) ? (flat ? b.iBitmap : b.iBitmap * 2 / 3) : 0);
  }
  return places;
}

DWORD CToolBarCtrl::SetExtendedStyle(DWORD exStyle) {
  // The swap leaves the old style in the parameter, which is then the answer. The image list
  // setters below work the same way.
  std::swap(m_dwExStyle, exStyle);
  Invalidate();
  return exStyle;
}

LRESULT CToolBarCtrl::OnSetExtendedStyle(WPARAM, LPARAM exStyle) { return SetExtendedStyle(static_cast<DWORD>(exStyle)); }

LRESULT CToolBarCtrl::OnGetExtendedStyle(WPARAM, LPARAM) { return m_dwExStyle; }

CImageList* CToolBarCtrl::SetImageList(CImageList* images) {
  std::swap(m_pImages, images);
  Invalidate();
  return images;
}

CImageList* CToolBarCtrl::SetDisabledImageList(CImageList* images) {
  std::swap(m_pDisabled, images);
  Invalidate();
  return images;
}

CImageList* CToolBarCtrl::SetHotImageList(CImageList* images) {
  std::swap(m_pHot, images);
  Invalidate();
  return images;
}

BOOL CToolBarCtrl::SetButtonSize(CSize size) {
  if (size.cx <= 0 || size.cy <= 0) return FALSE;
  m_buttonSize = size;
  Invalidate();
  return TRUE;
}

BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
  if (size.cx <= 0 || size.cy <= 0) return FALSE;
  // Nothing is repainted, because DrawButton centres pictures by the image list's own icon size
  // and not by this one.
  m_bitmapSize = size;
  return TRUE;
}

void CToolBarCtrl::AutoSize() {
  if (!m_hWnd) return;
  // Starting from one button's height keeps a bar that is empty, or has all its buttons hidden,
  // one row high.
  int height = m_buttonSize.cy;
  for (const CRect& place : Places()) height = std::max(height, static_cast<int>(place.bottom));
  const wxSize now = GetWx()->GetSize();
  // Only the height changes; the width stays as it is.
  GetWx()->SetSize(now.x, height);
}

int CToolBarCtrl::GetState(int id) const {
  const int index = CommandToIndex(static_cast<UINT>(id));
  return index < 0 ? -1 : m_buttons[static_cast<size_t>(index)].fsState;
}

BOOL CToolBarCtrl::SetState(int id, UINT state) {
  const int index = CommandToIndex(static_cast<UINT>(id));
  if (index < 0) return FALSE;
  // Replaces all the state bits at once; SetStateBit is the way to change one and keep the others.
  m_buttons[static_cast<size_t>(index)].fsState = static_cast<BYTE>(state);
  Invalidate();
  return TRUE;
}

BOOL CToolBarCtrl::SetStateBit(int id, BYTE bit, BOOL on) {
  const int state = GetState(id);
  // An unknown id must stop here, since -1 has every bit set and would pass for a state.
  // Otherwise, setting TBSTATE_CHECKED on 0x04 gives 0x05, and clearing it gives 0x04 back.
  if (state < 0) return FALSE;
  return SetState(id, on ? (state | bit) : (state & ~bit));
}

int CToolBarCtrl::ButtonAt(CPoint point) const {
  // Every mouse move asks: the layout is worked out once, not once per button.
  const auto places = Places();
  for (int i = 0; i < GetButtonCount(); ++i) {
    const TBBUTTON& b = m_buttons[static_cast<size_t>(i)];
    if (IsSeparator(b) || (b.fsState & TBSTATE_HIDDEN)) continue;
    // PtInRect leaves out the right and bottom edges, so a point on the border of two neighbours
    // belongs to one of them only.
    if (places[static_cast<size_t>(i)].PtInRect(point)) return i;
  }
  return -1;
}

void CToolBarCtrl::DrawButton(CDC& dc, int index, const CRect& place, COLORREF face) const {
  const TBBUTTON& b = m_buttons[static_cast<size_t>(index)];
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  if (IsSeparator(b)) {
    // Two adjoining columns look like a groove: a separator from 0 to 8 gets its shadow at column
    // 3 and its light at column 4.
    const int x = place.left + place.Width() / 2;
    dc.FillSolidRect(x - 1, place.top + 2, 1, place.Height() - 4, shadow);
    dc.FillSolidRect(x, place.top + 2, 1, place.Height() - 4, light);
    return;
  }
  const bool enabled = (b.fsState & TBSTATE_ENABLED) != 0;
  // The state bits hold a button down wherever the mouse is; a mouse press shows only while the
  // pointer is on the pressed button.
  const bool sunken = (b.fsState & (TBSTATE_PRESSED | TBSTATE_CHECKED)) != 0 || (index == m_nPressed && index == m_nHot);
  const bool raised = !sunken && enabled && index == m_nHot;
  // A flat button shows the bar behind it; a raised one has the face colour.
  if (b.fsState & TBSTATE_CHECKED) dc.FillSolidRect(&place, kCheckedFace);
  else if (!(GetStyle() & TBSTYLE_FLAT)) dc.FillSolidRect(&place, face);
  if (sunken || raised) Edge(dc, place, sunken ? shadow : light, sunken ? light : shadow);
  CRect picture = place;
  // Only a button that ButtonWidth gave an arrow is wider than the common size.
  if (place.Width() > m_buttonSize.cx) {
    // The drop-down arrow's strip at the right: a small triangle pointing down.
    picture.right = picture.left + m_buttonSize.cx;
    const COLORREF arrow = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
    const int middle = (picture.right + place.right) / 2, top = place.top + place.Height() / 2 - 1;
    // The rows are 5, 3 and 1 pixels wide, each starting one pixel further right, so they narrow
    // to a point.
    for (int row = 0; row < 3; ++row) dc.FillSolidRect(middle - 2 + row, top + row, 5 - 2 * row, 1, arrow);
  }
  // The normal list stands in where no special one is set. The hot list serves raised buttons
  // only, so a sunken button under the mouse keeps the normal picture.
  const CImageList* images = m_pImages;
  if (!enabled && m_pDisabled) images = m_pDisabled;
  else if (raised && m_pHot) images = m_pHot;
  // An index outside the chosen list leaves the button with its face and edge but no picture.
  if (!images || b.iBitmap < 0 || b.iBitmap >= images->GetImageCount()) return;
  int cx = 0, cy = 0;
  images->GetIconSize(&cx, &cy);
  // Centred, and a pixel down and right while pushed in.
  const int shift = sunken ? 1 : 0;
  // A 16 x 15 picture in a 23 x 22 button sits 3 pixels in from the left and top, or 4 when
  // sunken.
  images->Draw(&dc, b.iBitmap,
               CPoint(picture.left + (picture.Width() - cx) / 2 + shift, picture.top + (picture.Height() - cy) / 2 + shift),
               ILD_TRANSPARENT);
}

void CToolBarCtrl::OnPaint() {
  CPaintDC dc(this);
  PaintButtons(dc);
}

LRESULT CToolBarCtrl::NotifyDraw(NMTBCUSTOMDRAW& draw, DWORD stage, const CRect& client) {
  // Only the stage and rectangle are rewritten, so what the parent put in the structure at
  // pre-erase is still there at pre-paint.
  draw.nmcd.dwDrawStage = stage;
  draw.nmcd.rc = client;
  return mfc_detail::SendNotify(*this, draw.nmcd.hdr, NM_CUSTOMDRAW);
}

void CToolBarCtrl::PaintButtons(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  NMTBCUSTOMDRAW draw{};
  draw.nmcd.hdc = dc.m_hDC;
  draw.clrBtnFace = GetSysColor(COLOR_BTNFACE);
  const bool customErase = (GetStyle() & TBSTYLE_CUSTOMERASE) != 0;
  // Without the custom-erase style the parent is not asked, and the fill always happens.
  if (!customErase || !(NotifyDraw(draw, CDDS_PREERASE, client) & CDRF_SKIPDEFAULT)) {
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  }
  // This must come before the buttons are drawn: the parent may change clrBtnFace in its answer,
  // and the loop below passes that colour on.
  if (NotifyDraw(draw, CDDS_PREPAINT, client) & CDRF_SKIPDEFAULT) return;
  const std::vector<CRect> places = Places();
  for (int i = 0; i < GetButtonCount(); ++i) {
    const CRect& place = places[static_cast<size_t>(i)];
    if (!(m_buttons[static_cast<size_t>(i)].fsState & TBSTATE_HIDDEN)) DrawButton(dc, i, place, draw.clrBtnFace);
  }
}

void CToolBarCtrl::OnLButtonDown(UINT, CPoint point) {
  const int index = ButtonAt(point);
  if (index < 0 || !(m_buttons[static_cast<size_t>(index)].fsState & TBSTATE_ENABLED)) return;
  // Making it hot as well shows it sunken at once, without waiting for a mouse move.
  m_nPressed = m_nHot = index;
  // With the capture, a release outside the bar still arrives here and ends the press.
  SetCapture();
  Invalidate();
}

void CToolBarCtrl::OnMouseMove(UINT, CPoint point) {
  const int hot = ButtonAt(point);
  // Repaints only when the pointer crosses to another button or to none, not on every move.
  if (hot == m_nHot) return;
  m_nHot = hot;
  Invalidate();
}

void CToolBarCtrl::OnLButtonUp(UINT, CPoint point) {
  const int pressed = m_nPressed;
  // Cleared before the capture is released, so OnCaptureChanged finds no press to cancel. The
  // local copy carries the press on to the click test.
  m_nPressed = -1;
  if (GetCapture() == this) ReleaseCapture();
  Invalidate();
  // A press dragged off its button is no click.
  if (pressed < 0 || ButtonAt(point) != pressed) return;
  // The state changes before the command goes out, so the parent's handler reads the new one.
  Toggle(pressed);
  const int id = m_buttons[static_cast<size_t>(pressed)].idCommand;
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(BN_CLICKED)),
                        reinterpret_cast<LPARAM>(m_hWnd));
  }
}

void CToolBarCtrl::OnCaptureChanged(CWnd*) {
  // Losing the capture during a press cancels it: the later release finds no pressed button and
  // sends no command.
  if (m_nPressed < 0) return;
  m_nPressed = -1;
  Invalidate();
}

void CToolBarCtrl::Toggle(int index) {
  TBBUTTON& b = m_buttons[static_cast<size_t>(index)];
  if (!(b.fsStyle & TBSTYLE_CHECK)) return;
  if (!(b.fsStyle & TBSTYLE_GROUP)) {
    // A check button outside a group flips with each click.
    b.fsState ^= TBSTATE_CHECKED;
    return;
  }
  // The group runs over the neighbouring check-group buttons, up to a separator or another kind.
  auto inGroup = [this](int i) {
    return i >= 0 && i < GetButtonCount() &&
           (m_buttons[static_cast<size_t>(i)].fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP;
  };
  // Both walks stop at the first button outside the group or at the end of the bar. If buttons 2
  // to 4 form a group, a click on 3 unchecks 2 and 4.
  for (int i = index - 1; inGroup(i); --i) m_buttons[static_cast<size_t>(i)].fsState &= ~TBSTATE_CHECKED;
  for (int i = index + 1; inGroup(i); ++i) m_buttons[static_cast<size_t>(i)].fsState &= ~TBSTATE_CHECKED;
  // Set rather than flipped, so a click on the group's checked button leaves it checked.
  b.fsState |= TBSTATE_CHECKED;
}
