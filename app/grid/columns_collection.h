// ColumnsCollection: the document's event-table columns, stored and shown, with their layout and sort.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/events/column_map_list.h"
#include "core/events/event_property.h"
#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

namespace cereal {
class access;
}  // namespace cereal

// The stored list holds every column in the order of addition; the visible list the shown ones in
// display order, sharing the same ColumnMap objects. Lookups hand out those objects, so a change made
// through a returned pointer changes the collection's column. After every public change the i-th
// visible column has the number i, and a hidden column added here has no number (INT32_MIN).
// One thread only.
class ColumnsCollection {
 public:
  using SUBTYPE = VKEP_EventProperty::SUBTYPE;
  using ColumnPtr = std::shared_ptr<ColumnMap>;

  // Starts with the twelve default columns, Start Date the sort column.
  ColumnsCollection();

  // Builds the default columns, only when the collection holds none.
  void InitDefaultColumns();

  // The visible column at that display position; throws Secure::OverflowException past the end.
  ColumnPtr GetColumn(std::uint32_t position) const;
  // The first stored column with the id, visible or hidden; empty when none has it.
  ColumnPtr GetColumnByID(KcxTypes::EVENT_PROPERTY id) const;
  // Its type; plain text (0) when no column has the id.
  SUBTYPE GetColumnType(KcxTypes::EVENT_PROPERTY id) const;
  // The display position of the first visible column with the id; 0 also when none is visible.
  std::int32_t PositionOfVisibleColumn(KcxTypes::EVENT_PROPERTY id) const;
  const ColumnMapList& StoredColumns() const { return m_columns; }
  const ColumnMapList& VisibleColumns() const { return m_visibleColumns; }

  // Adds the column, or copies its attributes into the stored column with the same id (the lists stay
  // as they are and the given object is not kept). Without keepNumbers the visible columns are
  // renumbered afterwards, on an exception too; a loader keeps the numbers and rebuilds at the end.
  void AddColumn(const ColumnPtr& column, bool keepNumbers);
  // A new custom column with an id never handed out in this process and above every id stored here,
  // its type recorded in the process-wide conformance; not yet added.
  ColumnPtr CreateColumn(const std::wstring& title, SUBTYPE type) const;
  // Removes the column from both lists and its type from the conformance, then renumbers.
  void RemoveColumn(KcxTypes::EVENT_PROPERTY id);
  // Moves a visible column to the position (past the end: last); other ids change nothing.
  void MoveColumn(KcxTypes::EVENT_PROPERTY id, std::uint32_t position);
  void RenumberVisibleColumns();
  // The visible list again from the stored columns' visible flags, in the order of their numbers;
  // a number at or beyond the stored count (a negative one too) leaves its column out.
  void RebuildVisibleColumns();
  // Empties both lists; the total width and the sort column stay.
  void Clear();

  // Resizes one sizable column: the total width follows, its share scales with its width (a column
  // not yet laid out, of width 0, keeps its share) and the shares are normalised again.
  void SetColumnWidth(KcxTypes::EVENT_PROPERTY id, double width);
  // Scales the shares of the sizable visible columns to sum 1; a sum of 0 leaves them as they are.
  void NormalizeWidths();

  // Makes the column with the id the only sort-first one; returns the sort column id, unchanged when
  // no column has the id.
  std::int32_t SetSortColumn(KcxTypes::EVENT_PROPERTY id);
  std::int32_t GetSortColumnID() const { return m_sortColumnId; }
  // The event entry view's width bookkeeping; -1 until the view first sets it.
  double GetTotalWidth() const { return m_totalWidth; }
  void SetTotalWidth(double width) { m_totalWidth = width; }

  // Inserts a copy of every stored column at the index of its number (hidden columns at the end).
  void CopyToArray(ARRAY<ColumnMap>& columns) const;

 private:
  friend class cereal::access;
  // Body: the stored list in cereal's shared-pointer form (SaveColumnList). Loading takes the list only
  // when the whole body was read (an empty entry or a repeated id counts as damage), then rebuilds the
  // visible list;
  // the total width and the sort column are not part of it. A damaged body throws cereal::Exception
  // and leaves the collection as it was.
  template <class Archive>
  void save(Archive& archive, std::uint32_t version) const;
  template <class Archive>
  void load(Archive& archive, std::uint32_t version);

  KcxTypes::EVENT_PROPERTY NextCustomColumnID() const;

  double m_totalWidth = -1.0;
  ColumnMapList m_columns;
  ColumnMapList m_visibleColumns;
  std::int32_t m_sortColumnId = KcxTypes::EP_START_DATE;
};
