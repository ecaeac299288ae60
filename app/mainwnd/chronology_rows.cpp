// The chronology report's events and columns.
#include "app/mainwnd/chronology_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/grid/columns_collection.h"
#include "app/grid/event_row_source.h"
#include "core/events/column_map.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

using SeriesMembers = std::unordered_map<int32_t, std::vector<cEVENT*>>;

// Every series of the list with its members in the list's order, from one pass.
SeriesMembers CollectSeries(EVENT_ARRAY& events) {
  SeriesMembers series;
  for (int32_t i = 0; i < events.Length(); ++i) {
    const int32_t id = events[i].Extras().m_nSeries;
    // These point into the list itself, so they hold only while its events stay where they are. An
    // id below 1 means the event belongs to no series.
    if (id >= 1) series[id].push_back(&events[i]);
  }
  return series;
}

}  // namespace

void GatherReportEvents(const EventRowSource& rows, EVENT_ARRAY& events, const CFuzzyDateTime& start,
                        const CFuzzyDateTime& end, ARRAY<cEVENT*>& out) {
  // Filled at the first recurring row that passes the tests, so a report without one never walks
  // the whole list.
  std::optional<SeriesMembers> series;
  std::vector<cEVENT*> gathered;
  const long count = rows.GetNumberRows();
  for (long row = 0; row < count; ++row) {
    cEVENT* event = rows.GetEventAtRow(row);
    if (!event || !event->IsUseable(0) || !event->Intersects(start, end, false)) continue;
    const int32_t id = event->Extras().m_nSeries;
    if (id < 1) {
      gathered.push_back(event);
      continue;
    }
    if (!series) series = CollectSeries(events);
    // The members are added without the tests above, so some may lie outside the date range. An id
    // with no members in events gives an empty vector and adds nothing.
    const std::vector<cEVENT*>& members = (*series)[id];
    gathered.insert(gathered.end(), members.begin(), members.end());
  }
  // The list grows a slot at a time: its room is made in one block, not once per event.
  if (!gathered.empty()) out.Resize(static_cast<int32_t>(gathered.size()));
  for (cEVENT* event : gathered) out.Insert(event);
}

std::vector<std::shared_ptr<ColumnMap>> ReportColumns(const ColumnsCollection& columns,
                                                      const std::vector<KcxTypes::EVENT_PROPERTY>& shown) {
  std::vector<std::shared_ptr<ColumnMap>> copies;
  double wholeSum = 0;
  for (const auto& column : columns.VisibleColumns()) {
    // Only membership in shown counts here; the order of the copies comes from VisibleColumns.
    if (std::find(shown.begin(), shown.end(), column->GetColumnID()) == shown.end()) continue;
    copies.push_back(std::make_shared<ColumnMap>(*column));
    wholeSum += std::trunc(column->Width());
  }
  if (copies.empty()) return copies;
  double wholeShares = 0;
  for (size_t i = 0; i + 1 < copies.size(); ++i) {
    // Widths 100.5, 60 and 40 give a wholeSum of 200 and shares of 50.25 and 30; the last column
    // then gets 100 - 80 = 20. Three zero widths give 33.33, 33.33 and 34.
    const double share = wholeSum > 0 ? copies[i]->Width() / wholeSum * 100 : 100.0 / copies.size();
    copies[i]->SetWidth(static_cast<float>(share));
    wholeShares += std::trunc(share);
  }
  copies.back()->SetWidth(static_cast<float>(100 - wholeShares));
  return copies;
}

size_t FindColumnInsertPosition(const std::vector<KcxTypes::EVENT_PROPERTY>& menuOrder,
                                const std::vector<KcxTypes::EVENT_PROPERTY>& shown,
                                KcxTypes::EVENT_PROPERTY column) {
  // For menu A B C D, shown A D and column C: A moves position to 1, B matches nothing and C ends
  // the walk, so C goes between A and D. A column the menu lacks goes after the last match.
  size_t position = 0;
  for (KcxTypes::EVENT_PROPERTY entry : menuOrder) {
    if (entry == column) break;
    if (position < shown.size() && shown[position] == entry) ++position;
  }
  return position;
}
