// The document's journaled edits of events and the bracket around a chart change.
#include <vector>

#include "app/grid/my_cug.h"
#include "app/grid/yarnlog_view.h"
#include "app/shell/document_hints.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/flag_chart.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event.h"

namespace {

// An event handed in with its journaling suppressed tells the edits here to write no record, which
// leaves that to the caller.
bool CallerJournaled(const cEVENT& event) { return event.IsJournalingSuppressed(); }

// Negative for the further members of a repeating series, which have no row of their own in the
// grid.
int32_t Series(const cEVENT& event) { return event.Extras().m_nSeries; }

// The grid's records of event changes, beside the list's.
constexpr int32_t kGridEventsRecord = 3;

CFuzzyDateTime StartOf(const cEVENT& event) {
  return F_fuzzyform(event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME);
}

CFuzzyDateTime EndOf(const cEVENT& event) { return F_fuzzyform(event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME); }

int CompareDescending(const int32_t* const* a, const int32_t* const* b) {
  return **a < **b ? 1 : (**a > **b ? -1 : 0);
}

}  // namespace

long CYarnlogDoc::InsertEvent(const cEVENT& event, bool refreshCharts, long position) {
  const long index = m_events.Insert(event, position);
  cEVENT& added = m_events[index];
  added.SetUseable(1);
  added.SetAutoArrange(true, 0);
  added.SetDirty(true);
  // Members of a repeating series go in silently: their series' first event speaks for them.
  if (Series(added) < 0) return index;
  if (!CallerJournaled(event)) {
    if (MyCug* grid = EntryGrid()) {
      // The grid is given the list's journal first, so that its record and the list's go into the
      // same one.
      grid->setJournal(m_events.getJournal());
      grid->JournalGridState(JOURNAL_INSERT, kGridEventsRecord);
    }
    m_events.jwrite(JOURNAL_INSERT);
  }
  EventInsertedHint hint;
  hint.m_nIndex = static_cast<int32_t>(index);
  hint.m_bRefreshCharts = refreshCharts;
  UpdateAllViews(nullptr, HINT_EVENT_INSERTED, &hint);
  SetModifiedFlag(TRUE);
  added.SetDirty(false);
  return index;
}

// With updateOnce the single events still send their own hints, but with chart refreshing off; the
// one hint at the end covers the whole source. It points at the caller's array, so views must not
// keep it past the call.
void CYarnlogDoc::InsertEvents(const EVENT_ARRAY& source, bool updateOnce) {
  for (int32_t i = 0; i < source.Length(); ++i) InsertEvent(source[i], !updateOnce, -1);
  if (!updateOnce) return;
  EventsInsertedHint hint;
  hint.m_pEvents = &source;
  UpdateAllViews(nullptr, HINT_EVENTS_INSERTED, &hint);
  SetModifiedFlag(TRUE);
}

// The before and after records have to enclose Replace, and the dirty marks are kept until the
// views have been told. An index outside the list changes nothing.
void CYarnlogDoc::ReplaceEvent(long index, const cEVENT& event, bool updateViews) {
  if (index < 0 || index >= m_events.Length()) return;
  cEVENT& old = m_events[index];
  // Taken out first, because old refers to the slot that Replace fills and would show the new
  // dates later.
  const CFuzzyDateTime oldStart = StartOf(old), oldEnd = EndOf(old);
  const CFuzzyDateTime newStart = StartOf(event), newEnd = EndOf(event);
  const bool datesChanged = newStart != oldStart || newEnd != oldEnd;
  bool rangeTouched = false;
  if (datesChanged) {
    const CFuzzyDateTime low = m_events.FindLowDate(), high = m_events.FindHighDate();
    // New dates at or beyond the list's edges can move the charts' range, so the charts are
    // journaled too. In a list running from 1900 to 1950, a new end of 1950 counts and a move from
    // 1920 to 1930 does not.
    rangeTouched = newStart <= low || newEnd <= low || newStart >= high || newEnd >= high;
  }
  const bool journal = !CallerJournaled(event);
  const bool chartsToo = datesChanged && rangeTouched;
  CChartStack& stack = *m_events.m_ChartStack;
  if (journal) {
    JournalGridEventChange(EntryGrid(), m_events, index, JOURNAL_BEFORE);
    if (chartsToo) {
      stack.setJournal(m_events.getJournal());
      stack.setAllChartsDirty(true);
      stack.jwrite(JOURNAL_BEFORE);
    }
  }
  m_events.Replace(index, event);
  if (datesChanged) old.SetAllAutoArrange(true);
  // A repeating series' instance has no row of its own to redraw.
  if (CYarnlogView* entry = EntryView(); entry && (old.Extras().m_nRecurrence == 0 || Series(old) > 0))
    entry->RedrawRow(entry->EventIndexToRow(static_cast<int32_t>(index)));
  old.ResetUseabilityFlags();
  if (journal) {
    JournalGridEventChange(EntryGrid(), m_events, index, JOURNAL_AFTER);
    if (chartsToo) stack.jwrite(JOURNAL_AFTER);
  }
  if (updateViews) {
    EventIndexHint hint;
    hint.m_nIndex = static_cast<int32_t>(index);
    UpdateAllViews(nullptr, HINT_EVENT_REPLACED, &hint);
  }
  if (journal) {
    m_events.ClearDirty();
    if (chartsToo) stack.setAllChartsDirty(false);
  }
  SetModifiedFlag(TRUE);
}

// Needs an index inside the list, as it is not checked here. The grid is optional, and the result
// is that of the list's own write.
bool CYarnlogDoc::JournalGridEventChange(MyCug* grid, EVENT_ARRAY& events, long index, JOURNAL_OPERATIONS op) {
  events[static_cast<int32_t>(index)].SetDirty(true);
  if (grid) {
    grid->setJournal(events.getJournal());
    grid->JournalGridState(op, kGridEventsRecord);
  }
  return events.jwrite(op);
}

MyCug* CYarnlogDoc::EntryGrid() const {
  const CYarnlogView* entry = EntryView();
  return entry ? entry->GetGrid() : nullptr;
}

void CYarnlogDoc::ReplaceEventObject(const cEVENT* object, const cEVENT& event, bool updateViews) {
  const long index = object ? m_events.Offset(object) : -1;
  if (index >= 0) ReplaceEvent(index, event, updateViews);
}

long CYarnlogDoc::RemoveEvent(long index, bool update) {
  // Without the grid no event has a row of its own to report; the row is only told with the update.
  int32_t row = -1;
  bool ownRow = true;
  long result = -1;
  if (index >= 0 && index < m_events.Length()) {
    cEVENT& event = m_events[index];
    ownRow = Series(event) >= 0;
    event.SetDirty(true);
    if (!CallerJournaled(event)) {
      if (MyCug* grid = EntryGrid()) {
        grid->setJournal(m_events.getJournal());
        grid->JournalGridState(JOURNAL_DELETE, kGridEventsRecord);
      }
      m_events.jwrite(JOURNAL_DELETE);
    }
    event.SetDirty(false);
    // Has to be asked before Remove, since afterwards the index no longer stands for this event.
    if (CYarnlogView* entry = update ? EntryView() : nullptr) row = entry->EventIndexToRow(static_cast<int32_t>(index));
    result = m_events.Remove(index);
  }
  if (!update) return result;
  EventIndexHint hint;
  hint.m_nIndex = row;
  UpdateAllViews(nullptr, HINT_EVENT_REMOVED, ownRow ? &hint : nullptr);
  SetModifiedFlag(TRUE);
  return result;
}

// The caller's array is changed: on return it holds grid rows if there is an entry view, without
// the series members. The indexes must be distinct, as a second 5 would remove the event that slid
// into place 5.
void CYarnlogDoc::RemoveEvents(ARRAY<int32_t>& indexes, bool update) {
  const auto ownCompare = indexes.SetCompareFunction(CompareDescending);
  indexes.Sort();
  // Removing from the highest index down leaves the rows of the lower ones as they were, so every row
  // is taken before anything is removed.
  const CYarnlogView* entry = EntryView();
  std::vector<int32_t> rows(static_cast<size_t>(indexes.Length()), -1);
  if (entry) {
    for (int32_t i = 0; i < indexes.Length(); ++i) rows[static_cast<size_t>(i)] = entry->EventIndexToRow(indexes[i]);
  }
  // k counts the original indexes while i stays put after a series member is dropped. With 7, 5, 2
  // and 5 in a series, 2 moves to i = 1 while k = 2 still finds its row.
  for (int32_t i = 0, k = 0; i < indexes.Length(); ++k) {
    const long index = indexes[i];
    const bool inSeries = index >= 0 && index < m_events.Length() && Series(m_events[index]) < 0;
    RemoveEvent(index, false);
    // A series member has no row of its own; without the grid the entry keeps the index as the row.
    if (inSeries) {
      indexes.Remove(i);
    } else {
      if (entry) indexes[i] = rows[static_cast<size_t>(k)];
      ++i;
    }
  }
  indexes.Sort();
  indexes.SetCompareFunction(ownCompare);
  if (ownCompare) indexes.Sort();
  if (!update) return;
  EventIndexListHint hint;
  hint.m_indexes = indexes;
  UpdateAllViews(nullptr, HINT_EVENTS_REMOVED, &hint);
  SetModifiedFlag(TRUE);
}

void CYarnlogDoc::RemoveEmptyEvents(bool update) {
  ARRAY<int32_t> empty(1);
  // Collects the indexes before anything is removed, so that the scan does not skip events that
  // move down.
  for (int32_t i = 0; i < m_events.Length(); ++i) {
    if (m_events[i].IsEmpty()) empty.Insert(i);
  }
  RemoveEvents(empty, update);
}

// Brackets a change: JOURNAL_BEFORE opens the transaction and returns its number, and
// JOURNAL_AFTER writes the closing record and returns 0. The result is -1 without a ready document
// or an active chart.
int CYarnlogDoc::JournalChartChange(JOURNAL_OPERATIONS op) {
  if (!m_bDocumentReady) return -1;
  CReportEngine* chart = GetActiveTabChart();
  if (!chart) return -1;
  int result = 0;
  if (op == JOURNAL_BEFORE) {
    const uint32_t transaction = m_events.jstartTransaction();
    chart->setJournal(transaction);
    result = static_cast<int>(transaction);
  }
  for (int32_t i = 0; i < m_events.Length(); ++i) {
    // One dirty event is enough, because jwrite is called on the whole list; the break keeps it to
    // a single write.
    if (m_events[i].IsDirty()) {
      m_events.jwrite(op);
      break;
    }
  }
  chart->jwrite(op);
  // Cleared only now, so that the chart's marks are still set for both records.
  if (op == JOURNAL_AFTER) {
    if (CGVuvaZova* bar = GetBarChart()) {
      bar->ClearDirty();
    } else if (CGFlagChart* flag = GetFlagChart()) {
      flag->ClearDirty();
    }
  }
  return result;
}
