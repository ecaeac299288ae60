// The order of the chart's events (the bros list), and its annotations, title and footer.
#include "core/engine/report_engine.h"

#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

// ---- to be built: the rebuild by date range and the sort orders ----

void CReportEngine::ResetBrosList() {
  if (!m_pEventArray) return;
  m_BrosList.Clear();
  for (int32_t i = 0; i < m_pEventArray->Length(); ++i) {
    cEVENT* event = &(*m_pEventArray)[i];
    if ((GetUseable(*event) & 1) && event->HasDate() && GraphicEvent(*event).IsVisible()) m_BrosList.Insert(event);
  }
}
