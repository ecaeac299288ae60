// The picker pop-up's geometry, drawing and mouse tracking.
#include "app/controls/picker_window.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/erase_message.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/system_metrics.h"

// Runs a captured pop-up grid as a modal loop inside Show, whose result says whether anything was
// chosen. One pitch per axis, the gap plus the cell plus 2 pixels, places the cells, sizes the
// window and turns a mouse point back into a row and column, so these uses must change together.
// Mouse moves keep track of the hot cell or button, and a button release turns it into a call of a
// virtual method. A choice, a lost focus or a lost capture goes through CloseItself, which posts
// WM_CLOSE; the window's destruction then ends the loop.
VZ_IMPLEMENT_DYNAMIC(CPickerWindow, CWnd)

const CMessageMap* CPickerWindow::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CPickerWindow::OnCreate),
                                   msgmap::EraseBkgnd(&CPickerWindow::OnEraseBkgnd),
                                   msgmap::Paint(&CPickerWindow::OnPaint),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CPickerWindow::OnMouseMove),
                                   msgmap::Mouse(WM_LBUTTONUP, &CPickerWindow::OnLButtonUp),
                                   msgmap::Message(WM_KILLFOCUS, &CPickerWindow::OnKillFocus),
                                   msgmap::CaptureChanged(&CPickerWindow::OnCaptureChanged),
                                   msgmap::Close(&CPickerWindow::OnClose),
                                   msgmap::Destroy(&CPickerWindow::OnDestroy),
                               }};
  return &map;
}

namespace {

constexpr int kMaxButtonText = 260;

struct ScreenResolution {
  int x;
  int y;
};

// A memory DC made from no other DC matches the screen, so the resolution is known before the
// window exists.
ScreenResolution PixelsPerInch() {
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  return {screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY)};
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// Floor division, so a point left of or above the grid never counts as the first cell.
int CellIndex(int position, int pitch) { return position < 0 ? -1 : position / pitch; }

}  // namespace

CPickerWindow::CPickerWindow(int columns, int rows, double cellWidthInches, double cellHeightInches, BOOL hasButton,
                             const wchar_t* buttonText)
    : m_nColumns(columns), m_nRows(rows), m_bHasButton(hasButton) {
  const CString text = buttonText ? CString(buttonText) : CString(L"More...");
  m_buttonText = text.Left(kMaxButtonText);
  const ScreenResolution ppi = PixelsPerInch();
  // At 96 pixels per inch a cell 0.25 inches wide becomes 24 pixels, and each gap below becomes 96
  // / 24 = 4.
  m_nCellWidth = Rounded(cellWidthInches * ppi.x);
  m_nCellHeight = Rounded(cellHeightInches * ppi.y);
  m_nGapX = Rounded(ppi.x / 24.0);
  m_nGapY = Rounded(ppi.y / 24.0);
}

CPickerWindow::~CPickerWindow() {
  if (m_hWnd) DestroyWindow();
}

// With a gap of 4, a width of 24 and no offset, column 0 spans 4 to 29 and column 1 starts one
// pitch of 30 later, at 34.
CRect CPickerWindow::GetCellRect(int row, int column) const {
  const int left = m_nGapX + column * (m_nGapX + m_nCellWidth + 2) + m_nOffsetX;
  const int top = m_nGapY + row * (m_nGapY + m_nCellHeight + 2);
  return {left, top, left + m_nCellWidth + 1, top + m_nCellHeight + 1};
}

int CPickerWindow::ButtonTextHeight() const {
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  screen.SelectStockObject(DEFAULT_GUI_FONT);
  // A space is measured in place of an empty text, so the button keeps the height of a line.
  return screen.GetTextExtent(m_buttonText.IsEmpty() ? CString(L" ") : m_buttonText).cy;
}

CRect CPickerWindow::ButtonRect() const {
  CRect client;
  GetClientRect(&client);
  // The button starts where a further row of cells would, which is why OnMouseMove recognises it
  // by row == m_nRows.
  const int top = m_nGapY + m_nRows * (m_nGapY + m_nCellHeight + 2);
  return {m_nGapX, top, client.right - m_nGapX, top + ButtonTextHeight()};
}

BOOL CPickerWindow::Show(CWnd* parent, CPoint topLeft) {
  // The tracking state is reset so that one object can be shown repeatedly; the marked cell is
  // left as it was set.
  m_nHotRow = m_nHotColumn = -1;
  m_bButtonHot = FALSE;
  m_bFirstRelease = TRUE;
  m_bClosedItself = m_bDone = m_bChosen = FALSE;
  m_nOffsetX = 0;
  int width = m_nGapX + m_nColumns * (m_nGapX + m_nCellWidth + 2);
  int height = m_nGapY + m_nRows * (m_nGapY + m_nCellHeight + 2);
  if (m_bHasButton) {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    screen.SelectStockObject(DEFAULT_GUI_FONT);
    const CSize text = screen.GetTextExtent(m_buttonText.IsEmpty() ? CString(L" ") : m_buttonText);
    height += m_nGapY + text.cy;
    const int buttonWidth = text.cx + 2 * m_nGapX;
    if (buttonWidth > width) {
      // The grid is centred under a button wider than itself: for a grid of 124 and a button of
      // 160 pixels the offset is 18. GetCellRect and OnMouseMove both apply it.
      m_nOffsetX = (buttonWidth - width) / 2;
      width = buttonWidth;
    }
  }
  // Create takes the outer size, so the dialog frame is added on both sides to keep the client
  // area as computed.
  width += 2 * GetSystemMetrics(SM_CXDLGFRAME);
  height += 2 * GetSystemMetrics(SM_CYDLGFRAME);
  const CRect place(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height);
  if (!Create(nullptr, L"CPickerWindow", WS_POPUP | WS_VISIBLE | WS_DLGFRAME, place, parent, 0)) return FALSE;
  // The capture brings in mouse messages from outside the window, which OnLButtonUp needs to
  // notice a click elsewhere.
  SetCapture();
  RunModalLoop();
  return m_bChosen;
}

int CPickerWindow::OnCreate(LPCREATESTRUCT) {
  SendEraseMessages(*this);
  return 0;
}

// Paints the resting state of everything; OnPaint then adds the cells' contents, the marked cell's
// frame and the button's current state.
BOOL CPickerWindow::OnEraseBkgnd(CDC* dc) {
  if (!dc) return FALSE;
  CRect box;
  dc->GetClipBox(&box);
  dc->FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
  for (int row = 0; row < m_nRows; ++row)
    for (int column = 0; column < m_nColumns; ++column) DrawCellFrame(*dc, row, column, FALSE, TRUE);
  if (m_bHasButton) DrawButton(*dc, FALSE);
  // The window has no class background of its own, so the default erase would only paint over this.
  return TRUE;
}

void CPickerWindow::OnPaint() {
  CPaintDC dc(this);
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      CRect cell = GetCellRect(row, column);
      if (!dc.RectVisible(&cell)) continue;
      // One pixel is taken off each side so that DrawCell's rectangle lies inside the outline
      // drawn by the erase.
      cell.DeflateRect(1, 1);
      DrawCell(&dc, row, column, cell);
    }
  }
  if (m_nMarkedRow >= 0 && m_nMarkedColumn >= 0) DrawCellFrame(dc, m_nMarkedRow, m_nMarkedColumn, TRUE, FALSE);
  if (m_bHasButton) DrawButton(dc, m_bButtonHot);
}

// Draws a band around the cell in the highlight colour, or in the face colour to wipe an earlier
// highlight; plain adds the thin shadow outline. With a gap of 4 the pen is 2 wide and a cell from
// 4 to 29 gets a frame from 3 to 32.
void CPickerWindow::DrawCellFrame(CDC& dc, int row, int column, BOOL hot, BOOL plain) {
  const int half = m_nGapX / 2;
  const int grow = half < 2 ? 0 : half - 1;
  const CRect cell = GetCellRect(row, column);
  CRect frame = cell;
  frame.InflateRect(grow, grow, grow + 2, grow + 2);
  // RestoreDC takes the pens out of the DC before their destructors run; GDI does not delete a pen
  // that is still selected.
  const int saved = dc.SaveDC();
  CPen pen(PS_SOLID, half, GetSysColor(hot ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
  dc.SelectObject(&pen);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(&frame);
  CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  if (plain) {
    dc.SelectObject(&shadow);
    dc.Rectangle(&cell);
  }
  dc.RestoreDC(saved);
}

void CPickerWindow::DrawButton(CDC& dc, BOOL hot) {
  CRect button = ButtonRect();
  dc.FillSolidRect(&button, GetSysColor(hot ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
  const int saved = dc.SaveDC();
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
  dc.DrawText(m_buttonText, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.RestoreDC(saved);
}

void CPickerWindow::OnMouseMove(UINT, CPoint at) {
  // The grid's own origin: the cells start after the gap and, under a wide button, the offset.
  const int column = CellIndex(at.x - m_nGapX - m_nOffsetX, m_nGapX + m_nCellWidth + 2);
  const int row = CellIndex(at.y - m_nGapY, m_nGapY + m_nCellHeight + 2);
  const bool onCell = row >= 0 && row < m_nRows && column >= 0 && column < m_nColumns;
  const bool onButton = m_bHasButton && row == m_nRows && at.x >= 0;
  CClientDC dc(this);
  // Compared before the hot cell is updated, so moves within one cell redraw nothing.
  const bool hotMoved = m_nHotRow != (onCell ? row : -1) || m_nHotColumn != (onCell ? column : -1);
  if (m_nHotRow >= 0 && hotMoved) {
    // The marked cell keeps its highlight when the mouse leaves it.
    const bool marked = m_nHotRow == m_nMarkedRow && m_nHotColumn == m_nMarkedColumn;
    if (!marked) DrawCellFrame(dc, m_nHotRow, m_nHotColumn, FALSE, TRUE);
  }
  if (onCell) {
    m_nHotRow = row;
    m_nHotColumn = column;
    if (hotMoved) DrawCellFrame(dc, row, column, TRUE, FALSE);
  } else {
    m_nHotRow = m_nHotColumn = -1;
  }
  if (onButton != static_cast<bool>(m_bButtonHot)) {
    m_bButtonHot = onButton;
    DrawButton(dc, m_bButtonHot);
  }
}

void CPickerWindow::OnLButtonUp(UINT, CPoint at) {
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(at)) {
    // The first release outside is let through, since it may belong to the press that opened the
    // pop-up.
    if (m_bFirstRelease) {
      m_bFirstRelease = FALSE;
      return;
    }
    CloseItself(FALSE);
    return;
  }
  // A release over the grid or the button is a choice; the tracking of the move saw where.
  OnMouseMove(0, at);
  // Set before the virtual calls: if one of them opens a window, the lost focus or capture must
  // not close this one with FALSE, because CloseItself keeps only its first result.
  m_bDone = TRUE;
  BOOL chosen = FALSE;
  if (m_bButtonHot) {
    OnButton();
    chosen = TRUE;
  } else if (m_nHotRow >= 0 && m_nHotColumn >= 0) {
    OnCellChosen(m_nHotRow, m_nHotColumn);
    chosen = TRUE;
  }
  CloseItself(chosen);
}

LRESULT CPickerWindow::OnKillFocus(WPARAM, LPARAM) {
  if (!m_bDone) CloseItself(FALSE);
  return 0;
}

void CPickerWindow::OnCaptureChanged(CWnd* gainer) {
  if (!m_bDone && gainer != this) CloseItself(FALSE);
}

// The first call decides the result. The flags are set before ReleaseCapture, which sends
// WM_CAPTURECHANGED at once and so re-enters OnCaptureChanged. Closing is posted, so the handler
// now running finishes before the window is destroyed.
void CPickerWindow::CloseItself(BOOL chosen) {
  if (m_bClosedItself) return;
  m_bDone = TRUE;
  m_bClosedItself = TRUE;
  m_bChosen = chosen;
  if (GetCapture() == this) ReleaseCapture();
  PostMessage(WM_CLOSE);
}

void CPickerWindow::OnClose() { DestroyWindow(); }

// Ends Show's loop however the window came to be destroyed; with no choice made the result is
// still FALSE.
void CPickerWindow::OnDestroy() { EndModalLoop(m_bChosen); }
