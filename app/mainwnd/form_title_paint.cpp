// Painting a form title bar: frame, button, arrow by side and state, and the caption turned by side.
#include "app/mainwnd/form_title_paint.h"

#include <algorithm>
#include <cmath>

#include "platform/win/system_metrics.h"

namespace {

// Paints a title bar from its client rectangle and look: background, frame, button with arrow,
// then caption, each over the one before. The side decides the button's corner, the arrow's
// direction and the caption's turn, so these switches must agree with one another. PaintFormTitle
// saves and restores the device context around everything, and the helpers put back the objects
// they select before their own are destroyed.
enum class Arrow { kDown, kUp, kRight, kLeft };

Arrow ArrowFor(int side, bool expanded) {
  switch (side) {
    // An expanded arrow points from the bar toward its pane, so a bottom bar's points up; a
    // collapsed one points the other way.
    case kFormSideBottomBar: return expanded ? Arrow::kUp : Arrow::kDown;
    case kFormSideLeftBar: return expanded ? Arrow::kRight : Arrow::kLeft;
    case kFormSideRightBar: return expanded ? Arrow::kLeft : Arrow::kRight;
    default: return expanded ? Arrow::kDown : Arrow::kUp;
  }
}

// The caption's turn in tenths of a degree, counter-clockwise.
LONG TurnFor(int side) {
  switch (side) {
    case kFormSideBottomBar: return 1801;
    case kFormSideLeftBar: return 901;
    case kFormSideRightBar: return 2701;
    default: return 0;
  }
}

void PaintArrow(CDC& dc, const CRect& r, Arrow arrow) {
  const int midX = r.left + r.Width() / 2, midY = r.top + r.Height() / 2;
  POINT points[3];
  switch (arrow) {
    case Arrow::kDown: points[0] = {r.left, r.top}, points[1] = {r.right, r.top}, points[2] = {midX, r.bottom}; break;
    case Arrow::kUp: points[0] = {r.left, r.bottom}, points[1] = {r.right, r.bottom}, points[2] = {midX, r.top}; break;
    case Arrow::kRight: points[0] = {r.left, r.top}, points[1] = {r.left, r.bottom}, points[2] = {r.right, midY}; break;
    case Arrow::kLeft: points[0] = {r.right, r.top}, points[1] = {r.right, r.bottom}, points[2] = {r.left, midY}; break;
  }
  CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
  CBrush brush(GetSysColor(COLOR_BTNTEXT));
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Polygon(points, 3);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void PaintButton(CDC& dc, const CRect& button, const FormTitleLook& look) {
  // A button 16 wide gives an inset of 4 (4.57 cut down), leaving an arrow 8 wide.
  const int inset = static_cast<int>(button.Width() / 3.5);
  // Only the red part of the highlight colour counts, lifted into the light half: 0 gives 127 and
  // 255 gives 255.
  const BYTE grey = static_cast<BYTE>(GetRValue(GetSysColor(COLOR_HIGHLIGHT)) * 0.5 + 127.5);
  CBrush fill(look.highlight ? RGB(grey, grey, grey) : GetSysColor(COLOR_BTNFACE));
  CPen border(PS_SOLID, 1, GetSysColor(look.highlight ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
  CPen* oldPen = dc.SelectObject(&border);
  CBrush* oldBrush = dc.SelectObject(&fill);
  dc.Rectangle(&button);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  CRect inner = button;
  inner.DeflateRect(inset, inset);
  PaintArrow(dc, inner, ArrowFor(look.side, look.expanded));
}

void PaintCaption(CDC& dc, const CRect& frame, const CRect& button, const FormTitleLook& look) {
  LOGFONTW turned = look.font;
  turned.lfEscapement = turned.lfOrientation = TurnFor(look.side);
  CFont font;
  // Without the turned font the caption is left out; the rest of the bar is already painted.
  if (!font.CreateFontIndirect(&turned)) return;
  CFont* old = dc.SelectObject(&font);
  // GDI measures text as if it ran level, so h is the thickness across the line whatever the turn.
  const int h = dc.GetTextExtent(look.text).cy;
  const int w = dc.GetTextExtent(L" ", 1).cx;
  int x = 0, y = 0;
  switch (look.side) {
    case kFormSideBottomBar:
      x = button.left - w;
      // Upside-down text grows upward from its origin, so the centring margin is taken from the
      // bottom. With a frame from 1 to 18 and h of 15, y is 17 and the text reaches up to 2.
      y = frame.bottom - (frame.bottom - h - frame.top) / 2;
      break;
    case kFormSideLeftBar:
      x = frame.left + (frame.right - h - frame.left) / 2;
      // The button is at the lower end here and the caption runs upward from one blank above it.
      y = button.top - w;
      break;
    case kFormSideRightBar:
      x = frame.right - (frame.right - h - frame.left) / 2;
      y = button.bottom + w;
      break;
    default:
      x = button.right + w;
      y = static_cast<int>(std::lround(frame.top + (frame.bottom - h - frame.top) * 0.5));
      break;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.TextOut(x, y, look.text);
  dc.SelectObject(old);
}

}  // namespace

CRect FormTitleButtonRect(const CRect& client, int side) {
  // The 4 leaves a margin of 2 on each side: a client 200 by 20 gives a square of 16 at (2, 2),
  // and a left bar 20 by 200 has its button's top at 182.
  const int size = std::min(client.Height(), client.Width()) - 4;
  switch (side) {
    case kFormSideBottomBar:
    case kFormSideLeftBar: return CRect(CPoint(2, client.bottom - size - 2), CSize(size, size));
    case kFormSideRightBar: return CRect(CPoint(client.right - size - 2, 2), CSize(size, size));
    default: return CRect(CPoint(2, 2), CSize(size, size));
  }
}

void PaintFormTitle(CDC& dc, const CRect& client, const FormTitleLook& look) {
  const int saved = dc.SaveDC();
  // A caption longer than the bar is cut at the client's edge.
  dc.IntersectClipRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  const CRect frame(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  dc.Draw3dRect(&frame, light, light);
  // Taken from the client, not the frame, so the painted button matches what
  // CFormTitle::GetButtonRect reports.
  const CRect button = FormTitleButtonRect(client, look.side);
  PaintButton(dc, button, look);
  PaintCaption(dc, frame, button, look);
  dc.RestoreDC(saved);
}
