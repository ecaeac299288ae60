// The twelve columns a new document starts with.
#include <memory>

#include "app/grid/columns_collection.h"
#include "app/resources/resource_ids.h"
#include "core/events/column_types.h"
#include "core/events/event_array.h"
#include "platform/mfc/resources.h"

namespace {

// Fills an empty collection from a constant table whose row order becomes both the stored and the
// first display order. Each row yields one ColumnMap shared by both lists, so the passes after the
// loop reach the same object through either list. Those passes need the lists complete: the sort
// column is looked up by id, the numbers come from the positions, and the shares from the sum of
// the weights.
struct DefaultColumn {
  KcxTypes::EVENT_PROPERTY id;
  float widthWeight;  // a raw weight; the shares are normalised afterwards
  ColumnMap::CompareFunction comparator;
  bool movable;
  bool sizable;
  bool inReport;
  UINT titleId;  // 0: no title
};

// The sizable rows' weights add up to 10.25, so the name column's 2.0 ends as a share of about
// 0.195. Rows that are not sizable stay out of the sum and keep their raw weight.
constexpr DefaultColumn kDefaultColumns[] = {
    {KcxTypes::EP_IS_VISIBLE, 0.3125f, cmp_checkbox, false, false, false, 0},
    {KcxTypes::EP_ATTACHMENT, 0.28125f, cmp_attachment, false, false, false, 0},
    {KcxTypes::EP_NAME, 2.0f, cmp_event, true, true, true, IDS_COLUMN_EVENT_NAME},
    {KcxTypes::EP_START_DATE, 1.1f, cmp_start_date, true, true, true, IDS_COLUMN_START_DATE},
    {KcxTypes::EP_RECURRING, 0.28125f, cmp_recurr, true, false, false, 0},
    {KcxTypes::EP_START_TIME, 0.75f, cmp_start_time, true, true, true, IDS_COLUMN_START_TIME},
    {KcxTypes::EP_END_DATE, 1.1f, cmp_end_date, true, true, true, IDS_COLUMN_END_DATE},
    {KcxTypes::EP_END_TIME, 0.75f, cmp_end_time, true, true, true, IDS_COLUMN_END_TIME},
    {KcxTypes::EP_CATEGORY, 1.0f, cmp_sub_tag, true, true, true, IDS_COLUMN_CATEGORY},
    {KcxTypes::EP_PLACE, 1.15f, cmp_place, true, true, true, IDS_COLUMN_PLACE},
    {KcxTypes::EP_NOTES, 1.25f, cmp_notes, true, true, true, IDS_COLUMN_NOTES},
    {KcxTypes::EP_SOURCES, 1.15f, cmp_source, true, true, true, IDS_COLUMN_SOURCES},
};

}  // namespace

void ColumnsCollection::InitDefaultColumns() {
  if (!m_columns.empty()) return;
  // The test above looks only at the stored list; this empties the visible one too, so no older
  // entry stays in front of the defaults.
  Clear();
  ColumnTypes* types = GetColumnTypes();
  for (const DefaultColumn& row : kDefaultColumns) {
    auto column = std::make_shared<ColumnMap>();
    column->SetColumnID(row.id);
    column->SetColumnType(types->TypeForStandardColumn(row.id));
    column->SetWidthPercentage(row.widthWeight);
    column->Comparator() = row.comparator;
    column->SetMovable(row.movable);
    column->SetSizable(row.sizable);
    column->SetPresentInReport(row.inReport);
    if (row.titleId > 0) column->SetTitle(LoadStringResource(row.titleId).str());
    // Reads back the type set above, so it has to follow SetColumnType.
    column->SetMultiline(types->IsMultiline(column->GetColumnType()));
    column->SetVisible(true);
    m_columns.push_back(column);
    m_visibleColumns.push_back(column);
  }
  // Clear leaves the sort id alone, so a sort column chosen earlier is flagged again here; an id
  // outside the table flags no column.
  if (ColumnPtr sortColumn = GetColumnByID(static_cast<KcxTypes::EVENT_PROPERTY>(m_sortColumnId))) {
    sortColumn->SetSortFirst(true);
  }
  RenumberVisibleColumns();
  NormalizeWidths();
}
