// The grid of sheets on the screen: the page records, the picture and tile sizes, and where each sheet
// lies at the zoom that fits the whole grid into the window.
#include <cstdlib>
#include <cstring>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/print_info.h"
#include "platform/win/mul_div.h"
#include "platform/win/system_metrics.h"

namespace {
// Keeps one PAGE_INFO record for each sheet of the grid and works out where that sheet lies in the
// window. ResetPageInfo drives a full pass: sizes first, then margins, then the length of the
// array, then, if asked, the places. PositionPage turns the printer's page into screen pixels,
// finds one zoom ratio for the whole grid and lets SetScaledSize lay the sheet into it.
constexpr int kDisplayGap = 8;  // screen pixels around the grid on each side
}  // namespace

// A negative delta only lowers m_nMaxPages; the block keeps its size until a later growth
// reallocates it. After a false return the old array and count still stand.
bool CTilePrintPreview::ResizePageInfo(long delta) {
  const long count = static_cast<long>(m_nMaxPages);
  // In this branch delta is the whole length of a new zeroed array, not an addition to the old
  // count.
  if (UsesOwnPageInfo() || !m_pPageInfo) {
    if (delta <= 0) return false;
    auto* fresh = static_cast<PAGE_INFO*>(std::calloc(static_cast<size_t>(delta), sizeof(PAGE_INFO)));
    if (!fresh) return false;
    m_pPageInfo = fresh;
    m_nMaxPages = 0;
  } else if (delta > 0) {
    auto* grown = static_cast<PAGE_INFO*>(std::realloc(m_pPageInfo, static_cast<size_t>(count + delta) * sizeof(PAGE_INFO)));
    if (!grown) return false;
    std::memset(static_cast<void*>(grown + count), 0, static_cast<size_t>(delta) * sizeof(PAGE_INFO));
    m_pPageInfo = grown;
  }
  m_nMaxPages = static_cast<UINT>(std::max<long>(0, static_cast<long>(m_nMaxPages) + delta));
  if (m_pPreviewInfo) {
    // StartDirectPrint sets its own range from page 1 afterwards, so it has to call ResetPageInfo
    // first.
    m_pPreviewInfo->SetMinPage(0);
    m_pPreviewInfo->SetMaxPage(m_nMaxPages);
    m_pPreviewInfo->m_nNumPreviewPages = m_nMaxPages;
  }
  return true;
}

void CTilePrintPreview::FlushPageScale() {
  // A cx of 0 marks a record without a scale, just as in the zeroed records of ResizePageInfo;
  // SetScaledSize overwrites it.
  for (UINT i = 0; i < m_nMaxPages; ++i) m_pPageInfo[i].sizeScaleRatio.cx = 0;
  m_bRedrawBuffer = true;
}

void CTilePrintPreview::ResetPageInfo(CTilePrintPreview* preview, bool placeAll) {
  if (!placeAll) preview->FlushPageScale();
  preview->SetImageAndTileSize();
  preview->m_rectMargins = preview->CalcMargins(preview->m_psd);
  const long tiles = preview->nTilesWide() * preview->nTilesHigh();
  preview->ResizePageInfo(tiles - static_cast<long>(preview->m_nMaxPages));
  if (placeAll)
    for (UINT i = 0; i < preview->m_nMaxPages; ++i) preview->PositionPage(i);
}

void CTilePrintPreview::SetImageAndTileSize() {
  const CSize printable = PrintableArea(&m_dcPrint);
  if (m_sizePrinterPPI.cx > 0 && m_sizePrinterPPI.cy > 0) {
    // With cxPixelsPerInch at 96, 4800 printer pixels at 600 per inch become 768.
    m_dPageWidth = MulDiv(printable.cx, cxPixelsPerInch, m_sizePrinterPPI.cx);
    m_dPageHeight = MulDiv(printable.cy, cyPixelsPerInch, m_sizePrinterPPI.cy);
  }
  TakePictureSize();
}

void CTilePrintPreview::TakePictureSize() {
  // The size is read through the caller's pointer on each call, so that CSize must outlive its use
  // here. Without one the picture counts as exactly one page.
  if (const auto* size = m_pPreviewInfo ? static_cast<const CSize*>(m_pPreviewInfo->m_lpUserData) : nullptr) {
    m_dImageWidth = size->cx;
    m_dImageHeight = size->cy;
  } else {
    m_dImageWidth = m_dPageWidth;
    m_dImageHeight = m_dPageHeight;
  }
}

CSize CTilePrintPreview::CalcPageDisplaySize() {
  CRect client;
  if (GetSafeHwnd()) GetClientRect(&client);
  CSize size = client.Size();
  // A known page range that is more than one page would show a vertical scroll bar.
  if (m_pPreviewInfo && m_pPreviewInfo->GetMaxPage() != 0xFFFF && m_pPreviewInfo->GetMaxPage() != m_pPreviewInfo->GetMinPage())
    size.cx -= GetSystemMetrics(SM_CXVSCROLL);
  return CSize(size.cx - 2 * kDisplayGap, size.cy - 2 * kDisplayGap);
}

void CTilePrintPreview::PositionPage(UINT page) { PlacePage(page, false); }

void CTilePrintPreview::PlacePage(UINT page, bool sizeTaken) {
  if (page >= m_nMaxPages || m_sizePrinterPPI.cx <= 0 || m_sizePrinterPPI.cy <= 0) return;
  const CSize display = CalcPageDisplaySize();
  const CRect frame = UnprintableArea(&m_dcPrint);
  const CSize physical = GetPhysicalPageSize(&m_dcPrint);
  PAGE_INFO& info = m_pPageInfo[page];
  const CSize sheet(MulDiv(physical.cx - frame.left - frame.right, cxPixelsPerInch, m_sizePrinterPPI.cx),
                    MulDiv(physical.cy - frame.top - frame.bottom, cyPixelsPerInch, m_sizePrinterPPI.cy));
  m_dPageHeight = sheet.cy;
  m_dPageWidth = sheet.cx;
  info.sizeUnscaled = CSize(sheet.cx * nTilesWide(), sheet.cy * nTilesHigh());
  if (m_dImageHeight <= 1 && m_dImageWidth <= 1 && !sizeTaken) {
    // The picture has no size yet.
    TakePictureSize();
    // The second pass recomputes the grid from the new picture size; sizeTaken ends the recursion
    // even if the picture still measures 1 or less.
    PlacePage(page, true);
    return;
  }
  info.sizeZoomOutRatio = CalcScaleRatio(display, info.sizeUnscaled);
  SetScaledSize(page);
}

void CTilePrintPreview::SetScaledSize(UINT page) {
  PAGE_INFO& info = m_pPageInfo[page];
  info.sizeScaleRatio = info.sizeZoomOutRatio;
  const int n = info.sizeScaleRatio.cx, d = info.sizeScaleRatio.cy;
  const long across = nTilesWide(), down = nTilesHigh();
  const CSize display = CalcPageDisplaySize();
  // sizeUnscaled spans the grid, so it is divided back to one sheet. A 1536 x 1056 grid of 2 x 1
  // sheets at ratio 1/2 gives w 384 and h 528; in a 984 x 684 display page 0 starts at (115, 85)
  // and page 1 at (499, 85).
  const int w = MulDiv(static_cast<int>(info.sizeUnscaled.cx / across), n, d);
  const int h = MulDiv(static_cast<int>(info.sizeUnscaled.cy / down), n, d);
  CRect r(0, 0, w, h);
  r.OffsetRect(static_cast<int>((display.cx - w * across) / 2 + 7), static_cast<int>((display.cy - h * down) / 2 + 7));
  r.OffsetRect(static_cast<int>(page % across) * w, static_cast<int>(page / across) * h);
  // Room for the frame and its shadow.
  r.right += 3;
  r.bottom += 3;
  info.rectScreen = r;
}
