// Small document services: linked files, absolute paths, the examples shortcut, the menu font, the
// view-switch commands and the Format dialog's test command.
#include <cwchar>
#include <string_view>

#include "app/dialogs/add_event_dlg.h"
#include "app/dialogs/event_merl_dlg.h"
#include "app/format/preferences_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/shortcut.h"
#include "app/shell/user_folders.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_view.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/shell_execute.h"
#include "platform/ui/message_box.h"
#include "platform/win/nonclient_metrics.h"

namespace {

// Serves the document's smaller commands: editing an event, opening linked files, placing the
// examples shortcut and keeping the view buttons up to date. Linked files go through
// MakePathAbsolute, which resolves a relative path against the document's path before the shell
// sees it. Event edits are made on a copy and handed to the event list in one transaction.
constexpr UINT TB_PRESSBUTTON = 1027;
constexpr int kShortcutTargetChars = 259;

}  // namespace

// Puts the reference's folder in front of a relative path: "pics/a.jpg" with "/home/u/trip.kcxp"
// becomes "/home/u/pics/a.jpg". An empty path or reference changes nothing.
void MakePathAbsolute(CString& path, const wchar_t* reference) {
  if (!reference || !*reference || path.IsEmpty()) return;
  if (path[0] == L'\\' || path[0] == L'/' || path.Find(L':') >= 0) return;
  // A native reference's folder ends at "/", a stored one's at "\".
  const size_t slash = std::wstring_view(reference).find_last_of(L"\\/");
  const CString folder =
      slash != std::wstring_view::npos ? CString(reference, static_cast<int>(slash + 1)) : CString(reference);
  path = folder + path;
}

bool ShellOpenRelative(const wchar_t* path, const wchar_t* reference) {
  if (!path || !*path) return false;
  CString absolute = path;
  MakePathAbsolute(absolute, reference);
  // The shell finds stored paths by their folders' rules and asks before starting a program.
  return proc::ShellExecute(L"", absolute.GetString()) > 32;
}

void CYarnlogDoc::EditEventInDialog(const cEVENT& event) {
  cAddEventDlg dialog(&m_events.m_Categories);
  dialog.m_bAddMode = false;
  dialog.m_strStart = event.GetStartDate().FormatDate(GetDLLDateFormat());
  dialog.m_strEnd = event.GetEndDate().FormatDate(GetDLLDateFormat());
  dialog.m_strName = event.Extractor(KcxTypes::EP_NAME).c_str();
  dialog.m_strCategory = event.GetCategoryDesc();
  dialog.m_strNotes = event.Extractor(KcxTypes::EP_NOTES).c_str();
  if (dialog.DoModal() != IDOK) return;
  // The edits go into a copy, so the listed event stays whole until the replacement, and an edit
  // that leaves the event empty is dropped.
  cEVENT changed = event;
  changed.Set(KcxTypes::EP_START_DATE, dialog.m_strStart.GetString());
  changed.Set(KcxTypes::EP_END_DATE, dialog.m_strEnd.GetString());
  changed.Set(KcxTypes::EP_NAME, dialog.m_strName.GetString());
  m_events.SetCategory(changed, dialog.m_strCategory.GetString());
  changed.Set(KcxTypes::EP_NOTES, dialog.m_strNotes.GetString());
  if (changed.IsEmpty()) return;
  // The transaction has to be started before the replacement for the change to belong to it.
  m_events.jstartTransaction();
  ReplaceEventObject(&event, changed, true);
  SetModifiedFlag(TRUE);
}

bool CYarnlogDoc::ShowLinkedFilesDialog(cEVENT& event) {
  CEventMERLdlg dialog(m_strDocumentPath);
  dialog.m_pEvent = &event;
  const INT_PTR result = dialog.DoModal();
  // Cancel counts too, because the dialog works on the event itself and may have changed it by
  // then. A dialog that could not be shown gives neither result.
  return (result == IDOK || result == IDCANCEL) && dialog.m_bChanged;
}

void CYarnlogDoc::OpenLinkedFile(const wchar_t* path) {
  if (!ShellOpenRelative(path, m_strDocumentPath)) AfxMessageBox(L"Cannot open the specified file");
}

// Returns false only when the user's own folder cannot be had; missing examples or a shortcut that
// fails still give true.
bool CreateExamplesShortcut() {
  const CString mine = GetMyVuvazovasFolder(true);
  if (mine.IsEmpty()) return false;
  const CString examples = GetProgramExamplesFolder();
  if (!examples.IsEmpty() && IsFolder(examples)) {
    const CString shortcut = AppendPathComponent(mine, L"Examples.lnk");
    wchar_t target[kShortcutTargetChars + 1] = {};
    // A shortcut that still leads to an existing target is left alone; otherwise it is made anew.
    if (!ResolveShortcut(shortcut, target, kShortcutTargetChars) || !FileExists(target)) {
      CreateShortcut(examples, shortcut, L"Sample Vuvazovas");
    }
  }
  return true;
}

bool GetSystemMenuFont(LOGFONTW& font) {
  NONCLIENTMETRICSW metrics{};
  // The system reads the structure's size from this field, so it must be set before the call.
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  font = metrics.lfMenuFont;
  return true;
}

void CYarnlogDoc::UpdateViewSwitchCommand(CCmdUI* cmdUI, UINT activeId) {
  const UINT id = cmdUI->m_nID;
  bool enabled = id == ID_VIEW_EVENT_ENTRY;
  // Chart numbers start at 1, so a lower index means that no chart is selected.
  if ((id == ID_VIEW_CHART || id == ID_VIEW_CHRONOLOGY) && m_nCurrentChartIndex >= 1 && m_pCurrentChartView) {
    enabled = m_pCurrentChartView->GetBarChart() || m_pCurrentChartView->GetFlagChart();
  }
  cmdUI->Enable(enabled);
  // A menu item gets a check mark, while a toolbar button is pressed or released by a message, and
  // only when enabled.
  if (cmdUI->m_pMenu) {
    cmdUI->SetCheck(id == activeId ? 1 : 0);
  } else if (enabled && cmdUI->m_pOther && cmdUI->m_pOther->IsKindOf(RUNTIME_CLASS(CToolBar))) {
    cmdUI->m_pOther->SendMessage(TB_PRESSBUTTON, id, id == activeId ? 1 : 0);
  }
}

// The dialog works on its own bundle, and its result is not used, so OK and Cancel end alike here.
void CYarnlogDoc::OnFormatTextBoxTest() {
  cPreferencesDlg dialog;
  dialog.m_Bundle.m_nKind = BUNDLE_TEST_TEXT_BOX;
  dialog.m_Bundle.ResetPageSwitches();
  dialog.DoModal();
}
