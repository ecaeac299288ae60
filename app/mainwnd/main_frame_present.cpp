// The main window's presentation commands: presenting from the first slide or from the chart list's
// selected one in the presentation frame, and ending a presentation.
#include <algorithm>

#include "app/mainwnd/flag_chart_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/presentation_frm.h"
#include "app/resources/resource_ids.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "platform/mfc/cmd_ui.h"

namespace {

// The only kind of document that holds charts to present.
constexpr int32_t kPresentableKind = 2;

}  // namespace

void CMainFrame::OnPresent() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || SendMessage(WM_PREPARE_TO_LEAVE) == 0 || doc->m_nDocumentKind != kPresentableKind) return;
  BeginPresentation(*doc, 0, true);
}

void CMainFrame::OnUpdatePresent(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  const CChartStack* stack = doc ? doc->m_events.m_ChartStack.get() : nullptr;
  cmdUI->Enable(doc && doc->m_nDocumentKind == kPresentableKind && stack && stack->GetSlideCount(true) > 0);
}

void CMainFrame::OnPresentCurrentChart() {
  if (SendMessage(WM_PREPARE_TO_LEAVE) == 0) return;
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChartSlide* slide = m_chartListWnd.GetSelectedSlide();
  CChartStack* stack = m_chartListWnd.GetChartStack();
  if (!doc || !slide || !stack || !slide->m_bInPresentation) return;
  BeginPresentation(*doc, stack->GetSlideIndex(slide), false);
}

void CMainFrame::OnUpdatePresentCurrentChart(CCmdUI* cmdUI) {
  const CChartStack* stack = m_chartListWnd.GetChartStack();
  const CChartSlide* slide = m_chartListWnd.GetSelectedSlide();
  cmdUI->Enable(stack && stack->Length() > 1 && slide && slide->m_bInPresentation);
}

// The frame loads the document twice, around its first showing, and is hidden and shown once more so
// that it comes out in front of its owner.
void CMainFrame::BeginPresentation(CYarnlogDoc& doc, int startSlide, bool foreground) {
  CPresentationFrm* frame = m_pPresentationFrm;
  if (!frame) return;
  frame->SetStartSlide(startSlide);
  frame->SetAllSlides(true);
  m_formWnd.ShowWindow(SW_HIDE);
  frame->ShowPresentation(&doc);
  frame->ShowWindow(SW_SHOW);
  frame->ShowPresentation(&doc);
  frame->ShowWindow(SW_HIDE);
  frame->ShowWindow(SW_SHOW);
  if (foreground) frame->SetForegroundWindow();
  EnableWindow(FALSE);
}

// A program started to present a file closes when its presentation ends; otherwise the main window
// comes back as it was, without a page record for the way back.
void CMainFrame::OnEndPresentation() {
  CYarnlogApp* app = GetYarnlogApp();
  if (app && app->m_bPresent) {
    PostMessage(WM_COMMAND, ID_CLOSE_FILE);
    return;
  }
  m_bNoPageJournal = true;
  if (m_pPresentationFrm) {
    m_pPresentationFrm->KillViewTimers();
    m_pPresentationFrm->HidePresentation();
  }
  m_formWnd.ShowWindow(SW_SHOW);
  SetActiveWindow();
  if (m_pFlagChartView) m_pFlagChartView->RebuildChart();
  const CChartStack* stack = m_chartListWnd.GetChartStack();
  if (stack && stack->Length() > 0) SetCurrentChart(std::max(1, m_chartListWnd.GetSelectedChartIndex()));
  SendMessage(WM_SWITCH_PAGE, 1, m_nCurrentPage);
  m_bNoPageJournal = false;
  EnableWindow(TRUE);
}
