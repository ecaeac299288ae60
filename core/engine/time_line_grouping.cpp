// Category grouping on the time line: the events of each category are arranged among themselves and
// the categories' zones are then stacked one under another by their earliest start.
#include <algorithm>
#include <cwctype>
#include <vector>

#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"

namespace {

constexpr double kZoneGap = 0.0625;

// Category descriptions compared character by character after folding to lower case.
int CompareCategories(const CGEVENT& a, const CGEVENT& b) {
  const wchar_t* x = a.GetEvent() ? a.GetEvent()->GetCategoryDesc() : L"";
  const wchar_t* y = b.GetEvent() ? b.GetEvent()->GetCategoryDesc() : L"";
  if (!x) x = L"";
  if (!y) y = L"";
  for (;; ++x, ++y) {
    const wint_t cx = std::towlower(static_cast<wint_t>(*x)), cy = std::towlower(static_cast<wint_t>(*y));
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
  }
}

// Two zones collide when their intersection, edges included, has a positive width or height.
bool Collide(const CTRect<double>& a, const CTRect<double>& b) {
  const double left = std::max(a.left, b.left), right = std::min(a.right, b.right);
  const double top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
  if (left > right || top > bottom) return false;
  return left < right || top < bottom;
}

}  // namespace

void CGVuvaZova::GetGroupedEvents(ARRAY<ARRAY<CGEVENT*>>& groups) {
  groups.Clear();
  std::vector<CGEVENT*> list = ShownBarEvents();
  const bool byCategory = !m_bCustomLayout && !m_AppliedOptions.GetInterspersed();
  if (byCategory) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CGEVENT* a, const CGEVENT* b) { return CompareCategories(*a, *b) < 0; });
  }
  // Each group is sized before it is filled, so that it takes its room in one step.
  for (size_t first = 0; first < list.size();) {
    size_t end = first + 1;
    while (end < list.size() && (!byCategory || CompareCategories(*list[end - 1], *list[end]) == 0)) ++end;
    ARRAY<CGEVENT*>& group = groups[groups.Insert(ARRAY<CGEVENT*>())];
    ReserveEntries(group, static_cast<long>(end - first));
    for (size_t i = first; i < end; ++i) group.Insert(list[i]);
    first = end;
  }
}

CGroupZone CGVuvaZova::GetGroupZone(const ARRAY<CGEVENT*>& group) const {
  CGroupZone zone;
  for (int32_t i = 0; i < group.Length(); ++i) {
    const CGEVENT& event = *group[i];
    const CTRect<double> parts = static_cast<const CTRect<double>&>(event.GetNode()).Union(event.GetText());
    const BIGDATE start = event.GetStartDate().Expand().GetEarliest().date;
    const BIGDATE end = event.GetEndDate().Expand().GetLatest().date;
    if (i == 0) {
      zone.rect = parts;
      zone.start = start, zone.end = end;
      continue;
    }
    zone.rect = zone.rect.Union(parts);
    if (start < zone.start) zone.start = start;
    if (zone.end < end) zone.end = end;
  }
  return zone;
}

int CGVuvaZova::CompareZoneTime(const CGroupZone* const* a, const CGroupZone* const* b) {
  const BIGDATE& x = (*a)->start;
  const BIGDATE& y = (*b)->start;
  return x < y ? -1 : y < x ? 1 : 0;
}

void CGVuvaZova::OptimizeZonePlacement(ARRAY<CGroupZone>& zones, ARRAY<double>& offsets) const {
  offsets.Clear();
  // The zones in start order, as their indices in group order.
  ARRAY<long> order;
  zones.SetCompareFunction(&CompareZoneTime);
  zones.SortOffsets(order);
  ReserveEntries(offsets, zones.Length());
  for (int32_t i = 0; i < zones.Length(); ++i) offsets.Insert(0.0);
  for (int32_t k = 0; k < order.Length(); ++k) {
    CTRect<double>& zone = zones[order[k]].rect;
    double d = k == 0 ? 0.0 : zones[order[k - 1]].rect.bottom + kZoneGap - zone.top;
    for (bool moved = true; moved && k > 0;) {
      moved = false;
      CTRect<double> candidate = zone;
      candidate.OffsetRect(0, d);
      for (int32_t p = 0; p < k; ++p) {
        const CTRect<double>& placed = zones[order[p]].rect;
        if (Collide(candidate, placed)) {
          d = placed.bottom - zone.top + kZoneGap;
          moved = true;
          break;
        }
      }
    }
    offsets[order[k]] = d;
    zone.OffsetRect(0, d);
  }
}

void CGVuvaZova::VerticallyPositionGroups(ARRAY<ARRAY<CGEVENT*>>& groups) {
  // The first zone in start order stays where it is, so a single group needs no zones measured.
  if (groups.Length() < 2) return;
  ARRAY<CGroupZone> zones;
  ReserveEntries(zones, groups.Length());
  for (int32_t g = 0; g < groups.Length(); ++g) zones.Insert(GetGroupZone(groups[g]));
  ARRAY<double> offsets;
  OptimizeZonePlacement(zones, offsets);
  for (int32_t g = 0; g < groups.Length(); ++g) {
    for (int32_t i = 0; i < groups[g].Length(); ++i) {
      CGEVENT& event = *groups[g][i];
      for (CTRect<double>* part :
           {static_cast<CTRect<double>*>(&event.GetNode()), static_cast<CTRect<double>*>(&event.GetText())}) {
        part->top += offsets[g];
        part->bottom += offsets[g];
      }
    }
  }
}
