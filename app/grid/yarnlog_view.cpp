// The event entry view: its grid's making and set-up, the document's update hints and the main window's
// calls into the grid.
#include "app/grid/yarnlog_view.h"

#include "app/grid/columns_collection.h"
#include "app/grid/my_cug.h"
#include "app/grid/my_cug_data_source.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/document_hints.h"
#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/message_map.h"

namespace {

constexpr UINT kGridId = 1234;
// Sent to the other views at the end of the set-up in OnInitialUpdate; OnUpdate does no row work
// for it.
constexpr LPARAM kSetUpHint = 2;

// A graphic set's charted state is 1 (charted) or 0; the IsVisible cell shows 1 inside the time line,
// 2 outside it and 0 when not charted.
constexpr EV_USEABLE kCharted = 1;

}  // namespace

VZ_IMPLEMENT_DYNCREATE(CYarnlogView, CView)

const CMessageMap* CYarnlogView::GetThisMessageMap() {
  // Built once, at the first call. The category pop-up's own id is bound as a range of one because
  // OnSelectCategory can then answer FALSE and let the command travel on.
  static const CMessageMap map{
      CView::GetThisMessageMap(),
      {
          msgmap::Create(&CYarnlogView::OnCreate),
          msgmap::Size(&CYarnlogView::OnSize),
          msgmap::Decoded<CYarnlogView>(WM_SETFOCUS, [](CYarnlogView& view, MessageCall&) { view.OnSetFocus(); }),
          msgmap::EraseBkgnd(&CYarnlogView::OnEraseBkgnd),
          msgmap::Command(kHideEventCommand, &CYarnlogView::OnHideEvents),
          msgmap::Command(kShowEventCommand, &CYarnlogView::OnShowEvents),
          msgmap::CommandExRange(kSelectByCategoryCommand, kSelectByCategoryCommand, &CYarnlogView::OnSelectCategory),
          msgmap::CommandExRange(kFirstCategoryCommand, kLastCategoryCommand, &CYarnlogView::OnSelectCategory),
          msgmap::Command(ID_SELECT_ALL, &CYarnlogView::OnSelectAll),
          msgmap::Command(ID_DELETE_EVENT, &CYarnlogView::OnDeleteEvent),
          msgmap::Update(ID_DELETE_EVENT, &CYarnlogView::OnUpdateDeleteEvent),
          msgmap::Command(ID_LINKED_FILES, &CYarnlogView::OnLinkedFiles),
          msgmap::Update(ID_LINKED_FILES, &CYarnlogView::OnUpdateLinkedFiles),
          msgmap::Command(ID_SEARCH_EVENTS, &CYarnlogView::OnSearch),
          msgmap::Command(kAutoAdjustRowCommand, &CYarnlogView::OnAutoAdjustRowHeight),
      }};
  return &map;
}

CYarnlogView::CYarnlogView() = default;

CYarnlogView::~CYarnlogView() {
  // The source was made from the grid's pointer, so it goes while the grid still exists.
  m_pDataSource.reset();
  m_pGrid.reset();
}

// Null without a document or with one of another class, which is why the callers test the result.
CYarnlogDoc* CYarnlogView::GetYarnlogDoc() const { return dynamic_cast<CYarnlogDoc*>(GetDocument()); }

int CYarnlogView::OnCreate(LPCREATESTRUCT cs) {
  // -1 makes the window's creation fail, so no grid is made for a view that will not exist.
  if (CView::OnCreate(cs) == -1) return -1;
  if (!m_pGrid) m_pGrid = std::make_unique<MyCug>();
  CYarnlogDoc* doc = GetYarnlogDoc();
  m_pGrid->SetDocument(doc);
  m_pGrid->CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this, kGridId);
  // The source needs both the grid and the document, so it comes after them; the index it is
  // registered under then makes it the default source and the one the grid shows.
  m_pDataSource = std::make_unique<MyCugDataSource>(m_pGrid.get(), doc);
  const int index = m_pGrid->AddDataSource(m_pDataSource.get());
  m_pGrid->SetDefDataSource(index);
  m_pGrid->SetGridUsingDataSource(index);
  return 0;
}

void CYarnlogView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !m_pGrid) return;
  CWaitCursor wait;
  m_pGrid->ClearAllRows();
  // One row for each event the grid counts, then a further one asked for by AppendRow: 12 events
  // take rows 0 to 11, and the blank entry row would be row 12.
  m_pGrid->SetNumberRows(m_pGrid->CountGridEvents());
  m_pGrid->AppendRow();
  if (doc->m_events.Length() > 0) {
    ColumnsCollection& columns = doc->m_columns;
    const auto sortId = static_cast<KcxTypes::EVENT_PROPERTY>(columns.GetSortColumnID());
    // The document keeps the sort column as a property id; its position among the visible columns
    // is looked up afresh because columns can be hidden or moved.
    m_pGrid->SortByColumn(columns.PositionOfVisibleColumn(sortId), sortId, true);
    m_pGrid->ClearSelections();
    m_pGrid->GotoRow(0);
    EventIndexHint current;
    current.m_nIndex = static_cast<int32_t>(m_pGrid->GetCurrentRow());
    // The views are called before UpdateAllViews returns, so the hint may live on the stack; this
    // view, as the sender, is left out.
    doc->UpdateAllViews(this, kSetUpHint, &current);
  }
  if (const auto name = doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)) {
    m_pGrid->GotoCol(name->GetColNum());
    m_pGrid->SelectRange(name->GetColNum(), 0, name->GetColNum(), 0);
  }
  m_pGrid->RedrawAll();
  RefreshRowsForVuvazova();
  PostStatusRefresh();
}

void CYarnlogView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  CYarnlogDoc* doc = GetYarnlogDoc();
  MyCug* grid = m_pGrid.get();
  // Hints can arrive before the grid has its window; the base class then deals with them.
  if (!grid || !grid->m_hWnd || !doc) {
    CView::OnUpdate(sender, hint, hintObject);
    return;
  }
  bool postStatus = true;
  switch (hint) {
    case HINT_NEW_DOCUMENT:
      // A new document gets the whole row set-up first, then falls into the column and category
      // work it shares with an opened one.
      OnInitialUpdate();
      [[fallthrough]];
    case HINT_OPENED:
      grid->ClearSelections();
      grid->SetNumberCols(static_cast<int>(doc->m_columns.VisibleColumns().size()), TRUE);
      grid->RefreshCategoryList();
      grid->AdjustComponentSizes();
      break;
    case HINT_SAVED: grid->RedrawAll(); break;
    case HINT_IMPORTED: {
      grid->ClearSelections();
      {
        CWaitCursor wait;
        if (doc->m_events.Length() > 0) {
          const auto sortId = static_cast<KcxTypes::EVENT_PROPERTY>(doc->m_columns.GetSortColumnID());
          grid->SortByColumn(doc->m_columns.PositionOfVisibleColumn(sortId), sortId, false);
        }
        grid->RedrawAll();
      }
      grid->RefreshCategoryList();
      break;
    }
    case HINT_EVENT_INSERTED: {
      const auto* record = dynamic_cast<const EventInsertedHint*>(hintObject);
      if (record) {
        grid->EnableUpdate(FALSE);
        grid->AppendRowForEvent(record->m_nIndex, false);
        grid->EnableUpdate(TRUE);
        // The record decides whether the status texts are refreshed for this insertion; a hint
        // without a record leaves the refresh on.
        postStatus = record->m_bRefreshCharts;
      }
      break;
    }
    case HINT_EVENT_REMOVED: {
      // A single removal takes the same road as a list of them; without a record the list stays
      // empty and no row is deleted.
      ARRAY<int32_t> rows;
      if (const auto* record = dynamic_cast<const EventIndexHint*>(hintObject)) rows.Insert(record->m_nIndex);
      RemoveRows(rows);
      grid->ClearSelections();
      grid->RefreshCategoryList();
      break;
    }
    case HINT_EVENTS_REMOVED: {
      if (const auto* record = dynamic_cast<const EventIndexListHint*>(hintObject)) RemoveRows(record->m_indexes);
      grid->ClearSelections();
      grid->RefreshCategoryList();
      break;
    }
    case HINT_CHECKED_CHANGED:
    case HINT_EVENT_REPLACED:
    case kSetUpHint:
    case 1:
    case 3: break;
    default: CView::OnUpdate(sender, hint, hintObject); break;
  }
  // HINT_CHECKED_CHANGED and hint 3 do nothing in the switch but do pass this test, so their
  // effect on the rows comes from the refresh below. An inserted or replaced event, the set-up
  // hint and hint 1 skip it.
  const bool rowsShown = hint != 1 && hint != kSetUpHint && hint != HINT_EVENT_INSERTED && hint != HINT_EVENT_REPLACED;
  if (rowsShown && doc->m_events.Length() > 0 && IsWindowVisible()) RefreshRowsForVuvazova();
  if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) frame->EnableTabs();
  if (postStatus) PostStatusRefresh();
}

void CYarnlogView::RemoveRows(const ARRAY<int32_t>& rows) {
  std::vector<long> list;
  for (int32_t i = 0; i < rows.Length(); ++i) list.push_back(rows[i]);
  if (m_pGrid) m_pGrid->DeleteGridRows(list);
  PostStatusRefresh();
}

void CYarnlogView::PostStatusRefresh() {
  // Posted rather than sent: the frame handles it from its message queue, after the update in
  // progress has returned.
  if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_REFRESH_STATUS_TEXTS, 0, 0);
}

void CYarnlogView::RefreshRowsForVuvazova() {
  CYarnlogDoc* doc = GetYarnlogDoc();
  if (!doc || !doc->GetActiveChart() || !m_pGrid) return;
  const auto visible = doc->m_columns.GetColumnByID(KcxTypes::EP_IS_VISIBLE);
  // With the column hidden the position is -1 and the states are left alone, yet the grid is still
  // redrawn at the end.
  const int col = visible ? visible->GetColNum() : -1;
  // The visible column's cells read each event's state live at every paint; only the state itself is
  // brought to what the chart shows.
  if (col >= 0 && col < m_pGrid->GetNumberCols()) {
    for (long row = 0, rows = m_pGrid->GetNumberRows(); row < rows; ++row) {
      cEVENT* event = m_pGrid->GetEventAtRow(row);
      if (!event) continue;
      // An event can belong to several graphic sets and each has its own state: 1 stays 1, any
      // other value becomes 0.
      for (int set = 0; set < event->GetGraphicEventSetCount(); ++set)
        event->SetUseable(set, event->GetUseable(set) == kCharted ? kCharted : 0);
    }
  }
  m_pGrid->RedrawAll();
}

void CYarnlogView::SetSelectedRows(const ARRAY<int32_t>& rows) {
  // The copy is kept even without a grid, so GetSelectedRows answers with it either way.
  m_selectedRows = rows;
  if (!m_pGrid) return;
  std::vector<long> list;
  for (int32_t i = 0; i < rows.Length(); ++i) list.push_back(rows[i]);
  m_pGrid->RedrawRows(list);
}

void CYarnlogView::LayOutAgain() {
  // The reset has to come first: with an unchanged client rectangle LayOutColumns would otherwise
  // return at once. The size message is sent, not posted, so the columns are laid out when this
  // method returns.
  ResetSavedGridPosition();
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

void CYarnlogView::RedrawGrid() {
  if (m_pGrid) m_pGrid->RedrawAllRows();
}

void CYarnlogView::RedrawRow(long row) {
  if (m_pGrid) m_pGrid->RedrawRow(row);
}

bool CYarnlogView::EndGridEdit() {
  if (!m_pGrid) return true;
  // Taking the focus is what asks the editor to finish, and it may refuse, so the state is read
  // again afterwards. In a hidden view the focus is not moved and the answer is simply whether an
  // edit is open.
  if (m_hWnd && IsWindowVisible() && m_pGrid->IsEditing()) m_pGrid->SetFocus();
  return !m_pGrid->IsEditing();
}

bool CYarnlogView::IsEditingCell() const { return m_pGrid && m_pGrid->IsEditing(); }

CWnd* CYarnlogView::GetCellEditor() const {
  if (!IsEditingCell()) return nullptr;
  // The editor stands over the cell being edited; the kit keeps it, the grid's windows are its own.
  for (CWnd* editor : std::initializer_list<CWnd*>{&m_pGrid->MultiLineEditor(), &m_pGrid->SingleLineEditor(),
                                                   &m_pGrid->DateEditor(), &m_pGrid->DropListEditor(),
                                                   &m_pGrid->ListEditor()}) {
    // An editor's window may exist while hidden, so visibility picks the open one. IsWindowVisible
    // also looks at the parents: on a hidden page no editor is found and the result is null.
    if (editor->m_hWnd && editor->IsWindowVisible()) return editor;
  }
  return nullptr;
}

int32_t CYarnlogView::EventIndexToRow(int32_t eventIndex) const {
  return m_pGrid ? m_pGrid->EventIndexToRow(eventIndex) : -1;
}

void CYarnlogView::SetGridColumnCount(int count) {
  if (!m_pGrid || !m_pGrid->m_hWnd) return;
  m_pGrid->SetNumberCols(count, TRUE);
  CRect client;
  m_pGrid->GetClientRect(&client);
  // This size message goes to the grid's own window with its present client size, unlike the one
  // in LayOutAgain, which goes to the view.
  m_pGrid->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

bool CYarnlogView::CompareColumnWidths(const std::shared_ptr<ColumnMap>& a, const std::shared_ptr<ColumnMap>& b) {
  // Strictly less, as a sort's comparison must be: equal shares are equivalent, and the stable
  // sort in LayOutColumns keeps them in their visible order.
  return a->WidthPercentage() < b->WidthPercentage();
}

// --- window messages ---

void CYarnlogView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CView::OnActivateView(activate, activated, deactivated);
  if (!activate) return;
  // The top-level window is the active one when the keyboard focus lies inside it.
  CWnd* focus = CWnd::GetFocus();
  // When the focus is in another top-level window, or nowhere in this thread, activating the view
  // does not pull it over.
  if (!focus || focus->GetTopLevelParent() != GetTopLevelParent()) return;
  // A child that already has the focus, such as an open cell editor, keeps it; otherwise the view
  // takes it and OnSetFocus hands it on to the grid.
  if (focus != this && !IsChild(focus)) SetFocus();
}

BOOL CYarnlogView::OnEraseBkgnd(CDC* dc) {
  CRect box;
  dc->GetClipBox(&box);
  // The view paints no background of its own. The clip box needs no conversion for the grid, since
  // OnSize places the grid over the whole client area and both share the same origin.
  if (!box.IsRectEmpty() && m_pGrid && m_pGrid->m_hWnd) m_pGrid->InvalidateRect(&box);
  // TRUE tells Windows the background is done, which avoids a flash of the default brush under the
  // grid.
  return TRUE;
}

void CYarnlogView::OnSetFocus() {
  // The view has nothing to type into, so the keyboard goes straight to the grid.
  if (m_pGrid && m_pGrid->m_hWnd) m_pGrid->SetFocus();
}
