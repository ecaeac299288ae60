// The host program of the preview tests: its view prints through the tile records, its frame answers
// the setup commands with the library's dialogs.
#include "tests/libs/pagequilt/preview/preview_host.h"

#include "libs/pagequilt/tpp_messages.h"
#include "platform/gdi/image_target.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/text/encoding.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace preview_test {

// Plays the host program for the preview tests: it sets up printers, application, frame and view,
// opens the tiled preview and answers its print calls. SetUp builds these objects in that order,
// and TearDown takes them down from the preview back to the application. StartPreview hands the
// view to DoPrintPreview; OnPreparePrinting then supplies the picture's size or the page range,
// and OnPrint asks the preview by message which part of the picture a sheet shows before drawing
// it. Tests steer this through the view's public switches and read its counters afterwards.
VZ_IMPLEMENT_DYNCREATE(CHostView, CView)

COLORREF CellColour(int column, int row) {
  static const COLORREF kColours[4][4] = {
      {RGB(200, 30, 30), RGB(30, 160, 30), RGB(30, 30, 200), RGB(220, 200, 0)},
      {RGB(0, 180, 180), RGB(180, 0, 180), RGB(250, 120, 0), RGB(90, 60, 20)},
      {RGB(120, 120, 255), RGB(255, 120, 120), RGB(120, 255, 120), RGB(60, 60, 60)},
      {RGB(255, 200, 200), RGB(200, 255, 200), RGB(200, 200, 255), RGB(150, 150, 0)},
  };
  // The row picks the line and both indexes repeat after four: column 5 of row 1 takes
  // kColours[1][1].
  return kColours[row % 4][column % 4];
}

const CMessageMap* CHostView::GetThisMessageMap() {
  static const CMessageMap map{CView::GetThisMessageMap(), {msgmap::Command(ID_FILE_PRINT, &CHostView::OnPrintCommand)}};
  return &map;
}

BOOL CHostView::OnPreparePrinting(CPrintInfo* info) {
  if (m_bRefusePrinting) return FALSE;
  if (m_pDirect) {
    // The direct print: the preview's sheets, straight to the file.
    info->SetMinPage(m_pDirect->GetMinPage());
    info->SetMaxPage(m_pDirect->GetMaxPage());
    info->m_bDirect = TRUE;
    info->m_pPD->m_strOutputPath = m_strPdf;
  } else if (info->m_bPreview && m_bGiveSize) {
    // The preview gets the address of the view's own member, not a copy, so the view must outlive
    // this info. With m_bGiveSize off the pointer is left alone and the picture takes one sheet's
    // printable area.
    info->m_lpUserData = &m_picture;
  }
  return DoPreparePrinting(info);
}

void CHostView::OnPrint(CDC* dc, CPrintInfo* info) {
  ++m_nPrintCalls;
  CFrameWnd* frame = GetParentFrame();
  CWnd* preview = m_pDirect ? static_cast<CWnd*>(m_pDirect) : frame ? frame->GetActiveView() : nullptr;
  if (!preview) return;
  const auto* tile = reinterpret_cast<const TPP_TILE_DESC*>(
      preview->SendMessage(__TPP_QUERY_TILE_DESC, info->m_nCurPage, reinterpret_cast<LPARAM>(dc)));
  if (!tile) return;
  const bool paper = !info->m_bPreview;
  const CRect area(tile->rcPrintArea);
  // The tile's corner is converted with the mapping the caller set, so this has to come before
  // SetMapMode. It serves as the viewport origin below.
  CRect device = area;
  dc->LPtoDP(&device);
  // Saved ahead of the clip and the new mapping, so that RestoreDC removes both before the crop
  // marks are asked for; otherwise these would be clipped to the tile and scaled with the picture.
  const int saved = dc->SaveDC();
  if (paper) dc->IntersectClipRect(&area);
  dc->SetMapMode(MM_ANISOTROPIC);
  // rcWindow is not used as two corners here: right and bottom are the window's extents, left and
  // top its origin.
  dc->SetWindowExt(tile->rcWindow.right, tile->rcWindow.bottom);
  dc->SetWindowOrg(tile->rcWindow.left, tile->rcWindow.top);
  dc->SetViewportExt(tile->sizeViewportExt);
  dc->SetViewportOrg(device.left, device.top);
  // A sheet gets the whole picture drawn, 1600 / 400 = 4 columns by 1200 / 400 = 3 rows, and the
  // mapping decides which cells land on it.
  for (int row = 0; row * kCell < m_picture.cy; ++row)
    for (int column = 0; column * kCell < m_picture.cx; ++column)
      dc->FillSolidRect(column * kCell, row * kCell, kCell, kCell, CellColour(column, row));
  dc->RestoreDC(saved);
  if (!paper) return;
  m_printedPages.push_back(info->m_nCurPage);
  preview->SendMessage(__TPP_PRINT_CROP_AND_PAGE, info->m_nCurPage, reinterpret_cast<LPARAM>(dc));
}

const CMessageMap* CHostFrame::GetThisMessageMap() {
  static const CMessageMap map = [] {
    pagequilt::DevModeUserUpdatedMessage();
    return CMessageMap{CFrameWnd::GetThisMessageMap(),
                       {
                           msgmap::Command(ID_FILE_PRINT_SETUP, &CHostFrame::OnFilePrintSetup),
                           msgmap::Command(ID_FILE_PAGE_SETUP, &CHostFrame::OnFilePageSetup),
                           msgmap::Registered(__TPP_DEVMODE_USERUPDATED, &CHostFrame::OnUserUpdated),
                       }};
  }();
  return &map;
}

// As the main program does: copies of the application's handles go to the dialog, which frees them.
void CHostFrame::OnFilePrintSetup() {
  ++m_nPrintSetups;
  PRINTDLG pd;
  CWinApp* app = AfxGetApp();
  CTilePrintPreview::CopyDevice(app->m_hDevMode, app->m_hDevNames, pd.hDevMode, pd.hDevNames);
  CTilePrintPreview::PrintSetup(m_ini.c_str(), pd);
}

void CHostFrame::OnFilePageSetup() {
  ++m_nPageSetups;
  PAGESETUPDLG psd{};
  CWinApp* app = AfxGetApp();
  CTilePrintPreview::CopyDevice(app->m_hDevMode, app->m_hDevNames, psd.hDevMode, psd.hDevNames);
  CTilePrintPreview::PageSetup(m_ini.c_str(), psd);
}

LRESULT CHostFrame::OnUserUpdated(WPARAM, LPARAM lParam) {
  m_updatedOrientations.push_back(reinterpret_cast<const DEVMODEW*>(lParam)->dmOrientation);
  return 0;
}

ui::ScriptedPrinters::Printer LetterPrinter() {
  ui::ScriptedPrinters::Printer p;
  p.device = L"Letter Page";
  p.dpiX = p.dpiY = 300;
  p.paperSize = DMPAPER_LETTER;
  return p;
}

void PreviewHostTest::AddPrinters() {
  m_printers.Add(pagequilt_test::SmallPrinter());
  m_printers.Add(LetterPrinter());
}

void PreviewHostTest::SetUp() {
  // A skip returns from here with the frame, view and application still null, and TearDown runs
  // all the same, hence its null checks. A derived SetUp has to test IsSkipped() before it goes
  // on.
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  AddPrinters();
  m_app = std::make_unique<CWinApp>(L"Pagequilt preview test");
  m_app->m_pszProfileName = CString(m_folder.Wide("host.ini"));
  m_frame = new CHostFrame;
  m_frame->m_ini = m_folder.Wide("host.ini");
  ASSERT_TRUE(m_frame->Create(nullptr, L"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 760), nullptr, 0));
  m_app->m_pMainWnd = m_frame;
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CHostView);
  context.m_pCurrentFrame = m_frame;
  m_view = dynamic_cast<CHostView*>(m_frame->CreateView(&context));
  ASSERT_NE(m_view, nullptr);
  m_frame->SetActiveView(m_view);
  m_frame->ShowWindow(SW_SHOW);
  m_frame->RecalcLayout();
  mfctest::Pump(50);
}

void PreviewHostTest::TearDown() {
  // A preview still showing gives the frame back first, as closing the program would.
  if (m_view && m_view->m_pDirect) CTilePrintPreview::EndDirectPrint(m_view->m_pDirect);
  // m_frame is tested first because ActivePreview dereferences it. The preview has to close while
  // the frame's window still exists to take the command.
  if (m_frame && ActivePreview()) m_frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  if (m_frame && m_frame->m_hWnd) m_frame->DestroyWindow();
  mfctest::Pump(20);
  if (m_app) m_app->m_pMainWnd = nullptr;
  m_app.reset();
}

CTilePrintPreview* PreviewHostTest::ActivePreview() const {
  return dynamic_cast<CTilePrintPreview*>(m_frame->GetActiveView());
}

CTilePrintPreview* PreviewHostTest::StartPreview(UINT watermarkId, int weight) {
  if (!CTilePrintPreview::DoPrintPreview(m_view, watermarkId, weight)) return nullptr;
  mfctest::Pump(150);
  return ActivePreview();
}

// SendMessage returns after the handler has run, so a test can check the result at once. Moves
// carry MK_LBUTTON even when no drag is on; a release carries no key.
void PreviewHostTest::Mouse(CWnd* wnd, UINT message, CPoint point) {
  const WPARAM keys = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
  wnd->SendMessage(message, keys, MAKELPARAM(point.x, point.y));
}

COLORREF PreviewHostTest::Shown(CTilePrintPreview* preview, CPoint point) const {
  std::shared_ptr<gdi::ImageTarget> buffer = preview->GetBackBuffer();
  // RGB leaves the top byte zero, so 0xFFFFFFFF cannot be mistaken for a cell's colour when there
  // is no buffer.
  return buffer ? buffer->Pixel(point.x, point.y) : 0xFFFFFFFF;
}

}  // namespace preview_test
