// Starting and ending a print preview: the preview takes the view's pane and the frame's bars give way.
#include "platform/mfc/control_bar.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/preview_view.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"

namespace {

// While a preview shows, the view keeps its window under another id so the preview can be the pane.
constexpr UINT kHiddenPaneId = AFX_IDW_PANE_FIRST + 255;

// The bar of the dialog template barId, or without one a toolbar with Print and Close.
CControlBar* MakePreviewBar(CFrameWnd* frame, UINT barId) {
  if (barId != 0) {
    auto* dialogBar = new CDialogBar;
    if (!dialogBar->Create(frame, barId, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
      delete dialogBar;
      return nullptr;
    }
    return dialogBar;
  }
  auto* bar = new CToolBar;
  if (!bar->CreateEx(frame, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), AFX_IDW_PREVIEW_BAR)) {
    delete bar;
    return nullptr;
  }
  const UINT ids[] = {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_CLOSE};
  bar->SetButtons(ids, 2, {L"Print...", L"Close"});
  return bar;
}

}  // namespace

void CView::OnFilePrintPreview() {
  auto* state = new CPrintPreviewState;
  if (!DoPrintPreview(0, this, RUNTIME_CLASS(CPreviewView), state)) delete state;
}

BOOL CView::DoPrintPreview(UINT barId, CView* printView, const CRuntimeClass* previewClass, CPrintPreviewState* state) {
  CFrameWnd* frame = GetParentFrame();
  if (!frame || !printView || !previewClass || !state) return FALSE;
  CObject* object = previewClass->CreateObject();
  auto* preview = dynamic_cast<CPreviewView*>(object);
  if (!preview) {
    delete object;
    return FALSE;
  }
  state->pViewActiveOld = frame->GetActiveView();
  state->nIDMainPane = static_cast<UINT>(GetDlgCtrlID());
  frame->OnSetPreviewMode(TRUE, state);
  preview->m_pOrigView = this;
  preview->m_pPreviewState = state;
  preview->m_pToolBar = MakePreviewBar(frame, barId);
  SetDlgCtrlID(static_cast<int>(kHiddenPaneId));
  ShowWindow(SW_HIDE);
  // The preview joins the document's views, so that the frame's active document stays the same
  // while it shows and the document's commands keep their state.
  CCreateContext context;
  context.m_pCurrentFrame = frame;
  context.m_pCurrentDoc = GetDocument();
  context.m_pLastView = this;
  if (!preview->m_pToolBar || !preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, AFX_IDW_PANE_FIRST, &context) ||
      !preview->SetPrintView(printView)) {
    CPreviewView* started = preview->m_hWnd ? preview : nullptr;
    if (!started) {
      delete preview->m_pToolBar;
      preview->m_pToolBar = nullptr;
      delete preview;
      SetDlgCtrlID(static_cast<int>(state->nIDMainPane));
      ShowWindow(SW_SHOW);
      frame->OnSetPreviewMode(FALSE, state);
      return FALSE;
    }
    // A preview window that exists ends the normal way, giving the view back.
    started->m_pPreviewState = nullptr;
    started->OnPreviewClose();
    return FALSE;
  }
  frame->SetActiveView(preview);
  frame->RecalcLayout();
  preview->Invalidate();
  return TRUE;
}

void CView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT, CPreviewView* preview) {
  CFrameWnd* frame = GetParentFrame();
  CPrintPreviewState* state = preview->m_pPreviewState;
  if (preview->m_pPrintView) preview->m_pPrintView->OnEndPrinting(dc, info);
  delete preview->m_pToolBar;
  preview->m_pToolBar = nullptr;
  if (frame) frame->SetActiveView(nullptr, FALSE);
  preview->DestroyWindow();  // deletes the preview
  SetDlgCtrlID(static_cast<int>(state ? state->nIDMainPane : AFX_IDW_PANE_FIRST));
  ShowWindow(SW_SHOW);
  if (frame) {
    frame->OnSetPreviewMode(FALSE, state);
    frame->SetActiveView(state && state->pViewActiveOld ? state->pViewActiveOld : this);
    frame->RecalcLayout();
  }
  delete state;
  Invalidate();
}
