// Starting and ending a tiled preview: the framework's preview with the tiled bar, and the hidden
// preview of a direct tiled print.
#include "libs/pagequilt/pagequilt_module.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"

namespace {
// The hidden preview's bar: at the top, with a border below, not shown.
constexpr UINT kHiddenBarStyle = CBRS_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD kHiddenPreviewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
}  // namespace

int CTilePrintPreview::DoPrintPreview(CView* view, UINT watermarkId, int watermarkWeight) {
  if (!view) return 0;
  auto* state = new CPrintPreviewState;
  if (!view->DoPrintPreview(pagequilt::IDD_PREVIEW_BAR, view, RUNTIME_CLASS(CTilePrintPreview), state)) {
    delete state;
    return 0;
  }
  if (watermarkId != 0) {
    CFrameWnd* frame = view->GetParentFrame();
    if (auto* preview = frame ? dynamic_cast<CTilePrintPreview*>(frame->GetActiveView()) : nullptr)
      preview->SetWatermark(watermarkId, watermarkWeight);
  }
  return 1;
}

CTilePrintPreview* CTilePrintPreview::StartDirectPrint(UINT barId, CView* printView, const CRuntimeClass* previewClass,
                                                       CPrintPreviewState* state) {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (!previewClass || !printView || !frame) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = frame;
  context.m_pCurrentDoc = printView->GetDocument();
  context.m_pLastView = printView;
  CObject* object = previewClass->CreateObject();
  auto* preview = dynamic_cast<CTilePrintPreview*>(object);
  if (!preview) {
    delete object;
    return nullptr;
  }
  preview->m_pPreviewState = state;
  auto* bar = new CDialogBar;
  if (!bar->Create(frame, barId, kHiddenBarStyle, AFX_IDW_PREVIEW_BAR)) {
    frame->OnSetPreviewMode(FALSE, state);
    delete bar;
    preview->m_pPreviewState = nullptr;
    delete preview;
    return nullptr;
  }
  preview->m_pToolBar = bar;
  if (!preview->Create(nullptr, nullptr, kHiddenPreviewStyle, CRect(), frame, AFX_IDW_PANE_FIRST, &context)) {
    frame->OnSetPreviewMode(FALSE, state);
    preview->m_pToolBar = nullptr;
    delete bar;
    preview->m_pPreviewState = nullptr;
    delete preview;
    return nullptr;
  }
  // Hidden: the frame stays as it is and its active view does not change.
  preview->ShowWindow(SW_HIDE);
  bar->ShowWindow(SW_HIDE);
  preview->m_pOrigView = printView;
  if (!preview->SetPrintView(printView)) {
    // The state stays the caller's to delete.
    preview->m_pPreviewState = nullptr;
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    return nullptr;
  }
  bar->SendMessage(WM_IDLEUPDATECMDUI, 1, 0);
  return preview;
}

CTilePrintPreview* CTilePrintPreview::StartDirectPrint(CView* view, CSize* size) {
  auto* state = new CPrintPreviewState;
  CTilePrintPreview* preview = StartDirectPrint(pagequilt::IDD_PREVIEW_BAR, view, RUNTIME_CLASS(CTilePrintPreview), state);
  if (!preview) {
    delete state;
    return nullptr;
  }
  CPrintInfo* info = preview->m_pPreviewInfo.get();
  info->m_bContinuePrinting = TRUE;
  info->m_lpUserData = size;
  ResetPageInfo(preview, true);
  // Pages count from 1, as the print loop and the tile query do; page 0 would repeat the first sheet.
  info->SetMaxPage(static_cast<UINT>(preview->nTilesWide() * preview->nTilesHigh()));
  info->SetMinPage(1);
  preview->PostMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
  return preview;
}

void CTilePrintPreview::EndDirectPrint(CTilePrintPreview*& preview) {
  if (!preview) return;
  delete preview->m_pToolBar;  // its window goes with it
  preview->m_pToolBar = nullptr;
  // Nothing gives the frame back after a hidden preview, so its state ends here.
  delete preview->m_pPreviewState;
  preview->m_pPreviewState = nullptr;
  preview->DestroyWindow();  // the view deletes itself
}
