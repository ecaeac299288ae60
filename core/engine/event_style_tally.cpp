// Counting the chart's events against its pooled event styles once per layout instead of once per event.
#include "core/engine/event_style_tally.h"

#include <memory>

#include "core/engine/graphic_event.h"
#include "core/styles/object_style.h"
#include "core/styles/style_pool.h"

// Each style is compared with those already listed, so a pool of A, B, A, C gives looks A, B, C
// with positions 0, 1, 3. An index into the looks is therefore not a pool position.
std::vector<PooledLook> DistinctStyles(const CStylePool& pool) {
  std::vector<PooledLook> looks;
  for (int32_t i = 0; i < pool.Length(); ++i) {
    CGBaseObjectStyle* style = pool.StyleAt(i);
    bool listed = false;
    for (const PooledLook& look : looks) listed = listed || look.style->Compare(*style) == 0;
    if (!listed) looks.push_back({style, static_cast<uint32_t>(i)});
  }
  return looks;
}

int32_t MatchingLook(const std::vector<PooledLook>& looks, const CChartObject& object) {
  // GetStyle hands over a style the caller owns; the unique_ptr frees it on every return.
  const std::unique_ptr<CGBaseObjectStyle> style(object.GetStyle());
  if (!style) return -1;
  for (size_t i = 0; i < looks.size(); ++i) {
    if (looks[i].style->Compare(*style) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

CEventStyleTally::CEventStyleTally(const CStylePool* pool, const std::vector<CGBaseEvent*>& events) : m_pPool(pool) {
  // Without a pool the looks and the events stay empty, so Restyled finds nothing to update.
  if (!pool) return;
  m_Looks = DistinctStyles(*pool);
  m_Total.assign(m_Looks.size(), 0);
  m_Events.reserve(events.size());
  for (const CGBaseEvent* event : events) {
    const Counted counted{event->GetCategory(), MatchingLook(m_Looks, *event)};
    m_Events.emplace(event, counted);
    Tally(counted, 1);
  }
}

// A step of -1 is converted to unsigned and wraps round to subtract one, so it may only take back
// what was counted earlier.
void CEventStyleTally::Tally(const Counted& counted, int32_t step) {
  std::vector<uint32_t>& counts = m_ByCategory[counted.category];
  if (counts.empty()) counts.assign(m_Looks.size(), 0);
  // An event like no pooled style leaves its category with an entry but adds to no count.
  if (counted.look < 0) return;
  counts[static_cast<size_t>(counted.look)] += step;
  m_Total[static_cast<size_t>(counted.look)] += step;
}

const CGBaseObjectStyle* CEventStyleTally::DefaultFor(const CCategory* category) const {
  if (!m_pPool) return nullptr;
  if (const auto found = m_ByCategory.find(category); found != m_ByCategory.end()) {
    const std::vector<uint32_t>& counts = found->second;
    size_t most = 0;
    for (size_t i = 1; i < counts.size(); ++i) {
      // Strictly greater keeps the earlier of equal counts: 2, 5, 5 picks index 1.
      if (counts[i] > counts[most]) most = i;
    }
    // All counts are zero when the category's events match no pooled style; the search then goes
    // on as for an unknown category.
    if (!counts.empty() && counts[most] > 0) return m_Looks[most].style;
  }
  // Uses the totals over all categories, so a style used by another category is passed over.
  for (size_t i = 0; i < m_Looks.size(); ++i) {
    if (m_Total[i] == 0) return m_Looks[i].style;
  }
  return m_pPool->GetDefaultStyle(nullptr);
}

void CEventStyleTally::Restyled(const CGBaseEvent& event) {
  const auto found = m_Events.find(&event);
  if (found == m_Events.end()) return;
  Counted& counted = found->second;
  const int32_t look = MatchingLook(m_Looks, event);
  if (look == counted.look) return;
  // Tally reads the look from the record, so the old one must be taken off before it is
  // overwritten. The category stays the one read at construction.
  Tally(counted, -1);
  counted.look = look;
  Tally(counted, 1);
}
