// ColumnsCollection: lookups, additions, removals, order, widths and sort of the document's columns.
#include "app/grid/columns_collection.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"
#include "core/foundations/secure_exceptions.h"

namespace {

using ColumnPtr = ColumnsCollection::ColumnPtr;

// The process-wide next custom column id; it only grows, so no id is handed out twice in one run.
std::int64_t& CustomColumnCounter() {
  static std::int64_t next = KcxTypes::EP_CUSTOM;
  return next;
}

// The 0-based index of the first column with the id and the column; 0 and none when no column has it.
std::pair<std::int32_t, ColumnPtr> FindColumn(const ColumnMapList& columns, KcxTypes::EVENT_PROPERTY id) {
  auto found = std::find_if(columns.begin(), columns.end(),
                            [id](const ColumnPtr& column) { return column->GetColumnID() == id; });
  if (found == columns.end()) return {0, nullptr};
  return {static_cast<std::int32_t>(found - columns.begin()), *found};
}

void EraseFirst(ColumnMapList& columns, KcxTypes::EVENT_PROPERTY id) {
  auto [index, column] = FindColumn(columns, id);
  if (column) columns.erase(columns.begin() + index);
}

}  // namespace

ColumnsCollection::ColumnsCollection() { InitDefaultColumns(); }

ColumnPtr ColumnsCollection::GetColumn(std::uint32_t position) const {
  if (position >= m_visibleColumns.size()) throw Secure::OverflowException();
  return m_visibleColumns[position];
}

ColumnPtr ColumnsCollection::GetColumnByID(KcxTypes::EVENT_PROPERTY id) const {
  return FindColumn(m_columns, id).second;
}

ColumnsCollection::SUBTYPE ColumnsCollection::GetColumnType(KcxTypes::EVENT_PROPERTY id) const {
  ColumnPtr column = GetColumnByID(id);
  return column ? column->GetColumnType() : VKEP_EventProperty::ST_TEXT;
}

std::int32_t ColumnsCollection::PositionOfVisibleColumn(KcxTypes::EVENT_PROPERTY id) const {
  return FindColumn(m_visibleColumns, id).first;
}

void ColumnsCollection::AddColumn(const ColumnPtr& column, bool keepNumbers) {
  try {
    if (ColumnPtr stored = GetColumnByID(column->GetColumnID())) {
      *stored = *column;
    } else {
      m_columns.push_back(column);
      if (column->Visible()) {
        m_visibleColumns.push_back(column);
      } else {
        column->SetColNum(INT32_MIN);
      }
    }
  } catch (...) {
    if (!keepNumbers) RenumberVisibleColumns();
    throw;
  }
  if (!keepNumbers) RenumberVisibleColumns();
}

ColumnPtr ColumnsCollection::CreateColumn(const std::wstring& title, SUBTYPE type) const {
  auto column = std::make_shared<ColumnMap>();
  column->SetColumnID(NextCustomColumnID());
  RequestConformance()->SetTypeForColumn(type, column->GetColumnID());
  column->SetColumnType(type);
  column->SetTitle(title);
  column->SetMultiline(GetColumnTypes()->IsMultiline(type));
  return column;
}

KcxTypes::EVENT_PROPERTY ColumnsCollection::NextCustomColumnID() const {
  std::int64_t next = CustomColumnCounter();
  for (const ColumnPtr& column : m_columns) {
    if (column->GetColumnID() >= next) next = std::int64_t{column->GetColumnID()} + 1;
  }
  // A document may hold the largest id already; handing it out again would merge two columns.
  if (next > std::numeric_limits<std::int32_t>::max()) throw Secure::OverflowException();
  CustomColumnCounter() = next + 1;
  return static_cast<KcxTypes::EVENT_PROPERTY>(next);
}

void ColumnsCollection::RemoveColumn(KcxTypes::EVENT_PROPERTY id) {
  RequestConformance()->RemoveColumnType(id);
  EraseFirst(m_columns, id);
  EraseFirst(m_visibleColumns, id);
  RenumberVisibleColumns();
}

void ColumnsCollection::MoveColumn(KcxTypes::EVENT_PROPERTY id, std::uint32_t position) {
  auto [index, column] = FindColumn(m_visibleColumns, id);
  if (!column) return;
  m_visibleColumns.erase(m_visibleColumns.begin() + index);
  if (position < m_visibleColumns.size()) {
    m_visibleColumns.insert(m_visibleColumns.begin() + position, column);
  } else {
    m_visibleColumns.push_back(column);
  }
  RenumberVisibleColumns();
}

void ColumnsCollection::RenumberVisibleColumns() {
  for (size_t i = 0; i < m_visibleColumns.size(); ++i) m_visibleColumns[i]->SetColNum(static_cast<int>(i));
}

void ColumnsCollection::RebuildVisibleColumns() {
  ColumnMapList shown;
  for (const ColumnPtr& column : m_columns) {
    // Widened signed and compared unsigned, so a negative number never counts as in range.
    const auto number = static_cast<std::uint64_t>(static_cast<std::int64_t>(column->GetColNum()));
    if (column->Visible() && number < m_columns.size()) shown.push_back(column);
  }
  // Numbers from a file may repeat or leave gaps: ordering by number keeps every such column shown,
  // where placing each at the entry of its number would drop one or leave an empty entry.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const ColumnPtr& a, const ColumnPtr& b) { return a->GetColNum() < b->GetColNum(); });
  m_visibleColumns.swap(shown);
  RenumberVisibleColumns();
}

void ColumnsCollection::Clear() {
  m_columns.clear();
  m_visibleColumns.clear();
}

void ColumnsCollection::SetColumnWidth(KcxTypes::EVENT_PROPERTY id, double width) {
  ColumnPtr column = GetColumnByID(id);
  if (!column || !column->Sizable()) return;
  const double oldWidth = column->Width();
  m_totalWidth += width - oldWidth;
  if (oldWidth != 0) column->SetWidthPercentage(static_cast<float>(column->WidthPercentage() * width / oldWidth));
  column->SetWidth(static_cast<float>(width));
  NormalizeWidths();
}

void ColumnsCollection::NormalizeWidths() {
  double sum = 0;
  for (const ColumnPtr& column : m_visibleColumns) {
    if (column->Sizable()) sum += column->WidthPercentage();
  }
  if (sum == 0) return;
  for (const ColumnPtr& column : m_visibleColumns) {
    if (column->Sizable()) column->SetWidthPercentage(static_cast<float>(column->WidthPercentage() / sum));
  }
}

std::int32_t ColumnsCollection::SetSortColumn(KcxTypes::EVENT_PROPERTY id) {
  ColumnPtr column = GetColumnByID(id);
  if (!column) return m_sortColumnId;
  m_sortColumnId = id;
  for (const ColumnPtr& stored : m_columns) stored->SetSortFirst(false);
  column->SetSortFirst(true);
  return m_sortColumnId;
}

void ColumnsCollection::CopyToArray(ARRAY<ColumnMap>& columns) const {
  for (const ColumnPtr& column : m_columns) columns.Insert(*column, column->GetColNum());
}
