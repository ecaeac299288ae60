// The answers to the host's tile messages: the tile record of a page, and the crop marks and page
// number drawn on a printed sheet.
#include <cwchar>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/printer_dc.h"
#include "platform/win/mul_div.h"

namespace {

constexpr double kMarkLengthInches = 0.25;
constexpr int kPagePoints = 8;
// Pages counted from 1; page 0 counts as 1.
long TileIndex(WPARAM page) { return page == 0 ? 0 : static_cast<long>(page - 1); }

}  // namespace

LRESULT CTilePrintPreview::OnQueryTileDesc(WPARAM page, LPARAM dcArg) {
  auto* dc = reinterpret_cast<CDC*>(dcArg);
  const long index = TileIndex(page), across = nTilesWide();
  const int column = static_cast<int>(index % across), row = static_cast<int>(index / across);
  const CSize v = CalcViewportExt(), x = CalcWindowExt();
  const CRect area = CalcPagePrintArea(column, row);
  m_TileDesc.dScale = m_dUserScale;
  m_TileDesc.nColumn = column;
  m_TileDesc.nRow = row;
  m_TileDesc.sizeViewportExt = v;
  CRect print = area;
  // A real printer DC (not a preview DC) wants its own device coordinates, which start at the printable
  // area rather than at the sheet's corner.
  if (dc && dc->m_hDC && dc->m_hDC == dc->m_hAttribDC) {
    const CRect frame = UnprintableArea(&m_dcPrint);
    print.OffsetRect(frame.left - dc->GetDeviceCaps(PHYSICALOFFSETX), frame.top - dc->GetDeviceCaps(PHYSICALOFFSETY));
  }
  // The part of the picture already printed on the tiles to the left and above, in picture units.
  double doneAcross = 0, doneDown = 0;
  for (int k = 0; k < column; ++k) doneAcross += CalcPagePrintArea(k, 0).Width();
  for (int k = 0; k < row; ++k) doneDown += CalcPagePrintArea(0, k).Height();
  const auto origin = [](int window, int viewport, double done) {
    return viewport == 0 ? 0 : static_cast<LONG>(static_cast<double>(window) / viewport * done + 0.5);
  };
  CRect window(origin(x.cx, v.cx, doneAcross), origin(x.cy, v.cy, doneDown), x.cx, x.cy);
  CRect image(0, 0, static_cast<LONG>(m_dImageWidth + 0.5), static_cast<LONG>(m_dImageHeight + 0.5));
  if (dc && dc->m_hAttribDC) {
    dc->DPtoLP(&print);
    dc->DPtoLP(&image);
    dc->DPtoLP(&window);
  }
  m_TileDesc.rcPrintArea = print;
  m_TileDesc.rcImage = image;
  m_TileDesc.rcWindow = window;
  return reinterpret_cast<LRESULT>(&m_TileDesc);
}

LRESULT CTilePrintPreview::OnPrintCropAndPage(WPARAM page, LPARAM dcArg) {
  auto* dc = reinterpret_cast<CDC*>(dcArg);
  if (!dc || !dc->m_hDC || !dc->m_hAttribDC) return 0;
  const long index = TileIndex(page), across = nTilesWide(), down = nTilesHigh();
  const long row = index / across, column = index % across;
  const int saved = dc->SaveDC();
  // One logical unit is one device pixel, whatever mapping the host left (its window origin included).
  dc->SetViewportOrg(0, 0);
  dc->SetWindowOrg(0, 0);
  dc->SetWindowExt(dc->GetViewportExt());
  const CSize sheet = GetPhysicalPageSize(&m_dcPrint);
  dc->IntersectClipRect(0, 0, sheet.cx, sheet.cy);
  const CRect frame = UnprintableArea(&m_dcPrint);
  CRect f(frame.left, frame.top, sheet.cx - frame.right, sheet.cy - frame.bottom);
  f.OffsetRect(-dc->GetDeviceCaps(PHYSICALOFFSETX), -dc->GetDeviceCaps(PHYSICALOFFSETY));
  f.InflateRect(1, 1);

  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&black);
  const int qv = static_cast<int>(dc->GetDeviceCaps(LOGPIXELSY) * kMarkLengthInches);
  const int qh = static_cast<int>(dc->GetDeviceCaps(LOGPIXELSX) * kMarkLengthInches);
  const auto line = [dc](int x0, int y0, int x1, int y1) {
    dc->MoveTo(x0, y0);
    dc->LineTo(x1, y1);
  };
  const auto verticalMarks = [&](int x) {
    line(x, f.top + qv, x, f.top - qv);
    line(x, f.bottom - qv, x, f.bottom + qv);
  };
  const auto horizontalMarks = [&](int y) {
    line(f.left + qh, y, f.left - qh, y);
    line(f.right - qh, y, f.right + qh, y);
  };
  if (column > 0) verticalMarks(f.left);
  if (row > 0) horizontalMarks(f.top);
  if (column < across - 1) verticalMarks(f.right);
  if (row < down - 1) horizontalMarks(f.bottom);
  dc->SelectObject(oldPen);

  CFont font;
  font.CreateFont(-MulDiv(kPagePoints, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_STROKE_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  wchar_t number[24];
  std::swprintf(number, 24, L"%ld", static_cast<long>(page));
  const CSize text = dc->GetTextExtent(number, static_cast<int>(std::wcslen(number)));
  CPoint at;
  bool numbered = true;
  if (row < down - 1) at = CPoint(f.right - text.cx - 2, f.bottom + 2);
  else if (row > 0) at = CPoint(f.right - text.cx, f.top - text.cy - 2);
  else if (column < across - 1) at = CPoint(f.right + 2, f.bottom - text.cy);
  else if (column > 0) at = CPoint(f.left - text.cx - 2, f.bottom - text.cy);
  else numbered = false;  // a single sheet
  if (numbered) dc->TextOut(at.x, at.y, number, static_cast<int>(std::wcslen(number)));
  dc->SelectObject(oldFont);
  dc->RestoreDC(saved);
  return 0;
}

LRESULT CTilePrintPreview::OnSetRealImageSize(WPARAM width, LPARAM height) {
  if (width != 0 && height != 0) {
    m_dImageWidth = static_cast<double>(width);
    m_dImageHeight = static_cast<double>(height);
  }
  return 0;
}
