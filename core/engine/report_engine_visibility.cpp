// Which of the chart's events are shown: those that meet its time line and are checked in its view.
#include "core/engine/report_engine.h"

#include <optional>
#include <vector>

#include "core/engine/graphic_event.h"
#include "core/events/event.h"
#include "core/events/event_array.h"

// A null list means that the date range alone decides. A list that is given comes back sorted,
// because it is ordered in place before the lookups.
void CReportEngine::SetVisibleEvents(const CFuzzyDateTime& from, const CFuzzyDateTime& to, ARRAY<long>* indices) {
  if (indices) {
    indices->SetCompareFunction(&CompareLongs);
    indices->Sort();
  }
  std::vector<signed char>* const meetings = HeldMeetings(from, to, true);
  for (long i = 0; i < GevLength(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    CGBaseEvent* graphic = GraphicEventAt(i);
    if (!graphic) continue;
    const bool listed = !indices || indices->Find(i) >= 0;
    // Read before Show changes it; the comparison below needs the old state.
    const bool wasVisible = graphic->IsVisible();
    // The range test stands first, so its answer is held even for an event that is not listed.
    graphic->Show(MeetsRange(meetings, i, event, from, to, true) && listed);
    if (graphic->CanAutoArrange()) continue;
    // A manually placed event goes back to automatic placement when it appears or disappears, or when
    // it was never really placed (nothing below the top edge).
    const bool rearrange = static_cast<CTRect<double>>(*graphic).top <= 0 || graphic->IsVisible() != wasVisible;
    graphic->SetAutoArrange(rearrange);
  }
  // Comes after the loop, once the visibility of all events is settled.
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
  // The end date set by the user replaces just the end of the range; the start stays as
  // GetVuvazova gave it.
  if (m_bUserEndDate) to = CFuzzyDateTime(m_ReqEndDate, tagBIGDATETIME());
  // With nothing checked, visibility goes by date alone.
  SetVisibleEvents(from, to, count > 0 ? &checked : nullptr);
  for (long i = 0; i < BrosLength(); ++i) {
    if (CGBaseEvent* event = GetBros(i)) event->Show(true);
  }
}

// Returns null when nothing is being held. Otherwise there is one slot for inclusive and one for
// exclusive tests, each good for a single range: asking with another from or to discards the
// slot's answers and marks all events unknown (-1).
std::vector<signed char>* CReportEngine::HeldMeetings(const CFuzzyDateTime& from, const CFuzzyDateTime& to,
                                                      bool inclusive) {
  if (!m_HeldEvents) return nullptr;
  std::optional<HeldEvents::Meetings>& held = m_HeldEvents->meetings[inclusive ? 1 : 0];
  if (!held || !(held->from == from) || !(held->to == to)) {
    held.emplace();
    held->from = from;
    held->to = to;
    held->answers.assign(static_cast<size_t>(GevLength()), -1);
  }
  return &held->answers;
}

// Held answers are -1 for unknown, 0 for no and 1 for yes, and an unknown one is worked out on
// first request. The range is not checked here, so it must be the one given to HeldMeetings. A
// position past the held size throws.
bool CReportEngine::MeetsRange(std::vector<signed char>* held, long position, const cEVENT& event,
                               const CFuzzyDateTime& from, const CFuzzyDateTime& to, bool inclusive) {
  if (!held) return event.Intersects(from, to, inclusive);
  signed char& answer = held->at(static_cast<size_t>(position));
  if (answer < 0) answer = event.Intersects(from, to, inclusive) ? 1 : 0;
  return answer != 0;
}

// Start dates do not depend on a range, so one list serves all requests. It is sized on first use
// and filled one event at a time. A date changed while events are held is not noticed for an entry
// already filled.
tagBIGDATETIME CReportEngine::EarliestStart(long position, const cEVENT& event) {
  if (!m_HeldEvents) return event.GetStartDate().Expand().GetEarliest();
  std::vector<std::optional<tagBIGDATETIME>>& starts = m_HeldEvents->starts;
  if (starts.empty()) starts.resize(static_cast<size_t>(GevLength()));
  std::optional<tagBIGDATETIME>& start = starts.at(static_cast<size_t>(position));
  if (!start) start = event.GetStartDate().Expand().GetEarliest();
  return *start;
}
