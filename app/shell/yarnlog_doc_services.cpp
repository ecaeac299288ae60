// Small document services: linked files, absolute paths, the examples shortcut, the menu font and the
// view-switch commands.
#include <cwchar>

#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/shortcut.h"
#include "app/shell/user_folders.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_view.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/shell_execute.h"
#include "platform/win/nonclient_metrics.h"

namespace {

constexpr UINT ID_VIEW_EVENT_ENTRY = 12786;
constexpr UINT ID_VIEW_CHART = 13282;
constexpr UINT ID_VIEW_CHRONOLOGY = 12945;
constexpr UINT TB_PRESSBUTTON = 1027;
constexpr int kShortcutTargetChars = 259;

}  // namespace

void MakePathAbsolute(CString& path, const wchar_t* reference) {
  if (!reference || !*reference || path.IsEmpty()) return;
  if (path[0] == L'\\' || path[0] == L'/' || path.Find(L':') >= 0) return;
  const wchar_t* last = std::wcsrchr(reference, L'\\');
  const CString folder = last ? CString(reference, static_cast<int>(last - reference + 1)) : CString(reference);
  path = folder + path;
}

bool ShellOpenRelative(const wchar_t* path, const wchar_t* reference) {
  if (!path || !*path) return false;
  CString absolute = path;
  MakePathAbsolute(absolute, reference);
  // The shell finds stored paths by their folders' rules and asks before starting a program.
  return proc::ShellExecute(L"", absolute.GetString()) > 32;
}

void CYarnlogDoc::OpenLinkedFile(const wchar_t* path) {
  if (!ShellOpenRelative(path, m_strDocumentPath)) AfxMessageBox(L"Cannot open the specified file");
}

bool CreateExamplesShortcut() {
  const CString mine = GetMyVuvazovasFolder(true);
  if (mine.IsEmpty()) return false;
  const CString examples = GetProgramExamplesFolder();
  if (!examples.IsEmpty() && IsFolder(examples)) {
    const CString shortcut = AppendPathComponent(mine, L"Examples.lnk");
    wchar_t target[kShortcutTargetChars + 1] = {};
    if (!ResolveShortcut(shortcut, target, kShortcutTargetChars) || !FileExists(target)) {
      CreateShortcut(examples, shortcut, L"Sample Vuvazovas");
    }
  }
  return true;
}

bool GetSystemMenuFont(LOGFONTW& font) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  font = metrics.lfMenuFont;
  return true;
}

void CYarnlogDoc::UpdateViewSwitchCommand(CCmdUI* cmdUI, UINT activeId) {
  const UINT id = cmdUI->m_nID;
  bool enabled = id == ID_VIEW_EVENT_ENTRY;
  if ((id == ID_VIEW_CHART || id == ID_VIEW_CHRONOLOGY) && m_nCurrentChartIndex >= 1 && m_pCurrentChartView) {
    enabled = m_pCurrentChartView->GetBarChart() || m_pCurrentChartView->GetFlagChart();
  }
  cmdUI->Enable(enabled);
  if (cmdUI->m_pMenu) {
    cmdUI->SetCheck(id == activeId ? 1 : 0);
  } else if (enabled && cmdUI->m_pOther && cmdUI->m_pOther->IsKindOf(RUNTIME_CLASS(CToolBar))) {
    cmdUI->m_pOther->SendMessage(TB_PRESSBUTTON, id, id == activeId ? 1 : 0);
  }
}
