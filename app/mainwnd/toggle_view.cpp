// The page-switch record's body.
#include "app/mainwnd/toggle_view.h"

#include "core/foundations/journal_guard.h"

// Carries a page number and a chart number through the journal in the same order both ways,
// answering true even when nothing was transferred.
bool cKCXtoggleView::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return true;
  const bool written = JournalGuarded(*this, [this] {
    journal()->getOutputArchive()(m_nPage, m_nChart);
    return true;
  });
  if (written) endWrite();
  return true;
}

bool cKCXtoggleView::jread(JOURNAL_OPERATIONS&) {
  if (!isOpen()) return true;
  // Read into locals first: the fields change together, and only once endRead has succeeded too.
  int32_t page = m_nPage, chart = m_nChart;
  const bool read = JournalGuarded(*this, [&] {
    journal()->getInputArchive()(page, chart);
    return true;
  });
  if (read && endRead()) {
    m_nPage = page;
    m_nChart = chart;
  }
  return true;
}
