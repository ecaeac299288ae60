// The event grid's redraw control: rows, all rows, suspending around undo and redo, and row changes.
#include "app/grid/my_cug.h"

#include "app/grid/columns_collection.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/cursor.h"

// Repaints the grid's rows and holds repainting back around larger changes. SuspendRedraw sets a
// flag that makes RedrawRow return at once; ResumeRedraw clears it and repaints the rows of the
// events in m_changedEvents, or all rows if that list is empty. Between OnPaintStarts and
// OnPaintEnds for the cell area, ChartTimeLine reuses the range it last got from a chart.
void MyCug::RedrawRow(long row) {
  if (m_bRedrawSuspended) return;
  if (row == -1) {
    CUGCtrl::RedrawRow(-1);
    return;
  }
  for (int col = 0; col < GetNumberCols(); ++col) RedrawCell(col, row);
}

void MyCug::RedrawRows(const std::vector<long>& rows) {
  for (long row : rows) RedrawRow(row);
}

void MyCug::RedrawAllRows() {
  EnableUpdate(FALSE);
  // The last grid row is left out, so 10 rows are redrawn from 8 down to 0.
  for (long row = CUGCtrl::GetNumberRows() - 2; row >= 0; --row) RedrawRow(row);
  EnableUpdate(TRUE);
  RedrawAll();
}

void MyCug::SuspendRedraw() {
  m_bRedrawSuspended = true;
  EnableUpdate(FALSE);
  EnablePainting(FALSE);
}

void MyCug::ResumeRedraw() {
  // The flag must be cleared first, or the RedrawRow calls below would do nothing.
  m_bRedrawSuspended = false;
  EnableUpdate(TRUE);
  EnablePainting(TRUE);
  PostMessage(CategoryListMessage(), 0, 0);
  if (m_changedEvents.Length() == 0) {
    RedrawAllRows();
  } else {
    for (int32_t i = 0; i < m_changedEvents.Length(); ++i) RedrawRow(EventIndexToRow(m_changedEvents[i]));
  }
  RedrawAll();
  m_changedEvents.Clear();
}

void MyCug::DeleteGridRows(const std::vector<long>& rows) {
  if (rows.empty()) return;
  CWaitCursor wait;
  EnableUpdate(FALSE);
  EnablePainting(FALSE);
  // Rows are deleted in the order given, so callers pass them from the highest down: 5 then 2,
  // since deleting 2 first would turn row 5 into row 4.
  for (long row : rows) DeleteRow(row);
  EnableUpdate(TRUE);
  EnablePainting(TRUE);
  ClearSelections();
  RedrawAll();
  Invalidate(FALSE);
  SetFocus();
}

void MyCug::AppendRowForEvent(long value, bool repaint) {
  // The value is an event index when repaint is false and the row to redraw when it is true. Only
  // the first case extends the row mapping here.
  if (!repaint) EventInserted(static_cast<int>(value));
  AppendRow();
  if (repaint) CUGCtrl::RedrawRow(value);
}

void MyCug::OnPaintStarts(UGPart part) {
  if (part == UGPart::kGrid) m_bPaintingCells = true;
}

void MyCug::OnPaintEnds(UGPart part) {
  if (part != UGPart::kGrid) return;
  m_bPaintingCells = false;
  m_paintTimeLine.reset();
}

void MyCug::ChartTimeLine(const CReportEngine& chart, CFuzzyDateTime& start, CFuzzyDateTime& end) {
  // The kept range serves only the same chart within the same paint; asking for another chart
  // replaces it.
  if (m_bPaintingCells && m_paintTimeLine && m_paintTimeLine->chart == &chart) {
    start = m_paintTimeLine->start;
    end = m_paintTimeLine->end;
    return;
  }
  chart.GetVuvazova(start, end);
  if (m_bPaintingCells) m_paintTimeLine = PaintTimeLine{&chart, start, end};
}
