// HTMLView's report: the events and columns it gathers, the columns it toggles and its menus.
#include "app/mainwnd/chronology_view.h"

#include <algorithm>

#include "app/mainwnd/chronology_rows.h"
#include "app/mainwnd/main_frame.h"
#include "app/mainwnd/main_frame_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chronology.h"
#include "core/events/column_map.h"
#include "platform/mfc/cursor.h"

namespace {

// Never offered and never shown: the attachments, the recurrence and the grid's check-box column.
bool IsHiddenReportColumn(KcxTypes::EVENT_PROPERTY id) {
  return id == KcxTypes::EP_ATTACHMENT || id == KcxTypes::EP_RECURRING || id == KcxTypes::EP_IS_VISIBLE;
}

// The folder part of a path, its last separator included; the whole path when it has none.
CString FolderOfPath(const CString& path) {
  const std::wstring text = path.GetString();
  const size_t last = text.find_last_of(L"/\\");
  // The separator stays so that cutting this folder off the front of an address leaves a relative
  // path, as OnBeforeNavigate2 does for linked files.
  return last == std::wstring::npos ? path : CString(text.substr(0, last + 1).c_str());
}

}  // namespace

// Null when the view has no document or one of another type; callers test for it.
CYarnlogDoc* HTMLView::GetYarnlogDoc() const { return dynamic_cast<CYarnlogDoc*>(GetDocument()); }

CChronology* HTMLView::GetChronology() const {
  CYarnlogDoc* doc = GetYarnlogDoc();
  return doc ? doc->GetChronology() : nullptr;
}

void HTMLView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CView::OnActivateView(activate, activated, deactivated);
  BuildContextMenu();
}

void HTMLView::UpdateReport(EventRowSource* grid) {
  // Comes first because BuildColumnMenu also strips the hidden columns from the chronology's shown
  // list, which ReportColumns reads below.
  BuildContextMenu();
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChronology* chronology = GetChronology();
  if (!doc || !chronology) return;
  CWaitCursor wait;
  // Kept before the chart is tested, so columns can be toggled even when no report could be
  // written. A null grid turns the toggles off.
  m_pGrid = grid;
  CReportEngine* chart = doc->GetActiveChart();
  if (!chart || !grid) return;

  ARRAY<cEVENT*> events;
  GatherReportEvents(*grid, doc->m_events, chart->GetMinDataDate(), chart->GetMaxDataDate(), events);
  const auto columns = ReportColumns(doc->m_columns, chronology->ColumnsToShow());

  CAppOptions options;
  // When the options cannot be loaded, the footer text already in the chart options stays.
  if (options.Load(GetAppIniFilePath().GetString())) doc->m_chartOptions.m_FooterText = options.m_strFooterText;
  chronology->GetTitle().GetText().SetText(chart->GetTitle().GetText().GetText().GetString());
  chronology->GetFooter().GetText().SetText(chart->GetFooter().GetText().GetText().GetString());

  chronology->CreateReport(&doc->m_chartOptions, events, columns, GetTempWorkFolder().GetString());
  // Paths here have no short forms: the report's name is its long form already.
  m_ReportPath = chronology->GetReportFileName();
  // Path and folder must be set before navigating: OnBeforeNavigate2 compares the browser's
  // address with them and refuses a report it does not know.
  m_ReportFolder = FolderOfPath(m_ReportPath);
  NavigateToReport();
}

bool HTMLView::MatchMenuCommand(UINT command, KcxTypes::EVENT_PROPERTY& column) const {
  const auto entry = std::find_if(m_ColumnEntries.begin(), m_ColumnEntries.end(),
                                  [command](const auto& e) { return e.second == command; });
  if (entry == m_ColumnEntries.end()) return false;
  column = entry->first;
  return true;
}

bool HTMLView::MatchShownColumnCommand(UINT command) const {
  KcxTypes::EVENT_PROPERTY column{};
  CChronology* chronology = GetChronology();
  if (!chronology || !MatchMenuCommand(command, column)) return false;
  const auto& shown = chronology->ColumnsToShow();
  return std::find(shown.begin(), shown.end(), column) != shown.end();
}

void HTMLView::ToggleColumn(UINT command) {
  KcxTypes::EVENT_PROPERTY column{};
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChronology* chronology = GetChronology();
  // Every condition is tested before the transaction starts, so a command that does nothing leaves
  // no empty undo step.
  if (!MatchMenuCommand(command, column) || !m_pGrid || !doc || !chronology) return;
  chronology->jstartTransaction();
  // The chronology is written to the journal before and after the change, so the shown list may be
  // altered only between the two calls.
  chronology->jwrite(JOURNAL_BEFORE);
  auto& shown = chronology->ColumnsToShow();
  const auto at = std::find(shown.begin(), shown.end(), column);
  if (at != shown.end()) {
    shown.erase(at);
  } else {
    std::vector<KcxTypes::EVENT_PROPERTY> menuOrder;
    // The entries stand in menu order, which is what FindColumnInsertPosition needs to place the
    // column.
    for (const auto& entry : m_ColumnEntries) menuOrder.push_back(entry.first);
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(FindColumnInsertPosition(menuOrder, shown, column)),
                 column);
  }
  doc->SetModifiedFlag(TRUE);
  chronology->jwrite(JOURNAL_AFTER);
  // This rebuilds m_ColumnEntries through BuildContextMenu; column is a copy, so nothing here
  // refers to the old entries.
  UpdateReport(m_pGrid);
  // The View menu's copy of the column menu shows the new marks.
  if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->UpdateChronologyMenu(main_frame_ids::kChronologyPage);
}

void HTMLView::BuildContextMenu() {
  m_ContextMenu.DestroyMenu();
  m_ContextMenu.CreatePopupMenu();
  auto columns = std::make_unique<CMenu>();
  // Built without marks, since PrepareContextMenu sets them each time the menu is about to be
  // shown.
  BuildColumnMenu(*columns, false);
  // Without a document or chronology the column menu was never created and is left out. When
  // present it must be the first item, because UpdateColumnChecks looks for it at position 0.
  if (columns->GetWx()) m_ContextMenu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(columns.get()), L"Columns");
  m_ContextMenu.AppendMenu(MF_SEPARATOR);
  m_ContextMenu.AppendMenu(MF_STRING, kSelectAllCommand, L"Select All");
}

void HTMLView::BuildColumnMenu(CMenu& menu, bool checks) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  CChronology* chronology = GetChronology();
  // Returns before anything is cleared, so the menu and the column entries stay as they were.
  if (!doc || !chronology) return;
  menu.DestroyMenu();
  menu.CreatePopupMenu();
  // The context menu and the View menu's copy number the same columns alike: one list serves both.
  m_ColumnEntries.clear();
  auto& shown = chronology->ColumnsToShow();
  // Works on the chronology's own list, not a copy, so the report loses these columns as well as
  // the menu.
  std::erase_if(shown, IsHiddenReportColumn);
  UINT command = kFirstColumnCommand;
  for (const auto& column : doc->m_columns.VisibleColumns()) {
    const KcxTypes::EVENT_PROPERTY id = column->GetColumnID();
    if (IsHiddenReportColumn(id)) continue;
    m_ColumnEntries.emplace_back(id, command);
    const bool isShown = std::find(shown.begin(), shown.end(), id) != shown.end();
    menu.AppendMenu(MF_STRING | (checks && isShown ? MF_CHECKED : 0), command, column->GetTitle().c_str());
    // Advances only for offered columns, so the numbers have no gaps: with a hidden column second
    // of three, the first gets 10073 and the third 10074.
    ++command;
  }
}

void HTMLView::UpdateColumnChecks() {
  CMenu* columns = m_ContextMenu.GetSubMenu(0);
  // With no column menu the first item is the separator, which has no submenu.
  if (!columns) return;
  for (int i = 0; i < columns->GetMenuItemCount(); ++i) {
    const UINT command = columns->GetMenuItemID(i);
    columns->CheckMenuItem(command, MatchShownColumnCommand(command) ? MF_CHECKED : MF_UNCHECKED);
  }
}

void HTMLView::PrepareContextMenu() {
  // The menu lives on between displays, so Copy may still be there from last time; testing for it
  // keeps it from being added twice.
  const bool hasCopy = m_ContextMenu.GetMenuItemPosition(ID_EDIT_COPY) >= 0;
  if (HasSelectedText()) {
    // Placed by command, not position, so Copy lands just above Select All whether or not the
    // column menu is there.
    if (!hasCopy) m_ContextMenu.InsertMenu(kSelectAllCommand, MF_BYCOMMAND, ID_EDIT_COPY, L"Copy");
  } else if (hasCopy) {
    m_ContextMenu.DeleteMenu(ID_EDIT_COPY, MF_BYCOMMAND);
  }
  UpdateColumnChecks();
}

void HTMLView::ShowContextMenu() {
  PrepareContextMenu();
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // TPM_RETURNCMD makes the call return the chosen command instead of sending it, and 0 when the
  // menu is dismissed, which RunContextCommand ignores.
  RunContextCommand(static_cast<UINT>(
      m_ContextMenu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, cursor.x, cursor.y, this)));
}

void HTMLView::RunContextCommand(UINT command) {
  if (command == 0) return;
  if (command == kSelectAllCommand) {
    OnSelectAll();
  } else if (command == ID_EDIT_COPY) {
    OnEditCopy();
  } else {
    // Any other number is taken for a column; ToggleColumn ignores one that no entry carries.
    ToggleColumn(command);
  }
}
