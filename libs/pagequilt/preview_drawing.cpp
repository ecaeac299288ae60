// Painting the tiled preview: the off-screen copy of the client area, each sheet with its frame, seams,
// shaded margins and number, the host's picture clipped to each sheet, the marquee and the watermark.
#include <algorithm>
#include <cwchar>
#include <optional>

#include "libs/pagequilt/blend_bitmap_keyed.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/region_calls.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"
#include "platform/win/mul_div.h"
#include "platform/win/system_metrics.h"

namespace {

// Shows the preview from an off-screen bitmap while nothing has changed, and otherwise draws the
// sheets anew on the screen and into that bitmap. OnDraw chooses between the two, DoDraw walks the
// grid and adds the marquee, and DrawPage has the host's view print one sheet between the white
// ground and the frame. The watermark is blended into the bitmap alone, so it reaches the screen
// with the paint that follows. During a drag the host's picture and the watermark are left out.
constexpr COLORREF kMarqueeGrey = RGB(128, 128, 128);
constexpr COLORREF kStripRed = RGB(245, 0, 0);
// Pixels of this colour in the watermark leave the preview as it is.
constexpr COLORREF kWatermarkKey = RGB(255, 0, 255);
constexpr int kGripperSize = 10;
constexpr int kNumberPoints = 6;

}  // namespace

void CTilePrintPreview::CreateBitmapBuffer() {
  DestroyBitmapBuffer();
  CRect client;
  if (GetSafeHwnd()) GetClientRect(&client);
  // A window without a client area gets no buffer, and OnDraw then draws on the screen alone.
  if (client.Width() <= 0 || client.Height() <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = client.Width();
  info.bmiHeader.biHeight = client.Height();  // rows bottom-up
  info.bmiHeader.biPlanes = 1;
  // BlendBitmapKeyed accepts 24 or 32 bits per pixel only.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  m_bmpBuffer.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

void CTilePrintPreview::DestroyBitmapBuffer() { m_bmpBuffer.DeleteObject(); }

void CTilePrintPreview::OnDraw(CDC* dc) {
  CRect box;
  if (dc->GetClipBox(&box) == NULLREGION || box.IsRectEmpty()) return;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  // The matching RestoreDC at the end undoes whatever either branch changes in the DC.
  const int saved = dc->SaveDC();
  if (!m_bRedrawBuffer && m_bmpBuffer.m_hObject) {
    // Nothing changed: the copy is shown as it is.
    dc->SetViewportOrg(0, 0);
    CBitmap* old = memory.SelectObject(&m_bmpBuffer);
    dc->BitBlt(box.left, box.top, box.Width(), box.Height(), &memory, box.left, box.top, SRCCOPY);
    memory.SelectObject(old);
  } else {
    // The wait cursor lasts until this branch ends; a drag keeps its own cursor.
    std::optional<CWaitCursor> wait;
    if (!m_bDragging) wait.emplace();
    CRect client;
    GetClientRect(&client);
    CBrush workspace(GetSysColor(COLOR_APPWORKSPACE));
    // The screen gets the background its erase would give, under the same drawing as the copy.
    dc->FillRect(&client, &workspace);
    // Stays null without a bitmap, which makes DoDraw draw on the screen only and skips the
    // watermark.
    CDC* buffer = nullptr;
    CBitmap* old = nullptr;
    if (m_bmpBuffer.m_hObject) {
      old = memory.SelectObject(&m_bmpBuffer);
      memory.FillRect(&client, &workspace);
      buffer = &memory;
    }
    DoDraw(dc, buffer);
    // Cleared before the Invalidate below, so the paint it causes copies the bitmap. Still set, it
    // would draw everything again and invalidate without end.
    m_bRedrawBuffer = false;
    if (buffer) memory.SelectObject(old);
    if (!m_bDragging && m_bmpWatermark.m_hObject && buffer) {
      BITMAP mark{};
      m_bmpWatermark.GetBitmap(&mark);
      // GDI may hold back drawing calls; they must reach the bitmap before the blend reads and
      // writes its bytes.
      GdiFlush();
      // A mark 200 wide in a client area of 800 starts at 300. A mark of 1000 starts at -100, and
      // the blend cuts off what lies outside.
      BlendBitmapKeyed(m_bmpBuffer, m_bmpWatermark,
                       CPoint((client.Width() - mark.bmWidth) / 2, (client.Height() - mark.bmHeight) / 2),
                       m_nWatermarkAlpha, FALSE, kWatermarkKey);
      GdiFlush();
      // The next paint copies the blended buffer.
      Invalidate(FALSE);
    }
  }
  memory.DeleteDC();
  dc->RestoreDC(saved);
}

void CTilePrintPreview::DoDraw(CDC* screen, CDC* buffer) {
  // Without a printer there is nothing to lay out.
  if (!m_pPrintView || !m_pPreviewInfo || !m_pPreviewDC || GetPhysicalPageSize(&m_dcPrint).cx <= 0) return;
  ResetPageInfo(this, !m_bDragging);
  // The host can clear this flag while it prepares a page, so a new drawing starts with it set.
  m_pPreviewInfo->m_bContinuePrinting = TRUE;
  const long across = nTilesWide(), down = nTilesHigh();
  m_nPages = static_cast<UINT>(across * down);
  CPen outer(PS_SOLID, 2, GetSysColor(COLOR_WINDOWFRAME)), inner(PS_DOT, 1, GetSysColor(COLOR_BTNSHADOW));
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      DrawPage(screen, column, row, outer, inner);
      // The host's view prints a sheet once for the screen and once more for the buffer.
      if (buffer) DrawPage(buffer, column, row, outer, inner);
    }
  }
  CRect marquee;
  PositionMarquee(marquee);
  DrawMarquee(screen, marquee.TopLeft(), marquee.BottomRight());
  if (buffer) DrawMarquee(buffer, marquee.TopLeft(), marquee.BottomRight());
  // A drag stores the rectangle just drawn, the one IsMouseOverGripper measures from.
  if (m_bDragging) m_rectMarquee = m_rectDragStart = marquee;
}

void CTilePrintPreview::DrawPage(CDC* dc, int column, int row, CPen& outer, CPen& inner) {
  // Sheets count along the rows: with 3 across, row 1 and column 2 give index 5.
  const UINT index = static_cast<UINT>(row * nTilesWide() + column);
  if (index >= m_nMaxPages) return;
  // The host may change the printer DC while it prepares and prints; saving it lets the next sheet
  // start from the same state.
  const int savedPrinter = m_dcPrint.SaveDC();
  // Taken before the host's mapping can move it; the frame and the picture's offset both build on
  // it.
  const CPoint origin = dc->GetViewportOrg();
  m_pPreviewDC->SetOutputDC(dc->m_hDC);
  m_pPreviewInfo->m_nCurPage = m_nCurrentPage + index;
  // A sheet past the host's last page is not prepared, though the steps below still run for it.
  if (m_pPreviewInfo->m_nCurPage <= m_pPreviewInfo->GetMaxPage()) m_pPrintView->OnPrepareDC(m_pPreviewDC.get(), m_pPreviewInfo.get());
  // A zero ratio marks a sheet whose scale and place are not worked out yet. PositionPage has to
  // run before they are used below.
  if (m_pPageInfo[index].sizeScaleRatio.cx == 0) PositionPage(index);
  const PAGE_INFO& page = m_pPageInfo[index];
  // The sheet itself is drawn in the window's own pixels.
  const auto onScreen = [&](bool erase) {
    const int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(origin);
    dc->SetWindowOrg(0, 0);
    DrawTile(dc, column, row, &page.rectScreen, outer, inner, erase);
    dc->RestoreDC(saved);
  };
  // The white ground goes down before the host prints, and the frame, margins and number follow at
  // the end, on top of the picture.
  onScreen(true);
  CRect draw(0, 0, m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
  // The conversion uses the mapping the host has set in OnPrepareDC, so it cannot come earlier.
  m_dcPrint.DPtoLP(&draw);
  CRect offset;
  CalcPageOffset(column, row, offset);
  // The print rectangle moves against the sheet's offset: a left edge of 0 and an offset of 4800
  // give -4800.
  draw.left -= offset.left;
  draw.top -= offset.top;
  draw.right -= offset.right;
  draw.bottom -= offset.bottom;
  m_pPreviewInfo->m_rectDraw = draw;
  OnDisplayPageNumber(m_nCurrentPage, index + 1);
  m_pPreviewDC->SetScaleRatio(page.sizeScaleRatio.cx, page.sizeScaleRatio.cy);
  // One pixel in from the sheet's corner, so the picture starts inside the frame line.
  m_pPreviewDC->SetTopLeftOffset(CSize(page.rectScreen.left + 1 + origin.x, page.rectScreen.top + 1 + origin.y));
  // The clip is converted with the scale and offset just set, so it follows them.
  ClipToPage(m_pPreviewDC.get(), column, row);
  if (!m_bDragging) m_pPrintView->OnPrint(m_pPreviewDC.get(), m_pPreviewInfo.get());
  m_pPreviewDC->ReleaseOutputDC();
  m_dcPrint.RestoreDC(savedPrinter);
  onScreen(false);
}

void CTilePrintPreview::ClipToPage(CPreviewDC* dc, int column, int row) {
  if (!dc->m_hDC || !dc->m_hAttribDC) return;
  const CRect area = CalcPagePrintArea(column, row);
  CPoint size(area.Width(), area.Height()), topLeft = area.TopLeft();
  dc->PrinterDPtoScreenDP(&size);
  dc->PrinterDPtoScreenDP(&topLeft);
  // The plain GDI calls below work on the output DC itself, in pixels. The clip box reaches
  // slightly past the print area on each side.
  const CSize offset = dc->GetTopLeftOffset();
  ::SetMapMode(dc->m_hDC, MM_TEXT);
  ::SetWindowOrgEx(dc->m_hDC, 0, 0, nullptr);
  ::SetViewportOrgEx(dc->m_hDC, topLeft.x + offset.cx, topLeft.y + offset.cy, nullptr);
  ::IntersectClipRect(dc->m_hDC, -1, -1, size.x + 2, size.y + 2);
  // Brings the printer's mapping back to the output DC. The clip region is held in device units,
  // so it outlasts the change of mapping.
  dc->MirrorMappingMode();
}

void CTilePrintPreview::DrawTile(CDC* dc, int column, int row, const CRect* sheet, CPen& outer, CPen& inner, bool erase) {
  // Leaves room for the frame lines: a sheet from 0 to 100 has its inside from 1 to 98.
  const CRect in(sheet->left + 1, sheet->top + 1, sheet->right - 2, sheet->bottom - 2);
  if (erase) {
    dc->PatBlt(in.left, in.top, in.Width(), in.Height(), WHITENESS);
    return;
  }
  const long lastColumn = nTilesWide() - 1, lastRow = nTilesHigh() - 1;
  // An edge shared with a next sheet is drawn 3 pixels in, an outer one 1 pixel: with right at
  // 200, the line stands at 197 or 199.
  const int dx = column != lastColumn && column >= 0 ? 3 : 1, dy = row != lastRow && row >= 0 ? 3 : 1;
  const CRect& s = *sheet;
  // The grid's outline is solid, the seams between sheets dotted.
  CPen* oldPen = dc->SelectObject(column == 0 ? &outer : &inner);
  dc->MoveTo(s.left, s.top);
  dc->LineTo(s.left, s.bottom - dy);
  dc->SelectObject(row == 0 ? &outer : &inner);
  dc->MoveTo(s.right - dx, s.top);
  dc->LineTo(s.left, s.top);
  dc->SelectObject(column == lastColumn ? &outer : &inner);
  dc->MoveTo(s.right - dx, s.top);
  dc->LineTo(s.right - dx, s.bottom - dy);
  dc->SelectObject(row == lastRow ? &outer : &inner);
  dc->MoveTo(s.right - dx, s.bottom - dy);
  dc->LineTo(s.left, s.bottom - dy);
  dc->SelectObject(oldPen);

  // The page margins, inside the printer's frame as the print measures them, are shaded.
  const CSize zoom = m_pPageInfo[0].sizeZoomOutRatio;
  // Turns a margin in printer pixels into zoomed screen pixels: 300 at 600 per inch, with 96 on
  // the screen and a zoom of 1 to 2, gives 24. Negative margins count as 0.
  const auto strip = [&](LONG margin, int screenPpi, int printerPpi) {
    if (printerPpi <= 0 || zoom.cy == 0) return 0;
    return static_cast<int>(static_cast<double>(std::max<LONG>(0, margin)) * screenPpi / printerPpi * zoom.cx / zoom.cy);
  };
  CBrush hatch(HS_DIAGCROSS, kStripRed);
  CBrush* oldBrush = dc->SelectObject(&hatch);
  const int left = strip(m_rectMargins.left, cxPixelsPerInch, m_sizePrinterPPI.cx);
  const int right = strip(m_rectMargins.right, cxPixelsPerInch, m_sizePrinterPPI.cx);
  const int top = strip(m_rectMargins.top, cyPixelsPerInch, m_sizePrinterPPI.cy);
  const int bottom = strip(m_rectMargins.bottom, cyPixelsPerInch, m_sizePrinterPPI.cy);
  // Only the outer edges of the whole grid are shaded, not the seams between sheets.
  if (column == 0 && left > 0) dc->PatBlt(in.left, in.top, left, in.Height(), PATCOPY);
  if (row == 0 && top > 0) dc->PatBlt(in.left, in.top, in.Width(), top, PATCOPY);
  // The extra pixel covers the inside's last column: with in.right at 98 and a strip of 24,
  // columns 74 to 98 are filled.
  if (column == lastColumn && right > 0) dc->PatBlt(in.right - right, in.top, right + 1, in.Height(), PATCOPY);
  if (row == lastRow && bottom > 0) dc->PatBlt(in.left, in.bottom - bottom, in.Width(), bottom + 1, PATCOPY);
  dc->SelectObject(oldBrush);

  CFont font;
  // A negative height asks for the character height without the leading; 6 points at 96 pixels per
  // inch give -8.
  font.CreateFont(-MulDiv(kNumberPoints, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_THIN, FALSE, FALSE, FALSE,
                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  CFont* oldFont = dc->SelectObject(&font);
  const COLORREF oldColor = dc->SetTextColor(kMarqueeGrey);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  wchar_t number[24];
  // The number starts at 1: row 1, column 2 of a grid 3 across reads 006.
  std::swprintf(number, 24, L"%03ld", static_cast<long>(row * (lastColumn + 1) + column + 1));
  dc->TextOut(s.left, s.top, number, static_cast<int>(std::wcslen(number)));
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  // The local font must be out of the DC before its destructor deletes it.
  dc->SelectObject(oldFont);
}

void CTilePrintPreview::DrawMarquee(CDC* dc, const CPoint& topLeft, const CPoint& bottomRight) {
  // In this mode a second drawing in the same place restores the pixels. On white the pen's own
  // colour shows, and a white brush leaves the inside of the frame unchanged.
  const int oldRop = dc->SetROP2(R2_NOTXORPEN);
  CPen dotted(PS_DOT, 1, kMarqueeGrey);
  CPen* oldPen = dc->SelectObject(&dotted);
  // Rectangle leaves out its right and bottom edges, hence the 1 added to each.
  dc->Rectangle(topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
  CPen solid(PS_SOLID, 1, kMarqueeGrey);
  CBrush grey(kMarqueeGrey);
  dc->SelectObject(&solid);
  CBrush* oldBrush = dc->SelectObject(&grey);
  dc->Rectangle(bottomRight.x, bottomRight.y, bottomRight.x + kGripperSize, bottomRight.y + kGripperSize);
  dc->SetROP2(oldRop);
  // The original pen and brush go back before the local ones are destroyed.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

bool CTilePrintPreview::IsMouseOverGripper(const CPoint& point) const {
  // The same square that DrawMarquee fills at the lower right corner: for a corner at 300, 200 it
  // takes x from 300 to 309 and y from 200 to 209.
  const CRect gripper(m_rectMarquee.right, m_rectMarquee.bottom, m_rectMarquee.right + kGripperSize,
                      m_rectMarquee.bottom + kGripperSize);
  return gripper.PtInRect(point);
}
