// CYarnlogView: the event entry page's view, covered by the event grid over the document's events.
#pragma once

#include <cstdint>
#include <memory>

#include "core/foundations/array.h"
#include "platform/mfc/view.h"

class ColumnMap;
class CYarnlogDoc;
class MyCug;
class MyCugDataSource;
class CCmdUI;

// Owns the grid and its data source (the source goes first). Lays the columns out from the document's
// width shares on every size change, turns the document's update hints into row changes and redraws,
// and handles the event commands while the page is active.
class CYarnlogView : public CView {
  VZ_DECLARE_DYNCREATE(CYarnlogView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CYarnlogView();
  ~CYarnlogView() override;

  CYarnlogDoc* GetYarnlogDoc() const;
  MyCug* GetGrid() const { return m_pGrid.get(); }

  void OnDraw(CDC* dc) override {}
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

  // The main window's and the document's calls.
  // Whether a cell editor is open; the main window asks before it leaves the page, and gives this view
  // the focus so that the editor can end.
  virtual bool IsEditingCell() const;
  // The open cell editor's window, null while none is open; Undo sends it Escape to cancel the edit.
  virtual CWnd* GetCellEditor() const;
  // The grid row of an event; -1 for an instance, an index outside the events, or without a grid.
  virtual int32_t EventIndexToRow(int32_t eventIndex) const;
  // The grid's number of columns (redrawn), then the columns laid out again for the view's size.
  virtual void SetGridColumnCount(int count);
  // Copies the rows and redraws each of them.
  void SetSelectedRows(const ARRAY<int32_t>& rows);
  const ARRAY<int32_t>& GetSelectedRows() const { return m_selectedRows; }
  void RedrawGrid();
  void RedrawRow(long row);
  // The next size change computes the width budget from the grid's width again.
  void ResetSavedGridPosition() { m_savedGridRect = kNoLayout; }
  // ResetSavedGridPosition, then the view sized again at its client size: the columns laid out afresh.
  void LayOutAgain();
  // The IsVisible cells against the active chart's time line; nothing without an active chart.
  void RefreshRowsForVuvazova();
  // Ends a cell edit by taking the focus from its editor; false while the grid is still editing.
  bool EndGridEdit();

  // The sort order of the column layout: the smaller width share first.
  static bool CompareColumnWidths(const std::shared_ptr<ColumnMap>& a, const std::shared_ptr<ColumnMap>& b);
  // The rows' grid deleted (none for an empty list), then the main window's status refreshed.
  void RemoveRows(const ARRAY<int32_t>& rows);

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);
  void OnSetFocus();
  BOOL OnEraseBkgnd(CDC* dc);

  // Commands (yarnlog_view_commands.cpp).
  void OnDeleteEvent();
  void OnUpdateDeleteEvent(CCmdUI* cmdUI);
  void OnSearch();
  void OnSelectAll();
  BOOL OnSelectCategory(UINT id);
  void OnShowEvents();
  void OnHideEvents();
  void OnLinkedFiles();
  void OnUpdateLinkedFiles(CCmdUI* cmdUI);
  void OnAutoAdjustRowHeight();

 private:
  struct GridRect {
    int32_t left, top, right, bottom;
    bool operator==(const GridRect&) const = default;
  };
  static constexpr GridRect kNoLayout{-1, -1, -1, -1};
  static constexpr UINT kShowEventCommand = 12817, kHideEventCommand = 12820, kSelectByCategoryCommand = 12926,
                        kFirstCategoryCommand = 13207, kLastCategoryCommand = 13257,
                        kAutoAdjustRowCommand = 12916;

  // The column layout for the client size (yarnlog_view_layout.cpp).
  void LayOutColumns(const CRect& client);
  // The width of "QW..." in the heading's font: the least width of a column.
  int MinimumColumnWidth();
  // The grid's cell area has the keyboard focus.
  bool CellAreaHasFocus() const;
  // The grid's rows of the document's selected events selected, the first of them current when asked.
  void ShowSelectedEvents(int32_t goTo);
  void PostStatusRefresh();

  GridRect m_savedGridRect = kNoLayout;
  std::unique_ptr<MyCug> m_pGrid;
  std::unique_ptr<MyCugDataSource> m_pDataSource;
  ARRAY<int32_t> m_selectedRows;
};
