// The toolbar base's layout and painting: the size rule, the bar's fixed and dynamic layouts, the
// spring, and the background colours behind the spring, spacers and carriers.
#include "app/controls/custom_tool_bar.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "app/controls/page_controls.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

namespace {

// The last button ends this far before the bar's right edge.
constexpr int kSpringMargin = 6;
// Major * 65536 + minor: 0x47 is 71, so this is version 4.71.
constexpr DWORD kComCtlVersion471 = 0x40047;

// Id 0 is left out, so ordinary separators keep the control's own look.
bool IsPaintedSeparator(const TBBUTTON& b) {
  return b.fsStyle == TBSTYLE_SEP && (b.idCommand == CCustomToolBar::kSpringId || b.idCommand == CCustomToolBar::kSpacerId || b.idCommand > 0);
}

// The margins the bar's borders take from its window: a 3-D edge on each side with a border.
CRect InsideMargins(DWORD barStyle) {
  const int edge = GetSystemMetrics(SM_CYEDGE);
  return CRect(0, (barStyle & CBRS_BORDER_TOP) ? edge : 0, 0, (barStyle & CBRS_BORDER_BOTTOM) ? edge : 0);
}

COLORREF GradientColor(COLORREF s, COLORREF e, int i, int n) {
  // The channels are signed ints, so a falling one works too. From 0 to 200 with n = 100, step 50
  // gives 100 and the last step, 99, gives 198: the end colour is approached but not reached. n
  // must not be 0; the loops in Gradient do not run in that case.
  auto channel = [i, n](int from, int to) { return static_cast<BYTE>(from + (to - from) * i / n); };
  return RGB(channel(GetRValue(s), GetRValue(e)), channel(GetGValue(s), GetGValue(e)),
             channel(GetBValue(s), GetBValue(e)));
}

}  // namespace

CSize CCustomToolBar::CalcButtonsSize(const TBBUTTON* buttons, int count) const {
  const CSize button = m_ctrl.GetButtonSize();
  const bool arrows = (GetExtendedStyle() & TBSTYLE_EX_DRAWDDARROWS) != 0;
  const bool fullSeparators = (m_ctrl.GetStyle() & TBSTYLE_FLAT) || s_dwComCtlVersion == kComCtlVersion471;
  CSize size(0, 0);
  // x and y are where the next entry starts; size keeps the furthest right and bottom edges
  // reached. In a flat bar two buttons of 23 by 22 around a separator of 8 take 54 by 22. If the
  // separator wraps, its 8 becomes a gap between the rows and the result is 23 by 52.
  int x = 0, y = 0;
  for (int i = 0; i < count; ++i) {
    const TBBUTTON& b = buttons[i];
    // The height of the gap when a row ends at this separator: the full width, or two thirds of
    // it, so 8 becomes 5.
    const int cySep = fullSeparators ? b.iBitmap : b.iBitmap * 2 / 3;
    if (b.fsState & TBSTATE_HIDDEN) continue;
    const bool separator = (b.fsStyle & TBSTYLE_SEP) != 0;
    const bool wrap = (b.fsState & TBSTATE_WRAP) != 0;
    int width = button.cx;
    if (!separator) {
      if ((b.fsStyle & TBSTYLE_DROPDOWN) && arrows) width += s_nDropDownWidth;
      size.cx = std::max(size.cx, static_cast<LONG>(x + width));
      size.cy = std::max(size.cy, static_cast<LONG>(y + button.cy));
    } else if (wrap) {
      size.cy = std::max(size.cy, static_cast<LONG>(y + button.cy + cySep));
      // A wrapping ordinary separator adds no width, but a spring, spacer or carrier does, as it
      // has something to show at the row's end.
      if (b.idCommand != 0) size.cx = std::max(size.cx, static_cast<LONG>(x + b.iBitmap));
    } else {
      size.cx = std::max(size.cx, static_cast<LONG>(x + b.iBitmap));
      if (b.idCommand != 0) size.cy = std::max(size.cy, static_cast<LONG>(y + button.cy));
    }
    x += separator ? b.iBitmap : width;
    if (wrap) {
      x = 0;
      y += button.cy + (separator ? cySep : 0);
    }
  }
  return size;
}

CSize CCustomToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
  return CalcLayout((stretch ? LM_STRETCH : 0) | (horizontal ? LM_HORZ : 0), -1);
}

CSize CCustomToolBar::CalcDynamicLayout(int length, DWORD mode) {
  // A plain question about a docked bar needs no length or stored width, so the fixed layout
  // answers it, with the docking side giving the direction.
  if (length == -1 && !(mode & (LM_MRUWIDTH | LM_COMMIT)) && (mode & (LM_HORZDOCK | LM_VERTDOCK))) {
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZDOCK) != 0);
  }
  return CalcLayout(mode, length);
}

CSize CCustomToolBar::CalcLayout(DWORD mode, int length) {
  const int count = m_ctrl.GetButtonCount();
  // The layout works on copies of the records, so a mere question about the size leaves the
  // control untouched; they are written back only on LM_COMMIT.
  std::vector<TBBUTTON> buttons(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_ctrl.GetButton(i, &buttons[static_cast<size_t>(i)]);
  const bool docked = (mode & (LM_HORZDOCK | LM_VERTDOCK)) != 0;
  const bool horizontal = (mode & LM_VERTDOCK) ? false : (mode & (LM_HORZ | LM_HORZDOCK)) != 0;
  if (mode & LM_MRUWIDTH) length = m_nMRUWidth;
  // Rows: one across a horizontal bar, one button each upright, or as long as a floating bar's length.
  auto wrap = [&](int rowWidth) {
    int x = 0, previous = -1;
    for (int i = 0; i < count; ++i) {
      TBBUTTON& b = buttons[static_cast<size_t>(i)];
      // Old wrap marks are cleared first, so the same copies can be wrapped again at another
      // width.
      b.fsState &= static_cast<BYTE>(~TBSTATE_WRAP);
      if (b.fsState & TBSTATE_HIDDEN) continue;
      const int width = (b.fsStyle & TBSTYLE_SEP) ? b.iBitmap : m_ctrl.GetButtonSize().cx;
      // The mark goes on the last visible entry of the full row. With buttons of 23 and a row of
      // 60 the third would reach 69, so the second is marked and the third starts at 0. The test
      // on previous keeps an entry wider than the row from wrapping before itself.
      if (previous >= 0 && x + width > rowWidth) {
        buttons[static_cast<size_t>(previous)].fsState |= TBSTATE_WRAP;
        x = 0;
      }
      x += width;
      previous = i;
    }
    return CalcButtonsSize(buttons.data(), count);
  };
  CSize size;
  if (!horizontal) {
    // A row width of 0 puts each visible entry of positive width on its own row.
    size = wrap(0);
  } else if (docked || length < 0) {
    size = wrap(INT_MAX);
  } else if (!(mode & LM_LENGTHY)) {
    size = wrap(length);
  } else {
    // The length is the height: the narrowest rows that fit it.
    const int widest = wrap(INT_MAX).cx;
    // Rows grow by one button's width until the height fits or everything is on one row. The marks
    // left in the copies are those of the last try, which match size.
    int rowWidth = m_ctrl.GetButtonSize().cx;
    while ((size = wrap(rowWidth)).cy > length && rowWidth < widest) rowWidth += m_ctrl.GetButtonSize().cx;
  }
  const CRect margins = InsideMargins(m_dwBarStyle);
  size.cx += margins.left + margins.right;
  size.cy += margins.top + margins.bottom;
  if (mode & LM_COMMIT) {
    for (int i = 0; i < count; ++i) RewriteButton(i, buttons[static_cast<size_t>(i)]);
    // A docked layout does not touch the stored width, so a bar that floats again can get its
    // former shape back.
    if (!docked) m_nMRUWidth = size.cx;
    PlaceCarriedControls();
  }
  return size;
}

void CCustomToolBar::OnSize(UINT, int cx, int cy) {
  // The bar's window is created before the button control, so a size message can arrive when there
  // is nothing to move yet.
  if (!m_ctrl.m_hWnd) return;
  // The buttons fill the inside of the borders, moved up by a 3-D edge: the edge at their top is cut off.
  const CRect margins = InsideMargins(m_dwBarStyle);
  const int edge = GetSystemMetrics(SM_CYEDGE);
  // With an edge of 2 and both borders, a bar 30 high puts the control at 0 with height 26;
  // without a top border it starts at -2.
  m_ctrl.MoveWindow(0, margins.top - edge, cx, std::max(0, cy - static_cast<int>(margins.top + margins.bottom)));
  UpdateSpring();
}

void CCustomToolBar::UpdateSpring() {
  int spring = -1, last = -1;
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    m_ctrl.GetButton(i, &b);
    if (b.fsState & TBSTATE_HIDDEN) continue;
    last = i;
    if (b.fsStyle == TBSTYLE_SEP && b.idCommand == kSpringId) spring = i;
  }
  // Once a spring is found, last is valid too, as it is at or after the spring.
  if (spring < 0 || !m_ctrl.m_hWnd) return;
  CRect client, end;
  m_ctrl.GetClientRect(&client);
  m_ctrl.GetItemRect(last, &end);
  // The correction is relative to the present width: with a client width of 400 and a last button
  // ending at 300 it is 94, so a spring of 20 becomes 114 and the button ends at 394. A negative
  // correction shrinks the spring, down to 0 at least.
  const int delta = client.Width() - end.right - kSpringMargin;
  if (delta == 0) return;
  TBBUTTON b{};
  m_ctrl.GetButton(spring, &b);
  const int width = std::max(0, b.iBitmap + delta);
  if (width == b.iBitmap) return;
  b.iBitmap = width;
  RewriteButton(spring, b);
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  PlaceCarriedControls();
}

void CCustomToolBar::Gradient(CDC* dc, const CRect& fill, COLORREF start, COLORREF end) const {
  CRect window;
  // The colour depends on the place in the bar, not in the filled rectangle, so pieces painted
  // separately join without a seam. The button control starts at the bar's left edge, so its
  // columns can be used as they are.
  GetClientRect(&window);
  const int w = window.Width(), h = window.Height(), n = std::max(w, h);
  if (w >= h) {
    for (int i = std::max(0, static_cast<int>(fill.left)); i < std::min(n, static_cast<int>(fill.right)); ++i)
      dc->FillSolidRect(i, fill.top, 1, fill.Height(), GradientColor(start, end, i, n));
  } else {
    for (int i = std::max(0, static_cast<int>(fill.top)); i < std::min(n, static_cast<int>(fill.bottom)); ++i)
      dc->FillSolidRect(fill.left, i, fill.Width(), 1, GradientColor(start, end, i, n));
  }
}

void CCustomToolBar::PaintSeparators(CDC& dc) {
  std::vector<CWnd*> carried;
  CRect carriedArea;
  for (int i = m_ctrl.GetButtonCount() - 1; i >= 0; --i) {
    TBBUTTON b{};
    CRect place;
    m_ctrl.GetButton(i, &b);
    if (!IsPaintedSeparator(b) || !m_ctrl.GetItemRect(i, &place)) continue;
    place.right -= 1;
    place.bottom -= 1;
    // The clip region must be restored for each separator; otherwise the intersections would add
    // up and the next separator would be clipped away.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&place);
    if (HasBothColors()) {
      Gradient(&dc, place, m_crBackStart, m_crBackEnd);
    } else {
      const COLORREF face = m_crBackStart != kToolBarColorUnset ? m_crBackStart
                            : m_crBackEnd != kToolBarColorUnset ? m_crBackEnd
                                                                 : GetSysColor(COLOR_BTNFACE);
      dc.FillSolidRect(&place, face);
    }
    dc.RestoreDC(saved);
    if (CWnd* control = b.idCommand > 0 ? m_ctrl.GetDlgItem(b.idCommand) : nullptr) {
      carried.push_back(control);
      carriedArea |= PlaceInParent(m_ctrl, *control);
    }
  }
  // Here a child's repaint repaints the bar beneath it too: a paint within the carried controls was asked
  // for by their own repaint, and asking them again would never let the bar rest.
  CRect painted;
  dc.GetClipBox(&painted);
  if ((painted & carriedArea) == painted) return;
  for (CWnd* control : carried) {
    control->Invalidate();
    // RDW_FRAME includes the control's border, such as an edit field's, which Invalidate alone
    // does not redraw.
    control->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
}

void CCustomToolBar::OnPaint() {
  // The bar shows only where its buttons do not: its erased background.
  CPaintDC dc(this);
  SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)), 0);
}

BOOL CCustomToolBar::OnEraseBkgnd(CDC* dc) {
  CRect box;
  if (dc->GetClipBox(&box) == NULLREGION || box.IsRectEmpty()) return TRUE;
  if (HasBothColors()) {
    Gradient(dc, box, m_crBackStart, m_crBackEnd);
  } else {
    // A control bar's own background.
    dc->FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
  }
  return TRUE;
}

void CCustomToolBar::OnCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMTBCUSTOMDRAW*>(header);
  *result = 0;
  if (!HasBothColors()) return;
  // The gradient replaces the control's own erasing, which CDRF_SKIPDEFAULT suppresses so that it
  // does not cover the colours.
  if (draw->nmcd.dwDrawStage == CDDS_PREERASE) {
    CRect client;
    m_ctrl.GetClientRect(&client);
    CDC dc;
    dc.Attach(draw->nmcd.hdc);
    Gradient(&dc, client, m_crBackStart, m_crBackEnd);
    // The device context belongs to the control; without Detach the CDC's destructor would delete
    // it.
    dc.Detach();
    *result = CDRF_SKIPDEFAULT;
    return;
  }
  draw->clrBtnFace = m_crBackStart;
  *result = CDRF_NOTIFYITEMDRAW;
}

void CCustomToolBar::CButtons::OnPaint() {
  CPaintDC dc(this);
  PaintButtons(dc);
  // This comes after the buttons and in the same device context, because it paints over what the
  // control drew for the separators.
  m_bar.PaintSeparators(dc);
}

void CCustomToolBar::CButtons::OnCustomDraw(NMHDR* header, LRESULT* result) { m_bar.OnCustomDraw(header, result); }
