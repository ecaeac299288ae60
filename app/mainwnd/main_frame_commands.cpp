// The main window's own commands: ending, the running instances, the toolbar switches, the commands it
// keeps enabled, its keyboard filter and the style editor's caption.
#include <iterator>

#include "app/dialogs/dlg_windows.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/presentation_frm.h"
#include "app/resources/resource_ids.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/document.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/resources.h"

namespace {

// The style editor's caption string of each style type, 0 to 9.
constexpr UINT kStyleEditCaptions[] = {
    IDS_EDIT_EVENT_STYLE,     IDS_EDIT_BAR_EVENT_STYLE, IDS_EDIT_ANNOTATION_STYLE,  IDS_EDIT_PICTURE_STYLE,
    IDS_EDIT_TIME_SCALE_STYLE, IDS_EDIT_LEGEND_STYLE,   IDS_EDIT_TITLE_STYLE,       IDS_EDIT_FOOTER_STYLE,
    IDS_EDIT_BACKGROUND_STYLE, IDS_EDIT_CONNECTOR_STYLE,
};

}  // namespace

void CMainFrame::OnAppExit() {
  CloseOtherInstances();
  PostMessage(WM_CLOSE);
}

// With other instances running, Close ends this one; alone (and not started to present) it keeps its
// window with an empty document.
void CMainFrame::OnFileClose() {
  CYarnlogApp* app = GetYarnlogApp();
  if (app && app->CountRunningInstances() <= 1 && !app->m_bPresent) {
    CloseDocumentKeepWindow();
    return;
  }
  PostMessage(WM_CLOSE);
}

void CMainFrame::OnFileCloseAll() {
  CloseOtherInstances();
  CloseDocumentKeepWindow();
}

// The wait for the others takes no input here: the frame is disabled until they are gone.
void CMainFrame::CloseOtherInstances() {
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return;
  EnableWindow(FALSE);
  app->CloseOtherInstances();
  EnableWindow(TRUE);
}

void CMainFrame::CloseDocumentKeepWindow() {
  SendMessage(WM_PREPARE_TO_LEAVE);
  CDocument* doc = GetActiveDocument();
  if (doc && doc->SaveModified()) doc->OnNewDocument();
}

void CMainFrame::OnNextInstance() {
  if (CYarnlogApp* app = GetYarnlogApp()) app->ActivateNextInstance();
}

void CMainFrame::OnPreviousInstance() {
  if (CYarnlogApp* app = GetYarnlogApp()) app->ActivatePreviousInstance();
}

void CMainFrame::OnWindowList() {
  CDlgWindows windows(this);
  windows.DoModal();
}

void CMainFrame::OnInstanceEntry(UINT id) {
  if (CYarnlogApp* app = GetYarnlogApp()) app->ActivateInstance(static_cast<int>(id - ID_INSTANCE_FIRST));
}

void CMainFrame::OnViewStandardToolbar() { ToggleToolBar(m_toolBar); }
void CMainFrame::OnViewStatusToolbar() { ToggleToolBar(m_statusBar); }

// One undoable step: the frame's record of both bars before and after.
void CMainFrame::ToggleToolBar(CControlBar& bar) {
  jstartTransaction();
  jwrite(JOURNAL_BEFORE);
  ShowControlBar(&bar, !bar.IsWindowVisible(), FALSE);
  jwrite(JOURNAL_AFTER);
}

void CMainFrame::OnUpdateStandardToolbar(CCmdUI* cmdUI) {
  cmdUI->SetCheck(m_toolBar.m_hWnd && m_toolBar.IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnUpdateStatusToolbar(CCmdUI* cmdUI) {
  cmdUI->SetCheck(m_statusBar.m_hWnd && m_statusBar.IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnUpdateKeepEnabled(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

// Keys reach this filter before any window sees them. Ctrl+Tab stays with a grid that edits a cell, and
// no accelerator fires while a presentation runs.
BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
  if (!msg || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  const bool gridTakesCtrlTab = GetActiveView() == static_cast<CView*>(m_pEntryView) && m_pEntryView &&
                                m_pEntryView->IsEditingCell() && GetKeyState(VK_CONTROL) < 0 &&
                                msg->wParam == VK_TAB;
  if (gridTakesCtrlTab) return FALSE;
  if (m_pPresentationFrm && m_pPresentationFrm->IsPresenting()) return FALSE;
  return TranslateAccelerator(msg);
}

CString CMainFrame::GetStyleEditCaption(uint32_t styleType) {
  if (styleType >= std::size(kStyleEditCaptions)) return CString();
  return LoadStringResource(kStyleEditCaptions[styleType]);
}
