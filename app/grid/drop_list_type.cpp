// The drop-list cell: its button, its list window and where that list opens.
#include "app/grid/drop_list_type.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/frame_control.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/key_state.h"
#include "platform/win/system_metrics.h"

// Draws a cell with a drop button and opens a list window for it, placed by UGDropListRect from
// the cell, the entries and the font. A press or double click on the button, Return and Ctrl+Down
// lead to ShowList, which records the dropped cell and shows the window. HideList undoes this,
// after a second press or when the list reports that it lost the focus. The dropped cell and
// m_bPressed are shared by the mouse methods, which change them, and OnDraw, which reads them.
std::vector<CString> UGDropListItemsOf(const CString& text) {
  std::vector<CString> items;
  int start = 0;
  for (int end = text.Find(L'\n'); end >= 0; start = end + 1, end = text.Find(L'\n', start)) {
    if (end > start) items.push_back(text.Mid(start, end - start));
  }
  return items;
}

RECT UGDropListRect(const RECT& cell, int widestItem, int itemCount, int fontHeight, const RECT& area) {
  RECT r{};
  r.left = cell.left + 10;
  r.right = cell.right + 10;
  if (r.right - r.left < widestItem + 10) r.right = r.left + widestItem + 10;
  const int shown = std::min(itemCount, kUGDropListMostShown);
  r.top = cell.bottom;
  r.bottom = (shown + 2) * fontHeight + cell.bottom + 2;
  if (r.bottom > area.bottom) {
    // A list 62 pixels high under a cell from 140 to 160 would end at 222; in an area 200 high it
    // flips to 78 to 140. A list as high as the area or higher ends at the area's bottom instead,
    // and a negative top becomes 0.
    const int newBottom = (r.bottom - r.top < area.bottom - area.top) ? cell.top : area.bottom;
    r.top = std::max<LONG>(0, r.top + (newBottom - r.bottom));
    r.bottom = newBottom;
  }
  if (r.right > area.right) {
    // The list shifts left by the overhang: 110 to 270 in an area 200 wide becomes 40 to 200.
    r.left = std::max<LONG>(0, r.left - (r.right - area.right));
    r.right = area.right;
  }
  return r;
}

namespace {

constexpr UGID kDropListTypeId = {0x5D17C0E4, 0x2A9B, 0x4F63, {0x8E, 0x41, 0x0B, 0x9C, 0x73, 0xD2, 0x16, 0xAF}};

bool LeftButtonHeld() { return (GetKeyState(VK_LBUTTON) & 0x8000) != 0; }

}  // namespace

CUGDropListTypeEx::CUGDropListTypeEx()
    : m_nButtonWidth(GetSystemMetrics(SM_CXVSCROLL)), m_buttonBrush(GetSysColor(COLOR_BTNFACE)) {
  // The list keeps a bare pointer to this object, so the object must stay at its address as long
  // as the list can report focus changes.
  m_list.m_focusCallback = &CUGDropListTypeEx::OnListFocus;
  m_list.m_focusUser = this;
}

const UGID* CUGDropListTypeEx::GetUGID() { return &kDropListTypeId; }

void CUGDropListTypeEx::CreateList(CUGCtrl* grid) {
  if (!grid || m_list.m_hWnd) return;
  m_pListGrid = grid;
  m_list.Create(WS_CHILD | WS_BORDER | WS_VSCROLL, CRect(0, 0, 0, 0), grid, kUGDropListId);
  // Items given before the window existed wait in m_items and go in here; the check above keeps a
  // second call from adding them twice.
  for (const CString& item : m_items) AddItem(item, 0);
}

void CUGDropListTypeEx::OnListFocus(CUGLstBoxEx*, bool gained, void* user) {
  // A click (on the drop button again, say) keeps the dropped cell, so that it closes the list.
  if (!gained && !LeftButtonHeld()) static_cast<CUGDropListTypeEx*>(user)->HideList();
}

void CUGDropListTypeEx::SetItems(const CString& text) {
  m_items = UGDropListItemsOf(text);
  if (!m_list.m_hWnd) return;
  // This also drops entries put in through AddItem or InsertItem, since those are not kept in
  // m_items.
  m_list.ResetContent();
  for (const CString& item : m_items) AddItem(item, 0);
}

int CUGDropListTypeEx::AddItem(const CString& text, UINT value) {
  if (!m_list.m_hWnd) return -1;
  const int index = m_list.AddString(text.GetString());
  if (index >= 0) m_list.SetItemData(index, value);
  return index;
}

int CUGDropListTypeEx::InsertItem(const CString& text, UINT value, int index) {
  if (!m_list.m_hWnd) return -1;
  const int at = m_list.InsertString(index, text.GetString());
  if (at >= 0) m_list.SetItemData(at, value);
  return at;
}

int CUGDropListTypeEx::FindItem(const CString& prefix) {
  if (!m_list.m_hWnd) return -1;
  const int found = m_list.FindString(-1, prefix.GetString());
  if (found < 0 || m_list.GetItemData(found) != 0) return -1;
  return found;
}

CString CUGDropListTypeEx::GetItemText(int index) {
  CString text;
  if (index >= 0 && m_list.m_hWnd) m_list.GetText(index, text);
  return text;
}

bool CUGDropListTypeEx::IsListVisible() const { return m_list.m_hWnd && m_list.IsWindowVisible(); }

int CUGDropListTypeEx::WidestItem(CUGCell* cell) {
  CUGCtrl* grid = Grid();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* font = cell && cell->GetFont() ? cell->GetFont() : (grid ? grid->GetDefaultFont() : nullptr);
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int widest = 0;
  for (int i = 0; i < m_list.GetCount(); ++i) {
    const CString text = GetItemText(i);
    widest = std::max<int>(widest, dc.GetTextExtent(text.GetString(), text.GetLength()).cx);
  }
  // The old font goes back in before the device context is destroyed, so that the cell's font is
  // no longer selected in it.
  if (old) dc.SelectObject(old);
  return widest;
}

int CUGDropListTypeEx::ShowList(const CString& text, bool takeFocus, int col, long row) {
  CUGCtrl* grid = Grid();
  if (!grid) return 0;
  if (m_list.m_bActive) return 1;
  if (col < 0 || row < 0) {
    col = grid->GetCurrentCol();
    row = grid->GetCurrentRow();
  }
  m_nDroppedCol = col;
  m_nDroppedRow = row;
  CUGCell cell;
  grid->GetCell(col, row, &cell);
  CFont* font = cell.GetFont() ? cell.GetFont() : grid->GetDefaultFont();
  int fontHeight = 12;
  LOGFONTW logFont{};
  // lfHeight is negative when it gives the character height, so -16 counts as 16; without a font,
  // 12 stands.
  if (font && font->GetLogFont(&logFont)) fontHeight = std::abs(static_cast<int>(logFont.lfHeight));
  CRect cellRect;
  grid->GetCellRect(col, row, &cellRect);
  m_list.m_ctrl = grid;
  m_list.m_cellType = m_ID;
  CreateList(grid);
  CRect area;
  grid->GetGridWnd()->GetClientRect(&area);
  const CRect place = UGDropListRect(cellRect, WidestItem(&cell), m_list.GetCount(), fontHeight, area);
  // A list already showing keeps its place and scroll position, so repeated calls while the user
  // types do not move it.
  if (!m_list.IsWindowVisible()) {
    // The list stays a child of the grid, over its cell area: from the area's pixels to the grid's.
    CPoint corner = place.TopLeft();
    grid->GetGridWnd()->ClientToScreen(&corner);
    grid->ScreenToClient(&corner);
    if (font) m_list.SetFont(font, FALSE);
    m_list.MoveWindow(corner.x, corner.y, place.Width(), place.Height(), FALSE);
    const int top = text.IsEmpty() ? 0 : FindItem(text);
    if (top >= 0) m_list.SetTopIndex(top);
    m_list.ShowWindow(SW_SHOW);
    if (takeFocus) m_list.SetFocus();
    // Cleared before the redraw, which could otherwise draw the button recessed; it also lets the
    // release of this click pass through OnLClicked without closing the list.
    m_bPressed = false;
    grid->RedrawCell(col, row);
  }
  return 0;
}

void CUGDropListTypeEx::HideList() {
  m_bPressed = false;
  m_nDroppedCol = -1;
  m_nDroppedRow = -1;
  if (IsListVisible()) m_list.ShowWindow(SW_HIDE);
}

int CUGDropListTypeEx::GetEditArea(RECT* rect) {
  // The extra pixel matches OnDraw's text rectangle and the strip in
  // CUGDLEdit::DropButtonOnScreen, so the three have to change together.
  if (rect) rect->right -= m_nButtonWidth + 1;
  return 1;
}

void CUGDropListTypeEx::DropButtonDown(int col, long row, const RECT& cell) {
  if (IsDroppedCell(col, row)) {
    HideList();
    return;
  }
  m_rcButton = CRect(cell.right - m_nButtonWidth, cell.top, cell.right, cell.bottom);
  m_bPressed = true;
  m_nDroppedCol = col;
  m_nDroppedRow = row;
  if (CUGCtrl* grid = Grid()) grid->RedrawCell(col, row);
  ShowList(CString(), true, col, row);
}

BOOL CUGDropListTypeEx::OnLClicked(int col, int row, int updn, RECT* rect, POINT* point) {
  const bool inButton = rect && point && point->x > rect->right - m_nButtonWidth;
  if (updn && inButton) {
    DropButtonDown(col, row, *rect);
    return TRUE;
  }
  if (m_bPressed) {
    HideList();
    if (CUGCtrl* grid = Grid()) grid->RedrawCell(col, row);
    return TRUE;
  }
  return inButton;
}

BOOL CUGDropListTypeEx::OnDClicked(int col, int row, RECT* rect, POINT* point) {
  if (!rect || !point || point->x <= rect->right - m_nButtonWidth) return FALSE;
  DropButtonDown(col, row, *rect);
  return TRUE;
}

BOOL CUGDropListTypeEx::OnKeyDown(int, int, UINT* vcKey) {
  if (!vcKey) return FALSE;
  if (*vcKey == VK_RETURN || (*vcKey == VK_DOWN && (GetKeyState(VK_CONTROL) & 0x8000))) {
    ShowList(CString(), true, -1, -1);
    *vcKey = 0;
    return TRUE;
  }
  return FALSE;
}

// OnKeyDown opens the list on Return; the character Return produces has the same code, 13, and is
// claimed here too.
BOOL CUGDropListTypeEx::OnCharDown(int, int, UINT* vcKey) { return vcKey && *vcKey == VK_RETURN; }

BOOL CUGDropListTypeEx::OnMouseMove(int, int, POINT* point, UINT nFlags) {
  if (!(nFlags & MK_LBUTTON)) return TRUE;
  const bool inside = point && m_rcButton.PtInRect(*point);
  // A redraw is needed only when the held pointer crosses the button's edge, and only while a cell
  // is recorded as dropped.
  if (inside != m_bPressed && m_nDroppedCol >= 0) {
    m_bPressed = inside;
    if (CUGCtrl* grid = Grid()) grid->RedrawCell(m_nDroppedCol, m_nDroppedRow);
  }
  return FALSE;
}

void CUGDropListTypeEx::OnKillFocus(int, int, CUGCell*) {
  // Without a recorded cell the next press on the button drops the list again instead of closing
  // it; the window itself is not hidden here.
  m_nDroppedCol = -1;
  m_nDroppedRow = -1;
}

void CUGDropListTypeEx::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  if ((cell->GetCellTypeEx() & kUGDropListButtonOnCurrent) && !current) {
    CUGCellType::OnDraw(dc, rect, col, row, cell, selected, current);
    return;
  }
  DrawBorder(dc, rect, cell);
  CRect button(*rect);
  button.left = button.right - m_nButtonWidth;
  const short border = cell->GetBorder();
  // DrawBorder takes the style from the cell, so the button's style is lent to it and the cell's
  // own is put back before the text is drawn.
  cell->SetBorder(m_bPressed && current ? UG_BDR_RECESSED : UG_BDR_RAISED);
  DrawBorder(dc, &button, cell);
  cell->SetBorder(border);
  dc->FillRect(&button, &m_buttonBrush);
  // No themes here: the classic combo-box arrow, pushed while this cell's list shows.
  const bool dropped = IsListVisible() && IsDroppedCell(col, row);
  DrawFrameControl(dc->GetSafeHdc(), &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (dropped ? DFCS_PUSHED : 0));
  RECT text = *rect;
  text.right -= m_nButtonWidth + 1;
  DrawText(dc, &text, 0, col, row, cell, selected, current);
}
