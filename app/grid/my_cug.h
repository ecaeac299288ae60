// MyCug: the event entry grid: its rows mapped to the document's events, set-up, selection hand-over,
// redraw control, private messages and the kit notices it answers itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/controls/icon_menu.h"
#include "app/grid/cell_editor.h"
#include "app/grid/check_box_type.h"
#include "app/grid/date_cell_edit.h"
#include "app/grid/drop_list_edit.h"
#include "app/grid/edit_cell_type.h"
#include "app/grid/event_row_source.h"
#include "app/grid/header_sort_types.h"
#include "app/grid/list_cell.h"
#include "app/grid/masked_edit.h"
#include "app/grid/picture_cell_types.h"
#include "core/events/attachment.h"
#include "core/events/event_array.h"
#include "core/foundations/array.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/rich_edit_ctrl.h"

class CReportEngine;
class CYarnlogDoc;
class cEVENT;

// The category drop list: the descriptions, one a line, then the command items under them.
struct GridCategoryList {
  CString items;
  std::vector<std::pair<CString, UINT>> commands;
};

// Grid rows show the events that are not recurring instances, in list order, then one blank row for a
// new event. The row of each event and the event of each row are kept in two index lists, so that every
// lookup is constant; the grid's own row calls keep them current and any other change of the list's
// length makes them be built again (once, in linear time) at the next lookup. A change of which events
// are instances, or of their order, is told through EventsReordered.
class MyCug : public CUGCtrl, public cKCXobject, public EventRowSource, public UGEditorHost {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  MyCug();
  ~MyCug() override;

  CString whoAmI() const override { return L"Ultimate Grid"; }
  void SetDocument(CYarnlogDoc* doc);
  CYarnlogDoc* GetDocument() const { return m_pDoc; }

  // Rows and events. -1 (or null) for anything outside the shown events, the blank row included.
  int EventIndexToRow(int eventIndex) const {
    KnowRows();
    return static_cast<size_t>(eventIndex) < m_eventRows.size() ? m_eventRows[static_cast<size_t>(eventIndex)] : -1;
  }
  int RowToEventIndex(long row) const {
    if (row < 0 || row >= CUGCtrl::GetNumberRows() - 1) return -1;
    KnowRows();
    return static_cast<size_t>(row) < m_rowEvents.size() ? m_rowEvents[static_cast<size_t>(row)] : -1;
  }
  cEVENT* GetEventAtRow(long row) const override;
  long GetNumberRows() const override { return CUGCtrl::GetNumberRows(); }
  int CountGridEvents() const;
  void ClearAllRows();
  // The event at the index was inserted into the document's list; one appended at the end is taken at
  // once, any other makes the lists be built again.
  void EventInserted(int eventIndex);
  // The order of the events, or which of them are instances, changed.
  void EventsReordered() { m_bRowsKnown = false; }

  // The property id of the visible column at the position; 15 outside the visible columns.
  int32_t GetColumnIdAt(int position) const;

  // Selection: rows with any selected cell, read from the kit's selection blocks.
  bool IsRowSelected(long row) const;
  // Appends the selected event rows, ascending, to the list and narrows first (from the row count) and
  // last (from -1) to them; each may be null. Answers the row count less the blank row.
  long GetSelectedRows(long* first, long* last, std::vector<long>* rows) const;
  long CountSelectedRows() const;
  void SyncSelectionToDocument();
  void SelectEventRows();
  // Whole rows, only from column 0 (false otherwise, and for a negative row): the row alone, or with
  // extend the rows of the current block, whose start moves up a row on an upward move short of its end.
  bool SelectRowsTo(int col, long row, bool extend, bool upward);
  void MarkRow(long row);
  long GetMarkedRow() const { return m_nMarkedRow; }

  // Redraw control.
  virtual void RedrawRow(long row);
  void RedrawRows(const std::vector<long>& rows);
  void RedrawAllRows();
  void SuspendRedraw();
  void ResumeRedraw();
  bool IsRedrawSuspended() const { return m_bRedrawSuspended; }
  // Events changed while redraw was suspended; their rows are redrawn when it resumes.
  ARRAY<long>& ChangedEvents() { return m_changedEvents; }
  void DeleteGridRows(const std::vector<long>& rows);
  // value is the inserted event's index; with repaint the grid's row of that number is repainted.
  void AppendRowForEvent(long value, bool repaint);
  void RefreshCategoryList();
  const GridCategoryList& GetCategoryList() const { return m_categoryList; }

  // What the multi-line editor asks of its grid: the row's content height without the editor's
  // column, the row height an editor of the height fits, the bottom of the cell area.
  int ContentRowHeight(int col, long row) override;
  int FittingRowHeight(int editorHeight) override { return ClampRowHeight(editorHeight); }
  int DataAreaBottom() override;

  // Row heights. A row is as tall as its Name, Sources and Notes need, or as its stored height (the
  // document's, by grid row), always between the default row height and three quarters of the cell
  // area. An excluded property (15 for none) is left out of the measuring.
  int GetManualRowHeight(long row) const;
  void SetManualRowHeight(long row, int height);
  int ClampRowHeight(int height) const;
  int RowHeightFor(long row, int32_t excluded);
  int AutoRowHeight(long row, int32_t excluded);
  int MeasureRowHeight(long row, const std::vector<int32_t>& properties);
  int RowHeightExcludingColumn(long row, int col);
  // The cell area's height: the client height less the top heading and the scroll bar.
  int GridAreaHeight() const;
  void ApplyRowHeight(long row);
  // Every row, the blank one too; a call from inside a pass does nothing.
  void RecomputeRowHeights();
  // Drops the stored height of the row, of every row for -1, as one undoable step.
  void AutoAdjustRowHeight(long row);
  // The row of the last cell context menu; -1 before the first.
  long GetContextMenuRow() const { return m_nContextMenuRow; }

  // Undo records (my_cug_journal.cpp). One record of the grid's state into the open transaction, with
  // the code of what changed (0 column widths, 1 column order and set, 2 sort, 3 events or a column
  // title, 4 row heights); false, and nothing written, without a journal.
  bool JournalGridState(JOURNAL_OPERATIONS op, int32_t code);
  // Restores the record's columns and row heights, appends (insert) or deletes (remove) the rows of its
  // events and repeats the layout work of its code. False for an operation no record is written with,
  // whose record is left unread.
  bool jread(JOURNAL_OPERATIONS& op) override;
  // The cell whose value is being applied; -1, -1 while none is.
  void SetCommitCell(int col, long row);
  int GetCommitCol() const { return m_nCommitCol; }
  long GetCommitRow() const { return m_nCommitRow; }

  // Sorts the document's events by the visible column at the position (its id given): the sort mode
  // flipped first unless kept, the column made the sort column. Selected cells, the current cell, the
  // marked row and stored heights stay with their events; the event objects do not move.
  void SortByColumn(int col, int32_t columnId, bool keepMode);

  // The chart's time line as the IsVisible cells compare events with it: worked out once for each paint
  // of the cells, which changes no event and no chart, and afresh at any other time.
  void ChartTimeLine(const CReportEngine& chart, CFuzzyDateTime& start, CFuzzyDateTime& end);

  // A click on item of a list cell; the link opening comes with the grid's menus.
  void OpenCellLink(int col, long row, int item, bool onText, int button) {}

  // What the data source reads of the grid.
  int GetHeadingType() const { return m_nHeadingType; }
  int GetDropListType() const { return m_nDropListType; }
  int GetCheckBoxType() const { return m_nCheckBoxType; }
  int GetListType() const { return m_nListType; }
  int GetEditType() const { return m_nEditType; }
  int GetPictureType() const { return m_nPictureType; }
  CFont* GetNormalFont() const { return GetFont(m_nNormalFont); }
  CFont* GetBoldFont() const { return GetFont(m_nBoldFont); }
  CFont* GetLinkFont() const { return GetFont(m_nUnderlinedFont); }
  // The data source describes each list cell here before it hands the cell over.
  CUGListCell& ListCell() { return m_listType; }
  CUGDateEdit& DateEditor() { return m_dateEditor; }
  CUGDLEdit& DropListEditor() { return m_dropListEditor; }
  CUGTLMaskedEdit& MultiLineEditor() { return m_multiLineEditor; }
  CUGTLMaskedEdit& SingleLineEditor() { return m_singleLineEditor; }
  CRichEditCtrl& ListEditor() { return m_listEditor; }
  int GetHomeCol() const { return m_nHomeCol; }
  // The last key the key notice saw; -1 after a click.
  void SetLastKey(int key) { m_nLastKey = key; }

  // The process's numbers of the two private messages.
  static UINT CategoryListMessage();
  static UINT RowSelectionMessage();
  // The row-selection message's bits.
  static constexpr WPARAM kShiftBit = 1, kUpBit = 2, kDownBit = 4;

  // Kit notices.
  void OnSetup() override;
  int OnCanMove(int oldcol, long oldrow, int newcol, long newrow) override { return 1; }
  void OnHitBottom(long numrows, long rowspast, long rowsfound) override {}
  void OnHitTop(long numrows, long rowspast) override {}
  int OnCanSizeCol(int col) override;
  int OnCanSizeRow(long row) override { return 1; }
  void OnRowSizing(long row, int* height) override {}
  void OnRowSized(long row, int* height) override {}
  void OnColChange(int oldcol, int newcol) override;
  void OnRowChange(long oldrow, long newrow) override;
  void OnGetCell(int col, long row, CUGCell* cell) override;
  int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey) override { return 1; }
  COLORREF OnGetDefBackColor(int section) override;
  void OnPaintStarts(UGPart part) override;
  void OnPaintEnds(UGPart part) override;
  void OnDrawFocusRect(CDC* dc, RECT* rect) override;
  int OnColSwapStart(int col) override { return 1; }

 protected:
  LRESULT OnCategoryListMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnRowSelectionMessage(WPARAM wParam, LPARAM lParam);
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

 private:
  void CreateEditors();
  // The row drag (my_cug_row_sizing.cpp): the cell area's messages seen first; true keeps one from the kit.
  void InstallRowSizing();
  bool GridAreaMessage(UINT message, UINT flags, CPoint point);
  bool InFirstVisibleColumn(int x) const;
  // The shown row whose bottom border lies within reach of y; -1 for none.
  long RowBorderAt(int y) const;
  // The cell types of the row's visible cells told of the height being set, or set.
  void TellRowCells(long row, int& height, bool sized);
  void MakeFonts();
  void RegisterCellTypes();
  // The two index lists, built again when they no longer match the document's list.
  void KnowRows() const {
    const size_t length = m_pEvents ? static_cast<size_t>(m_pEvents->Length()) : 0;
    if (!m_bRowsKnown || m_eventRows.size() != length) BuildRows();
  }
  void BuildRows() const;
  // Selects whole rows top to bottom, the cell (0, top) to (0, bottom) the block a Shift move stretches.
  void SelectWholeRows(long top, long bottom);

  CYarnlogDoc* m_pDoc = nullptr;
  const EVENT_ARRAY* m_pEvents = nullptr;  // the document's
  CUGHeaderWithSortType m_headingType;
  CUGTLCheckBoxType m_checkBoxType;
  CUGbitmapType m_pictureType;
  CUGListCell m_listType;
  CUGTLEditType m_editType;
  CUGDateEdit m_dateEditor;
  CUGDLEdit m_dropListEditor;  // its drop-list type is the category cells' type
  CUGTLMaskedEdit m_multiLineEditor;
  CUGTLMaskedEdit m_singleLineEditor;
  int m_nLastKey = -1;
  CString m_strEditStartText;
  int m_nCommitCol = -1;
  long m_nCommitRow = -1;
  int m_nHomeCol = 0;
  bool m_bColumnResizePending = false;
  bool m_bRowHeightsBusy = false;
  long m_nMarkedRow = -1;
  int m_nButtonDownCol = -1;
  long m_nButtonDownRow = -1;
  int m_nLastClickedCol = -1;
  long m_nLastClickedRow = -1;
  int m_nHeadingType = -1, m_nDropListType = -1, m_nCheckBoxType = -1, m_nListType = -1, m_nEditType = -1,
      m_nPictureType = -1;
  int m_nNormalFont = -1, m_nBoldFont = -1, m_nUnderlinedFont = -1;
  bool m_bHoverTimerRunning = false;
  CIconMenu m_attachmentMenu;
  CPoint m_lastCursor{-1, -1};
  ARRAY<CAttachment> m_hoveredAttachments;
  ARRAY<long> m_changedEvents;
  bool m_bRedrawSuspended = false;
  bool m_bRowResizing = false, m_bRowResizeArmed = false;
  int m_nResizeRow = -1, m_nResizeStartY = -1, m_nResizeStartHeight = -1;
  long m_nContextMenuRow = -1;

  // The list cell's editor window, and the category editor's list.
  CRichEditCtrl m_listEditor;
  GridCategoryList m_categoryList;

  // The time line of the paint in progress, once asked.
  struct PaintTimeLine {
    const CReportEngine* chart;
    CFuzzyDateTime start, end;
  };
  bool m_bPaintingCells = false;
  std::optional<PaintTimeLine> m_paintTimeLine;

  // Row heights: a text that may wrap measured once for its column's width, kept while its text is
  // the same; a measuring context of the screen's resolution.
  struct MeasuredText {
    int width;
    std::wstring text;
    int height;
  };
  int TextHeight(const cEVENT& event, int32_t property, const std::wstring_view& text, int width);
  std::map<std::pair<const cEVENT*, int32_t>, MeasuredText> m_measuredTexts;
  std::unique_ptr<CDC> m_pMeasureDC;
  int m_nOneLineHeight = -1;  // of the normal font, found with the context
  int m_nWidestAdvance = 0;

  mutable std::vector<int32_t> m_rowEvents;  // the event index of each shown row
  mutable std::vector<int32_t> m_eventRows;  // the row of each event; -1 for an instance
  mutable bool m_bRowsKnown = false;
};
