// The messages the document, the progress reporter, the import and the print preview send the main
// window: the status texts, laying out again, the document kind, progress, the import log and the
// preview's page settings.
#include <cstring>
#include <memory>

#include "app/controls/pump_waiting_messages.h"
#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/mainwnd/status_texts.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/shell_execute.h"
#include "platform/ui/message_box.h"
#include "platform/win/devmode.h"
#include "platform/win/print_flags.h"

namespace {

using main_frame_ids::kChronologyTab;

void SetFieldText(CWnd& field, const CString& text) {
  if (field.m_hWnd) field.SetWindowText(text);
}

bool SamePrinterBlock(const DEVMODEW& a, const DEVMODEW& b) {
  return std::memcmp(a.dmDeviceName, b.dmDeviceName, sizeof(a.dmDeviceName)) == 0 && a.dmSpecVersion == b.dmSpecVersion &&
         a.dmDriverVersion == b.dmDriverVersion && a.dmSize == b.dmSize && a.dmDriverExtra == b.dmDriverExtra;
}

}  // namespace

LRESULT CMainFrame::OnRefreshStatusTexts(WPARAM, LPARAM) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (doc && doc->m_nDocumentKind == 0) doc = nullptr;
  CReportEngine* chart = doc ? doc->GetActiveChart() : nullptr;
  SetFieldText(m_statusBar.GetEventCount(), doc ? EventCountText(doc->m_events) : CString());
  CDateLockStatic& range = m_statusBar.GetDateRange();
  const bool manual = doc && chart && (chart->IsUserStartDate() || chart->IsUserEndDate());
  SetFieldText(range, doc ? DateRangeText(chart) : CString());
  if (range.m_hWnd) {
    // A range set by hand carries the lock mark, whose place the erase clears.
    range.SetLocked(manual ? 1 : 0);
    range.Invalidate(manual);
  }
  CString pages;
  if (doc && chart) {
    CTSize<double> page;
    doc->GetPrintableAreaInches(page.cx, page.cy);
    pages = PageCountText(page, chart);
  }
  SetFieldText(m_statusBar.GetPageCount(), pages);
  return 0;
}

LRESULT CMainFrame::OnRelayout(WPARAM showPage, LPARAM) {
  RecalcLayout(TRUE);
  if (CView* view = GetActiveView()) {
    view->Invalidate(FALSE);
    CRect window;
    view->GetWindowRect(&window);
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.Width(), window.Height()));
    CYarnlogDoc* doc = GetYarnlogDoc();
    if (doc && view != static_cast<CView*>(m_pEntryView)) doc->RelayoutChart(0);
  }
  if (showPage != 0) ShowCurrentPage();
  PostMessage(WM_REFRESH_STATUS_TEXTS);
  return 0;
}

// The kind is 2 for every document and 0 for none; any other kind counts as none.
LRESULT CMainFrame::OnDocumentKind(WPARAM kind, LPARAM) {
  const bool show = kind == 2;
  CYarnlogApp* app = GetYarnlogApp();
  if (!(app && app->m_bPresent)) {
    if (m_chartListWnd.m_hWnd) m_chartListWnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
    for (UINT id : {ID_PRESENT_CURRENT_CHART, ID_VIEW_EVENT_ENTRY, ID_VIEW_CHRONOLOGY, ID_VIEW_CHART}) {
      m_statusBar.HideButton(id, !show);
    }
  }
  // The item before the Presentation button is the Auto-Arrange Events button.
  m_toolBar.HideButton(ID_PRESENTATION, !show);
  const int presentation = m_toolBar.CommandToIndex(ID_PRESENTATION);
  if (presentation > 0) m_toolBar.HideButtonAt(presentation - 1, !show);
  m_statusBar.HideButton(ID_PRESENT_CURRENT_CHART, !show);
  if (m_formWnd.m_hWnd) m_formWnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (m_tabCtrl.m_hWnd) m_tabCtrl.ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (!(m_tabCtrl.m_hWnd && m_tabCtrl.GetCurSel() == kChronologyTab)) SendMessage(WM_RELAYOUT, 1, 0);
  return 0;
}

// The bar repaints while the work pumps messages, but the frame takes no input meanwhile: a click would
// run a command on a half-built document.
void CMainFrame::AfterProgressStep() { PumpWaitingMessages(); }

LRESULT CMainFrame::OnProgressStart(WPARAM, LPARAM) {
  EnableWindow(FALSE);
  m_statusBar.StartProgress();
  AfterProgressStep();
  return 0;
}

LRESULT CMainFrame::OnProgressEnd(WPARAM, LPARAM) {
  m_statusBar.EndProgress();
  EnableWindow(TRUE);
  // The toolkit drops the keyboard focus of a window it disables; the page's view takes it again, so
  // the frame's keys work without a click.
  if (CView* view = GetActiveView()) view->SetFocus();
  AfterProgressStep();
  return 0;
}

LRESULT CMainFrame::OnProgressValue(WPARAM fraction, LPARAM) {
  if (fraction) m_statusBar.SetProgress(*reinterpret_cast<const float*>(fraction));
  AfterProgressStep();
  return 0;
}

LRESULT CMainFrame::OnImportResults(WPARAM path, LPARAM) {
  const std::unique_ptr<CString> log(reinterpret_cast<CString*>(path));
  if (!log) return 0;
  if (AfxMessageBox(IDS_IMPORT_RESULTS_QUESTION, MB_YESNO, 0) == IDYES) proc::ShellExecute(L"", log->GetString());
  return 0;
}

LRESULT CMainFrame::OnDevModeOverride(WPARAM, LPARAM devMode) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  auto* preview = reinterpret_cast<DEVMODEW*>(devMode);
  if (!doc || !preview || !doc->m_pDevMode) return 0;
  const DEVMODEW& own = *doc->m_pDevMode;
  if (SamePrinterBlock(own, *preview)) {
    std::memcpy(preview, &own, static_cast<size_t>(own.dmSize) + own.dmDriverExtra);
  } else if (own.dmFields & DM_ORIENTATION) {
    preview->dmFields |= DM_ORIENTATION;
    preview->dmOrientation = own.dmOrientation;
  }
  return 0;
}

LRESULT CMainFrame::OnDevModeUserUpdated(WPARAM, LPARAM devMode) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (doc && devMode) doc->SetDevMode(reinterpret_cast<const DEVMODEW*>(devMode), false);
  return 0;
}
