// Which of the chart's events are shown: those that meet its time line and are checked in its view.
#include "core/engine/report_engine.h"

#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

void CReportEngine::SetVisibleEvents(const CFuzzyDateTime& from, const CFuzzyDateTime& to, ARRAY<long>* indices) {
  if (indices) {
    indices->SetCompareFunction(&CompareLongs);
    indices->Sort();
  }
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    CGBaseEvent* graphic = FindGraphicEvent(event);
    if (!graphic) continue;
    const bool listed = !indices || indices->Find(i) >= 0;
    const bool wasVisible = graphic->IsVisible();
    graphic->Show(event.Intersects(from, to, true) && listed);
    if (graphic->CanAutoArrange()) continue;
    // A manually placed event goes back to automatic placement when it appears or disappears, or when
    // it was never really placed (nothing below the top edge).
    const bool rearrange = static_cast<CTRect<double>>(*graphic).top <= 0 || graphic->IsVisible() != wasVisible;
    graphic->SetAutoArrange(rearrange);
  }
  ResetBrosList();
}

void CReportEngine::RefreshVisibleEvents() {
  if (!m_pEventArray) return;
  ARRAY<long> checked;
  ReserveEntries(checked, GevLength());
  const long count = m_pEventArray->GetChecked(checked, GetViewIndex());
  CFuzzyDateTime from;
  CFuzzyDateTime to;
  GetVuvazova(from, to);
  if (m_bUserEndDate) to = CFuzzyDateTime(m_ReqEndDate, tagBIGDATETIME());
  // With nothing checked, visibility goes by date alone.
  SetVisibleEvents(from, to, count > 0 ? &checked : nullptr);
  for (long i = 0; i < BrosLength(); ++i) {
    if (CGBaseEvent* event = GetBros(i)) event->Show(true);
  }
}
