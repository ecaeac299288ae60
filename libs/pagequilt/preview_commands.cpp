// The tiled preview's window and its bar's commands: creation, size changes, Close, Print, the two
// setup dialogs, Fit to One Page, Center, the orientation and the watermark.
#include <algorithm>

#include "libs/pagequilt/pagequilt_module.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/win/global_memory.h"

// Turns window messages and the bar's commands into a new printer state, scale or look, followed
// by a repaint. Changes of printer or paper go through RestartOnPrinter, which drops the preview's
// DC and print info and sets the print view again. Changes of scale or centring only flush the
// page scale and repaint. The orientation is read from the application's device mode whenever the
// buttons update, so it has no second copy here. On creation the stored printer settings are read
// before the host and the driver may change them.
int CTilePrintPreview::OnCreate(LPCREATESTRUCT cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  ReadPrinterSettings(m_szIniPath, m_psd);
  OverrideDevMode(m_psd.hDevNames, m_psd.hDevMode, nullptr);
  m_hGripCursor = LoadCursor(nullptr, IDC_SIZENWSE);
  m_hArrowCursor = LoadCursor(nullptr, IDC_ARROW);
  return 0;
}

BOOL CTilePrintPreview::OnEraseBkgnd(CDC* dc) {
  return DefWindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
}

void CTilePrintPreview::OnSize(UINT type, int cx, int cy) {
  // The sheets' scale and the off-screen copy both depend on the client size, so neither outlives
  // a change of it.
  FlushPageScale();
  CreateBitmapBuffer();
  DefWindowProc(WM_SIZE, type, MAKELPARAM(cx, cy));
}

void CTilePrintPreview::OnPreviewClose() {
  delete m_pToolBar;  // the bar's window goes with it
  m_pToolBar = nullptr;
  DestroyBitmapBuffer();
  DestroyWatermark();
  // The page shown goes into the print info before the host's view receives that info below.
  if (m_pPreviewInfo) m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
  if (!m_pOrigView) {
    DestroyWindow();
    return;
  }
  // The host's view is handed pointers to both objects, so empty local ones serve when the preview
  // has none.
  CPreviewDC unprepared;
  CPrintInfo none;
  m_pOrigView->OnEndPrintPreview(m_pPreviewDC ? m_pPreviewDC.get() : &unprepared,
                                 m_pPreviewInfo ? m_pPreviewInfo.get() : &none, CPoint(0, 0), this);
}

void CTilePrintPreview::OnPreviewPrint() {
  if (m_pPrintView) m_pPrintView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CTilePrintPreview::RestartOnPrinter() {
  m_pPreviewDC.reset();
  m_pPreviewInfo.reset();
  m_dcPrint.DeleteDC();
  // Without a print view the preview DC and info stay null, and DoDraw then draws no sheets.
  if (m_pPrintView) SetPrintView(m_pPrintView);
  FlushPageScale();
  Invalidate(TRUE);
}

void CTilePrintPreview::OnPreviewPrintSetup() {
  // SendMessage returns after the command has run, so the restart sees the printer chosen there.
  // It runs after a cancel too.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP, 0);
  RestartOnPrinter();
}

void CTilePrintPreview::OnPreviewPageSetup() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_FILE_PAGE_SETUP, 0);
  RestartOnPrinter();
}

void CTilePrintPreview::OnPreviewPrintToPage() {
  const long across = nTilesWide(), down = nTilesHigh();
  // The direction with the greater total length decides: 3 by 2 sheets of 8.5 by 11 measure 25.5
  // by 22, so the scale is divided by 3.
  const long limiting = across * m_dPageWidth > down * m_dPageHeight ? across : down;
  m_dUserScale /= static_cast<double>(limiting);
  FlushPageScale();
  SetImageAndTileSize();
  // The picture fills one sheet's print area in its limiting direction.
  const CRect area = CalcPagePrintArea(0, 0);
  if (m_sizePrinterPPI.cx > 0 && m_sizePrinterPPI.cy > 0 && m_dUserScale > 0) {
    // The divisor is the picture's printed width in printer pixels. At 600 printer and 96 screen
    // pixels per inch, scale 0.5 and width 1200 it is 3750; an area 4800 wide gives a factor of
    // 1.28.
    const double fx = area.Width() / (static_cast<double>(m_sizePrinterPPI.cx) / cxPixelsPerInch * m_dUserScale * m_dImageWidth);
    const double fy = area.Height() / (static_cast<double>(m_sizePrinterPPI.cy) / cyPixelsPerInch * m_dUserScale * m_dImageHeight);
    // The smaller factor keeps the picture within the area in both directions.
    m_dUserScale *= std::min(fx, fy);
  }
  FlushPageScale();
  SetImageAndTileSize();
  Invalidate(TRUE);
}

void CTilePrintPreview::OnCheckCentered() {
  m_bCentered = !m_bCentered;
  FlushPageScale();
  Invalidate(TRUE);
}

void CTilePrintPreview::OnCheckCenteredUpdate(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bCentered ? 1 : 0); }

void CTilePrintPreview::OnChangeOrientation(UINT id) {
  HGLOBAL devMode = GetDevMode();
  {
    // The inner block ends the lock before the handle is passed on. The new orientation is written
    // straight into the application's own device mode.
    GlobalLocked<DEVMODEW> dm(devMode);
    if (!dm.Holds(sizeof(DEVMODEW))) return;
    dm->dmOrientation = id == pagequilt::IDC_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  }
  HGLOBAL current = nullptr, devNames = nullptr;
  GetApplicationDefault(current, devNames);
  // The same handles again: the host's main window hears of the new orientation.
  SetApplicationPrinterDevice(m_szIniPath, devMode, devNames);
  // The margins are worked out anew for the turned paper before the preview restarts.
  m_rectMargins = CalcMargins(m_psd);
  RestartOnPrinter();
}

namespace {

// The application's orientation; false when its device mode cannot be read.
bool ApplicationOrientation(HGLOBAL devMode, short& orientation) {
  GlobalLocked<DEVMODEW> dm(devMode);
  if (!dm.Holds(sizeof(DEVMODEW))) return false;
  orientation = dm->dmOrientation;
  return true;
}

}  // namespace

void CTilePrintPreview::OnUpdatePortrait(CCmdUI* cmdUI) {
  // An unreadable device mode leaves the button as it was. OnUpdateLandscape tests for the
  // opposite, so the two buttons are not both down.
  if (short orientation = 0; ApplicationOrientation(GetDevMode(), orientation)) cmdUI->SetCheck(orientation == DMORIENT_PORTRAIT);
}

void CTilePrintPreview::OnUpdateLandscape(CCmdUI* cmdUI) {
  if (short orientation = 0; ApplicationOrientation(GetDevMode(), orientation)) cmdUI->SetCheck(orientation != DMORIENT_PORTRAIT);
}

LRESULT CTilePrintPreview::OnSetLandscape(WPARAM, LPARAM) {
  OnChangeOrientation(pagequilt::IDC_LANDSCAPE);
  return 0;
}

LRESULT CTilePrintPreview::OnSetPortrait(WPARAM, LPARAM) {
  OnChangeOrientation(pagequilt::IDC_PORTRAIT);
  return 0;
}

void CTilePrintPreview::SetWatermark(UINT bitmapId, int weight) {
  // LoadWatermark keeps a bitmap that is already loaded, so the old one has to go first.
  DestroyWatermark();
  LoadWatermark(bitmapId);
  m_nWatermarkAlpha = weight;
  // Without this OnDraw would copy the buffer with the old watermark in it.
  m_bRedrawBuffer = true;
  Invalidate(FALSE);
}

bool CTilePrintPreview::LoadWatermark(UINT bitmapId) {
  if (m_bmpWatermark.m_hObject) return true;
  // An id in the low 16 bits passes for a resource name, as MAKEINTRESOURCE makes it.
  const auto* name = reinterpret_cast<const wchar_t*>(static_cast<uintptr_t>(bitmapId & 0xFFFF));
  // The blend reads pixel bytes directly and leaves bitmaps other than DIB sections alone, hence
  // the flag.
  return m_bmpWatermark.Attach(LoadImage(AfxGetInstanceHandle(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

void CTilePrintPreview::DestroyWatermark() { m_bmpWatermark.DeleteObject(); }
