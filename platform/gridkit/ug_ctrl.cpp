// CUGCtrl: creation and layout of the parts, settings, data sources, fonts, cell types and sizes.
#include "platform/gridkit/ug_ctrl.h"

#include <algorithm>

#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "platform/win/logfont.h"
#include "platform/win/system_metrics.h"

namespace {

// Builds a grid control out of part windows and keeps its counts, sizes and registered objects in
// step. Data sources, fonts and cell types are registered in lists and then named by index. To
// show a cell, GetCell fills in defaults, lets the column's source overwrite them and gives
// OnGetCell the last word. Changes inside the grid area go through SizesChanged, while changes to
// the headings' size go through AdjustComponentSizes, which places the windows again. Repainting
// is requested through the redraw methods, which do nothing while updates are off.
constexpr int kSideHeadingWidth = 30;

}  // namespace

const CMessageMap* CUGCtrl::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Size(&CUGCtrl::OnSize),
                                   msgmap::Message(WM_MOUSEWHEEL, &CUGCtrl::OnMouseWheel),
                                   msgmap::Timer(&CUGCtrl::OnTimer),
                               }};
  return &map;
}

CUGCtrl::CUGCtrl()
    : m_sideWidths{kSideHeadingWidth},
      m_arrowCursor(LoadCursor(nullptr, IDC_ARROW)),
      m_rowSizingCursor(LoadCursor(nullptr, IDC_SIZENS)),
      m_colSizingCursor(LoadCursor(nullptr, IDC_SIZEWE)) {
  const UGPart parts[] = {UGPart::kGrid,   UGPart::kTopHeading, UGPart::kSideHeading,
                          UGPart::kCorner, UGPart::kVScroll,    UGPart::kHScroll};
  // Each part sits at the index of its enum value, where lookups by part expect it. The windows
  // themselves come later, in CreateParts.
  for (UGPart part : parts) m_parts[static_cast<size_t>(part)] = std::make_unique<CUGPartWnd>(*this, part);
  // Registered first, so the memory source gets index 0 and the plain type number 0, the type
  // TypeOf falls back on.
  AddDataSource(&m_memSource);
  AddCellType(&m_normalType);
}

CUGCtrl::~CUGCtrl() {
  // The parts go first, while the grid they paint through still exists.
  DestroyWindow();
}

BOOL CUGCtrl::CreateGrid(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CreateParts(style, rect, parent, id)) return FALSE;
  Setup();
  return TRUE;
}

BOOL CUGCtrl::CreateParts(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!Create(nullptr, nullptr, style | WS_CHILD, rect, parent, id)) return FALSE;
  UINT partId = 1;
  for (auto& part : m_parts)
    if (!part->CreatePart(this, partId++)) return FALSE;
  return TRUE;
}

void CUGCtrl::Setup() {
  // Laid out once before OnSetup, so that it finds the parts placed and m_gridSize known, and
  // again after it, since it may change counts and heading sizes.
  AdjustComponentSizes();
  OnSetup();
  AdjustComponentSizes();
  RedrawAll();
}

void CUGCtrl::OnSize(UINT, int, int) { AdjustComponentSizes(); }

void CUGCtrl::AdjustComponentSizes() {
  // A size message can arrive while the control is being created, before the parts have windows to
  // place.
  if (!m_hWnd || !GetGridWnd()->m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const int bar = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
  // The scroll bars' space is taken off first, stopping at 0. With a 400 by 300 client, 17-pixel
  // bars, side headings of 30 and a top heading of 20, the grid runs from (30, 20) to (383, 283)
  // and m_gridSize is 353 by 263.
  const int side = GetSH_Width(), right = std::max<int>(0, client.right - bar),
            bottom = std::max<int>(0, client.bottom - barHeight);
  const std::pair<UGPart, CRect> places[] = {
      {UGPart::kCorner, CRect(0, 0, side, m_topHeight)},
      {UGPart::kTopHeading, CRect(side, 0, right, m_topHeight)},
      {UGPart::kSideHeading, CRect(0, m_topHeight, side, bottom)},
      {UGPart::kGrid, CRect(side, m_topHeight, right, bottom)},
      {UGPart::kVScroll, CRect(right, 0, client.right, bottom)},
      {UGPart::kHScroll, CRect(0, bottom, right, client.bottom)},
  };
  for (const auto& [part, place] : places) {
    CUGPartWnd* wnd = GetPartWnd(part);
    // Headings wider or higher than the space left give a zero or negative extent, and that part
    // is hidden instead of moved.
    const bool shown = place.Width() > 0 && place.Height() > 0;
    // Moved without repainting, since RedrawAll at the end covers the parts together.
    if (shown) wnd->MoveWindow(&place, FALSE);
    wnd->ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
  }
  m_gridSize = CSize(std::max(0, right - side), std::max(0, bottom - m_topHeight));
  // A larger window may show more rows and columns, so the old scroll position can lie beyond the
  // new limit.
  if (m_topRow > MaxTopRow()) SetTopRow(MaxTopRow());
  if (m_leftCol > MaxLeftCol()) SetLeftCol(MaxLeftCol());
  RedrawAll();
}

// --- data sources ---

int CUGCtrl::AddDataSource(CUGDataSource* source) {
  if (!source) return -1;
  // The grid keeps the bare pointer and does not delete it, so the source must stay alive while
  // the grid uses it. The back pointer holds one grid, the last to add the source.
  source->m_ctrl = this;
  m_sources.push_back(source);
  return static_cast<int>(m_sources.size()) - 1;
}

// Only switches the index; SetGridUsingDataSource also takes over the source's counts and
// repaints.
int CUGCtrl::SetDefDataSource(int index) {
  if (!GetDataSource(index)) return 1;
  m_defSource = index;
  return 0;
}

CUGDataSource* CUGCtrl::GetDataSource(int index) const {
  return index >= 0 && index < static_cast<int>(m_sources.size()) ? m_sources[static_cast<size_t>(index)] : nullptr;
}

int CUGCtrl::SetGridUsingDataSource(int index) {
  CUGDataSource* source = GetDataSource(index);
  if (!source) return 1;
  m_defSource = index;
  // A negative count leaves the grid's own count as it is. Both calls pass FALSE, so the grid
  // repaints once, at the end.
  if (const int cols = source->GetNumCols(); cols >= 0) SetNumberCols(cols, FALSE);
  if (const long rows = source->GetNumRows(); rows >= 0) SetNumberRows(rows, FALSE);
  RedrawAll();
  return 0;
}

int CUGCtrl::SetColDataSource(int col, int index) {
  // An index of -1 returns the column to the default source. Heading columns are refused, so
  // SourceOf answers the default source for them.
  if (col < 0 || col >= GetNumberCols() || (index != -1 && !GetDataSource(index))) return 1;
  m_colSources[static_cast<size_t>(col)] = index;
  RedrawAll();
  return 0;
}

CUGDataSource* CUGCtrl::SourceOf(int col) const {
  // Negative entries mean "use the default", so they must not reach the subscript.
  if (col >= 0 && col < GetNumberCols() && m_colSources[static_cast<size_t>(col)] >= 0)
    return m_sources[static_cast<size_t>(m_colSources[static_cast<size_t>(col)])];
  return m_sources[static_cast<size_t>(m_defSource)];
}

void CUGCtrl::PrepareCell(int col, long row, CUGCell& cell) const {
  // Callers may pass a cell object used before; clearing it keeps one cell's properties from
  // showing in the next.
  cell.ClearAll();
  if (col >= 0 && row >= 0) return;
  cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
  cell.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  // Headings get the same colours for highlight as for normal drawing, so by default a selected
  // heading looks no different.
  cell.SetHBackColor(GetSysColor(COLOR_BTNFACE));
  cell.SetHTextColor(GetSysColor(COLOR_BTNTEXT));
  cell.SetBorder(UG_BDR_RAISED);
}

int CUGCtrl::GetCell(int col, long row, CUGCell* cell) {
  // Valid columns start at minus the number of side heading columns, and row -1 is the top
  // heading: with two side columns, -2 and -1 are accepted and -3 is not.
  if (!cell || col < -GetSH_NumberCols() || col >= GetNumberCols() || row < -1 || row >= GetNumberRows()) return 1;
  PrepareCell(col, row, *cell);
  SourceOf(col)->GetCell(col, row, cell);
  OnGetCell(col, row, cell);
  return 0;
}

int CUGCtrl::SetCell(int col, long row, CUGCell* cell) {
  if (!cell) return 1;
  // The range check is left to the source; its answer goes back to the caller, and the cell is
  // redrawn only on 0.
  const int answer = SourceOf(col)->SetCell(col, row, cell);
  if (answer == 0) RedrawCell(col, row);
  return answer;
}

CString CUGCtrl::QuickGetText(int col, long row) {
  CUGCell cell;
  return GetCell(col, row, &cell) == 0 ? cell.GetText() : CString();
}

// --- fonts and cell types ---

int CUGCtrl::AddFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                     BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                     BYTE pitchAndFamily, const wchar_t* faceName) {
  LOGFONTW lf{height,          width,         escapement, orientation, weight,          italic, underline, strikeOut,
              charSet,         outputPrecision, clipPrecision, quality, pitchAndFamily, {}};
  SetFaceName(lf, faceName ? faceName : L"");
  // Cells hold plain CFont pointers, so each font is a heap object of its own that keeps its
  // address as the list grows. A font that cannot be created is not added, and the answer is -1.
  auto font = std::make_unique<CFont>();
  if (!font->CreateFontIndirect(&lf)) return -1;
  m_fonts.push_back(std::move(font));
  return static_cast<int>(m_fonts.size()) - 1;
}

CFont* CUGCtrl::GetFont(int index) const {
  return index >= 0 && index < static_cast<int>(m_fonts.size()) ? m_fonts[static_cast<size_t>(index)].get() : nullptr;
}

int CUGCtrl::SetDefFont(int index) {
  if (!GetFont(index)) return 1;
  m_defFont = index;
  RedrawAll();
  return 0;
}

int CUGCtrl::AddCellType(CUGCellType* type) {
  if (!type) return -1;
  // Like a data source, the type is not owned and must outlive its use. Its number is its position
  // in the list, which cells store as their cell type.
  type->m_ctrl = this;
  type->m_ID = static_cast<int>(m_cellTypes.size());
  m_cellTypes.push_back(type);
  return type->m_ID;
}

CUGCellType* CUGCtrl::GetCellType(int index) const {
  return index >= 0 && index < static_cast<int>(m_cellTypes.size()) ? m_cellTypes[static_cast<size_t>(index)] : nullptr;
}

CUGCellType* CUGCtrl::TypeOf(const CUGCell& cell) const {
  CUGCellType* type = GetCellType(cell.GetCellType());
  // An unregistered number draws as the plain type, so callers need no null test.
  return type ? type : m_cellTypes[0];
}

// --- sizes ---

void CUGCtrl::SizesChanged(BOOL redraw) {
  // After rows or columns are removed or made smaller, the scroll position may be past the end.
  // The scroll bars are refreshed even when redraw is FALSE, because their range may have changed.
  if (m_topRow > MaxTopRow()) SetTopRow(MaxTopRow());
  if (m_leftCol > MaxLeftCol()) SetLeftCol(MaxLeftCol());
  Invalidated(UGPart::kVScroll);
  Invalidated(UGPart::kHScroll);
  if (redraw) RedrawAll();
}

int CUGCtrl::SetNumberRows(long rows, BOOL redraw) {
  if (rows < 0) return 1;
  // The row heights and the memory source must hold the same number of rows, whichever source is
  // the default.
  m_heights.SetCount(rows);
  m_memSource.SetNumRows(rows);
  SizesChanged(redraw);
  return 0;
}

int CUGCtrl::SetNumberCols(int cols, BOOL redraw) {
  if (cols < 0) return 1;
  // Existing columns keep their width and source; added ones get the default width and -1, the
  // default source.
  m_colWidths.resize(static_cast<size_t>(cols), m_defColWidth);
  m_colSources.resize(static_cast<size_t>(cols), -1);
  m_memSource.SetNumCols(cols);
  SizesChanged(redraw);
  return 0;
}

int CUGCtrl::AppendRow() {
  if (SourceOf(-1)->AppendRow() != 0) return 1;
  m_heights.Insert(m_heights.Count());
  // The row may have gone to another default source, leaving the memory source one row behind the
  // grid; this brings it level.
  if (m_memSource.GetNumRows() != GetNumberRows()) m_memSource.SetNumRows(GetNumberRows());
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::InsertRow(long row) {
  // The range is tested before the source is asked, so a bad row changes nothing, and a refusal by
  // the source leaves the heights alone. A row equal to the count is accepted and inserts at the
  // end; DeleteRow refuses it.
  if (row < 0 || row > GetNumberRows() || SourceOf(-1)->InsertRow(row) != 0) return 1;
  m_heights.Insert(row);
  if (m_memSource.GetNumRows() != GetNumberRows()) m_memSource.SetNumRows(GetNumberRows());
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::DeleteRow(long row) {
  if (row < 0 || row >= GetNumberRows() || SourceOf(-1)->DeleteRow(row) != 0) return 1;
  m_heights.Erase(row);
  if (m_memSource.GetNumRows() != GetNumberRows()) m_memSource.SetNumRows(GetNumberRows());
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::SetSH_NumberCols(int count) {
  if (count < 1) return 1;
  // Side columns that remain keep their widths. The grid area starts where they end, so the whole
  // layout is redone.
  m_sideWidths.resize(static_cast<size_t>(count), kSideHeadingWidth);
  AdjustComponentSizes();
  return 0;
}

int CUGCtrl::GetSH_Width() const {
  int width = 0;
  for (int w : m_sideWidths) width += w;
  return width;
}

int CUGCtrl::SetColWidth(int col, int width) {
  width = std::max(0, width);
  if (col >= 0 && col < GetNumberCols()) {
    m_colWidths[static_cast<size_t>(col)] = width;
    SizesChanged(TRUE);
    return 0;
  }
  if (col < 0 && -col <= GetSH_NumberCols()) {
    // Heading columns count leftwards from the grid: -1 is element 0, next to the grid, and -2 is
    // element 1. Changing one moves the grid area, which calls for a new layout instead of
    // SizesChanged.
    m_sideWidths[static_cast<size_t>(-col - 1)] = width;
    AdjustComponentSizes();
    return 0;
  }
  return 1;
}

int CUGCtrl::GetColWidth(int col) const {
  if (col >= 0 && col < GetNumberCols()) return m_colWidths[static_cast<size_t>(col)];
  if (col < 0 && -col <= GetSH_NumberCols()) return m_sideWidths[static_cast<size_t>(-col - 1)];
  return 0;
}

int CUGCtrl::SetRowHeight(long row, int height) {
  if (row == -1) return SetTH_Height(height);
  if (row < 0 || row >= GetNumberRows()) return 1;
  m_heights.Set(row, height);
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::GetRowHeight(long row) const { return row == -1 ? m_topHeight : m_heights.Get(row); }

int CUGCtrl::SetDefRowHeight(int height) {
  if (height < 0) return 1;
  m_heights.SetDefault(height);
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::SetUniformRowHeight(BOOL uniform) {
  m_heights.SetUniform(uniform != FALSE);
  SizesChanged(TRUE);
  return 0;
}

int CUGCtrl::SetTH_Height(int height) {
  if (height < 0) return 1;
  m_topHeight = height;
  AdjustComponentSizes();
  return 0;
}

int CUGCtrl::GetCellRect(int col, long row, RECT* rect) const {
  if (!rect || col < -GetSH_NumberCols() || col >= GetNumberCols() || row < -1 || row >= GetNumberRows()) return 1;
  long left = 0;
  if (col >= 0) {
    // Adds the widths between the column and the first visible one. With 50-pixel columns and
    // m_leftCol 3, column 5 starts at 100, while column 1 sums columns 1 and 2 and is negated to
    // -100, out of view to the left.
    for (int c = std::min(col, m_leftCol); c < std::max(col, m_leftCol); ++c) left += GetColWidth(c);
    if (col < m_leftCol) left = -left;
  } else {
    // Side headings do not scroll, so they are measured from the leftmost one.
    for (int c = -GetSH_NumberCols(); c < col; ++c) left += GetColWidth(c);
  }
  // Heights summed over many rows can exceed 32 bits, so the tops are subtracted in 64 bits and
  // only the difference is narrowed.
  const int64_t top = row >= 0 ? m_heights.Top(row) - m_heights.Top(m_topRow) : 0;
  *rect = {static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + GetColWidth(col)),
           static_cast<LONG>(top + GetRowHeight(row))};
  return 0;
}

// --- settings ---

int CUGCtrl::SetDoubleBufferMode(int mode) {
  m_doubleBuffer = mode;
  return 0;
}

int CUGCtrl::SetGridLines(BOOL on) {
  m_bGridLines = on;
  RedrawAll();
  return 0;
}

int CUGCtrl::SetThickLineCount(int count) {
  m_thickLineCount = std::max(0, count);
  RedrawAll();
  return 0;
}

int CUGCtrl::EnableCellOverLap(BOOL on) {
  m_bOverlap = on;
  RedrawAll();
  return 0;
}

int CUGCtrl::SetCurrentCellMode(int mode) {
  // CUGCellType::IsHighlighted tests the bit of value 2: with it set, the current cell is drawn in
  // its highlight colours.
  m_currentCellMode = mode;
  RedrawAll();
  return 0;
}

COLORREF CUGCtrl::OnGetDefBackColor(int section) {
  return GetSysColor(section == UG_GRID ? COLOR_WINDOW : COLOR_BTNFACE);
}

// --- redraw control ---

void CUGCtrl::Invalidated(UGPart part) {
  CUGPartWnd* wnd = GetPartWnd(part);
  // A request made while updates are off is dropped, not remembered.
  if (m_bUpdate && wnd->m_hWnd) wnd->Invalidate(FALSE);
}

int CUGCtrl::RedrawAll() {
  if (!m_bUpdate || !m_hWnd) return 0;
  Invalidate(FALSE);
  for (auto& part : m_parts) Invalidated(part->Part());
  return 0;
}

int CUGCtrl::RedrawCell(int col, long row) {
  CRect rect;
  if (!m_bUpdate || GetCellRect(col, row, &rect) != 0) return 1;
  // GetCellRect answers in the pixels of the part that shows the cell, so the signs of col and row
  // must pick that same window: both negative is the corner.
  CUGPartWnd* wnd = GetPartWnd(col < 0 ? (row < 0 ? UGPart::kCorner : UGPart::kSideHeading)
                                       : (row < 0 ? UGPart::kTopHeading : UGPart::kGrid));
  if (wnd->m_hWnd) wnd->InvalidateRect(&rect, FALSE);
  return 0;
}

int CUGCtrl::RedrawRow(long row) {
  if (!m_bUpdate || row < -1 || row >= GetNumberRows()) return 1;
  if (row < 0) {
    Invalidated(UGPart::kTopHeading);
    return 0;
  }
  const int64_t top = m_heights.Top(row) - m_heights.Top(m_topRow);
  for (UGPart part : {UGPart::kGrid, UGPart::kSideHeading}) {
    CUGPartWnd* wnd = GetPartWnd(part);
    if (!wnd->m_hWnd) continue;
    CRect client;
    wnd->GetClientRect(&client);
    // Rows out of view are skipped before the narrowing to LONG. With 20-pixel rows and row 100 at
    // the top, row 90 runs from -200 to -180 and is left out.
    if (top >= client.bottom || top + m_heights.Get(row) <= 0) continue;
    const CRect line(0, static_cast<LONG>(top), client.right, static_cast<LONG>(top + m_heights.Get(row)));
    wnd->InvalidateRect(&line, FALSE);
  }
  return 0;
}

int CUGCtrl::EnableUpdate(BOOL on) {
  // Turning updates on does not repaint by itself; call RedrawAll afterwards to show what changed
  // meanwhile.
  m_bUpdate = on != FALSE;
  return 0;
}

int CUGCtrl::EnablePainting(BOOL on) {
  const bool was = m_bPainting;
  m_bPainting = on != FALSE;
  // Only the change from off to on repaints. It invalidates the windows directly, because
  // Invalidated would drop the request while updates are off.
  if (m_bPainting && !was && m_hWnd) {
    Invalidate(FALSE);
    for (auto& part : m_parts)
      if (part->m_hWnd) part->Invalidate(FALSE);
  }
  return 0;
}
