// CYarnlogView: the event entry page's view. It has no event grid yet: no rows, no cells, so it is
// never editing one; it keeps the main window's tabs in step whenever the document updates it.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "platform/mfc/view.h"

class CYarnlogView : public CView {
  VZ_DECLARE_DYNCREATE(CYarnlogView)

 public:
  CYarnlogView() = default;

  void OnDraw(CDC* dc) override;
  // Every update of the document re-enables the main window's tabs for what it now holds.
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  // Whether a cell editor is open; the main window asks before it leaves the page, and gives this view
  // the focus so that the editor can end.
  virtual bool IsEditingCell() const { return false; }
  // The open cell editor's window, null while none is open; Undo sends it Escape to cancel the edit.
  virtual CWnd* GetCellEditor() const { return nullptr; }
  // The grid row of an event; -1 while the view shows no rows.
  virtual int32_t EventIndexToRow(int32_t eventIndex) const { return -1; }
  // The event grid's number of columns, the grid then laid out again for its size; without a grid
  // there is nothing to set.
  virtual void SetGridColumnCount(int count) {}
  // The rows the page selects when it is shown.
  void SetSelectedRows(const ARRAY<int32_t>& rows) { m_selectedRows = rows; }
  const ARRAY<int32_t>& GetSelectedRows() const { return m_selectedRows; }

 private:
  ARRAY<int32_t> m_selectedRows;
};
