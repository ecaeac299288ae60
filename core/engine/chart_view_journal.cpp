// A chart view's undo record: its identity, its charts' records and its events' checked states.
#include <cstdint>

#include "core/engine/chart_view.h"
#include "core/engine/chronology.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_evs.h"
#include "core/engine/nested_record_private.h"
#include "core/engine/time_line_chart.h"
#include "core/events/event_array.h"
#include "core/foundations/journal_guard.h"

namespace {

// Writes a chart view to the undo journal and restores it from there. The record opens with the
// view's own fields, goes on with the nested records of its charts and ends with one value per
// event, so the reader must take the parts in exactly the written order. Restoring sets the
// identity first, replaces the charts if the active type differs and only then fills them, since a
// nested record needs a chart object to read into.
bool WritePresent(const cKCXobject& owner, cKCXobject* chart, JOURNAL_OPERATIONS op) {
  cKCXobject::journal()->getOutputArchive()(static_cast<uint8_t>(chart ? 1 : 0));
  return !chart || nested_record::Write(owner, *chart, op);
}

// A chart's record follows a presence byte of 1; one the view lacks cannot be taken in.
bool ReadPresent(cKCXobject* chart, JOURNAL_OPERATIONS op) {
  uint8_t present = 0;
  cKCXobject::journal()->getInputArchive()(present);
  if (present == 0) return true;
  if (present != 1 || !chart) return false;
  // The nested header's operation goes into a local and is dropped; the chart is read under the
  // view's operation, which arrives by value, so the caller's copy stays as it was.
  JOURNAL_OPERATIONS own;
  uint16_t type = 0;
  return chart->startRead(own, type) && chart->jread(op);
}

}  // namespace

bool CChartView::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& out = journal()->getOutputArchive();
    out(m_nIndex);
    if (!writeString(m_szName.GetString())) return false;
    out(m_nUniqueId, static_cast<uint32_t>(m_Active));
    if (!WritePresent(*this, m_pChron.get(), op) || !WritePresent(*this, m_pBarChart.get(), op) ||
        !WritePresent(*this, m_pFlagChart.get(), op))
      return false;
    auto& tail = journal()->getOutputArchive();
    const int32_t count = m_pEventArray ? m_pEventArray->Length() : 0;
    tail(count);
    for (int32_t i = 0; i < count; ++i) tail(static_cast<uint32_t>((*m_pEventArray)[i].GetUseable(m_nIndex)));
    return true;
  });
  return written && endWrite();
}

bool CChartView::ReadCharts(JOURNAL_OPERATIONS op) {
  return ReadPresent(m_pChron.get(), op) && ReadPresent(m_pBarChart.get(), op) && ReadPresent(m_pFlagChart.get(), op);
}

bool CChartView::ReadUseable() {
  auto& in = journal()->getInputArchive();
  int32_t count = 0;
  in(count);
  // Four bytes a value: a count the record cannot hold is damage, found before anything is read.
  if (count < 0 || static_cast<int64_t>(count) * 4 > recordLength_) return false;
  const int32_t events = m_pEventArray ? m_pEventArray->Length() : 0;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t useable = 0;
    in(useable);
    // Each stored value is read to keep the stream in step, but one without an event is dropped:
    // with 5 values and 3 events the last 2 go nowhere.
    if (i < events) (*m_pEventArray)[i].SetUseable(m_nIndex, useable);
  }
  return true;
}

bool CChartView::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    auto& in = journal()->getInputArchive();
    int32_t index = -1;
    in(index);
    CString name;
    if (!readCString(name)) return false;
    int32_t id = -1;
    uint32_t active = KcxTypes::KCX_NO_REPORT;
    journal()->getInputArchive()(id, active);
    // Set before the checked states are read, because ReadUseable picks the slot in each event by
    // this index.
    m_nIndex = index;
    m_szName = name;
    m_nUniqueId = id;
    const auto type = static_cast<KcxTypes::KCX_REPORT_TYPES>(active);
    // An unchanged type keeps the present chart objects and reads into them.
    if (type != m_Active && AllocCharts(type)) {
      ResetChartViewPtrs();
      ResetEventArrayPtrs(true);
    }
    return ReadCharts(op) && ReadUseable();
  });
  return read && endRead();
}
