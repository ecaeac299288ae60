// CUGCellType: the plain drawing of a cell (border, background, text) and the slots' default answers.
#include "platform/gridkit/ug_cell_type.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/win/system_metrics.h"

namespace {

// The plain type's identifier.
constexpr UGID kNormalTypeId = {0x6E2C41A3, 0x8F1D, 0x4B07, {0x9A, 0x5E, 0x31, 0xC8, 0x0D, 0x77, 0x24, 0xB9}};

// Draws the requested edges and shrinks r past them. Right and bottom are exclusive, so those
// lines lie one pixel inside: for (0, 0, 50, 20) with right and bottom bits they run at x = 49 and
// y = 19, leaving (0, 0, 49, 19). The shrinking waits until the lines are drawn, so that they meet
// at the outer corners.
void ThinLines(CDC& dc, RECT& r, short border) {
  if (border & UG_BDR_LTHIN) {
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.left, r.bottom);
  }
  if (border & UG_BDR_RTHIN) {
    dc.MoveTo(r.right - 1, r.top);
    dc.LineTo(r.right - 1, r.bottom);
  }
  if (border & UG_BDR_TTHIN) {
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
  }
  if (border & UG_BDR_BTHIN) {
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.right, r.bottom - 1);
  }
  r.left += (border & UG_BDR_LTHIN) ? 1 : 0;
  r.right -= (border & UG_BDR_RTHIN) ? 1 : 0;
  r.top += (border & UG_BDR_TTHIN) ? 1 : 0;
  r.bottom -= (border & UG_BDR_BTHIN) ? 1 : 0;
}

}  // namespace

void CUGCellType::DrawBorder(CDC* dc, RECT* rect, CUGCell* cell) {
  const short border = cell->GetBorder();
  if (border & (UG_BDR_RECESSED | UG_BDR_RAISED)) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    // Recessed wins when both frame bits are set. The frame's pixel is taken off rect first, so
    // thin lines asked for as well fall inside it.
    const bool sunken = (border & UG_BDR_RECESSED) != 0;
    dc->Draw3dRect(rect, sunken ? dark : light, sunken ? light : dark);
    *rect = {rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1};
  }
  if (!(border & (UG_BDR_LTHIN | UG_BDR_TTHIN | UG_BDR_RTHIN | UG_BDR_BTHIN))) return;
  CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  CPen* previous = dc->SelectObject(cell->GetBorderColor() ? cell->GetBorderColor() : &shadow);
  ThinLines(*dc, *rect, border);
  // shadow is destroyed on return, so it must not stay selected in dc.
  dc->SelectObject(previous);
}

CFont* CUGCellType::SelectCellFont(CDC& dc, const CUGCell& cell) const {
  CFont* previous = dc.GetCurrentFont();
  // m_ctrl is null until the type is registered with a grid; the stock font then serves. Callers
  // must select the returned font back.
  CFont* font = cell.GetFont() ? cell.GetFont() : (m_ctrl ? m_ctrl->GetDefaultFont() : nullptr);
  if (font) dc.SelectObject(font);
  else dc.SelectStockObject(DEFAULT_GUI_FONT);
  return previous;
}

bool CUGCellType::IsHighlighted(int selected, int current) const {
  const bool currentShown = current && m_ctrl && (m_ctrl->GetCurrentCellMode() & 2);
  return selected || currentShown;
}

CUGCellType::Colours CUGCellType::ColoursOf(const CUGCell& cell, int selected, int current) const {
  if (IsHighlighted(selected, current)) return {cell.GetHBackColor(), cell.GetHTextColor(), true};
  return {cell.GetBackColor(), cell.GetTextColor(), false};
}

void CUGCellType::DrawText(CDC* dc, RECT* rect, int offset, int col, int row, CUGCell* cell, int selected,
                           int current) {
  const Colours colours = ColoursOf(*cell, selected, current);
  // Filled before the test for empty text, so a cell without text still gets its background.
  dc->FillSolidRect(rect, colours.back);
  const CString& text = m_drawLabelText ? cell->GetLabelText() : cell->GetText();
  if (text.IsEmpty()) return;
  CFont* previousFont = SelectCellFont(*dc, *cell);
  dc->SetTextColor(colours.text);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect inside(*rect);
  inside.DeflateRect(UG_CELL_MARGIN / 2, 0);
  inside.left += offset;
  const short align = cell->GetAlignment();
  UINT format = DT_NOPREFIX;
  if (align & UG_ALIGNCENTER) format |= DT_CENTER;
  else if (align & UG_ALIGNRIGHT) format |= DT_RIGHT;
  // DT_VCENTER works only on a single line, so vertically centred text does not wrap, while top
  // and bottom aligned text does.
  if (align & (UG_ALIGNTOP | UG_ALIGNBOTTOM)) {
    format |= DT_WORDBREAK;
    if (align & UG_ALIGNBOTTOM) {
      CRect measured(inside);
      dc->DrawText(text, &measured, format | DT_CALCRECT);
      // DrawText cannot bottom-align wrapped text itself, so its height is measured on a copy and
      // the top moved down. In 0 to 60, text 26 high starts at 34; text 80 high would start at
      // -20, so it keeps the top at 0 and loses its end instead of its beginning.
      inside.top = std::max(inside.top, inside.bottom - measured.Height());
    }
  } else {
    format |= DT_SINGLELINE | DT_VCENTER;
  }
  dc->DrawText(text, &inside, format);
  dc->SetBkMode(oldMode);
  dc->SelectObject(previousFont);
}

const wchar_t* CUGCellType::GetName() { return L"Normal"; }

const UGID* CUGCellType::GetUGID() { return &kNormalTypeId; }

void CUGCellType::OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) {
  // DrawBorder shrinks the rectangle it is given, so it works on a copy and the caller's rect
  // stays whole.
  RECT inside = *rect;
  DrawBorder(dc, &inside, cell);
  DrawText(dc, &inside, 0, col, row, cell, selected, current);
}

void CUGCellType::GetBestSize(CDC* dc, CSize* size, CUGCell* cell) {
  CFont* previous = SelectCellFont(*dc, *cell);
  CRect measured(0, 0, 0, 0);
  // Without DT_WORDBREAK the empty starting rectangle does not force wrapping; only line breaks in
  // the text add lines. Text of 60 by 16 gives 64 by 20.
  dc->DrawText(cell->GetText(), &measured, DT_CALCRECT | DT_NOPREFIX);
  dc->SelectObject(previous);
  size->cx = measured.Width() + UG_CELL_MARGIN;
  size->cy = measured.Height() + UG_CELL_MARGIN;
}
