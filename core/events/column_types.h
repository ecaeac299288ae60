// The catalogue of column kinds: names, flags, and the fixed kind of every standard column.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// One instance per process, from GetColumnTypes; it never changes after construction.
class ColumnTypes {
 public:
  using SUBTYPE = VKEP_EventProperty::SUBTYPE;

  // A kind the catalogue lacks throws std::out_of_range ("invalid map<K, T> key"): callers ask only for
  // kinds of the catalogue or of their own columns, so one read from a file marks the file damaged.
  std::wstring GetTypeName(SUBTYPE type) const;
  bool IsMultiline(SUBTYPE type) const;
  bool CanCreateByUser(SUBTYPE type) const;

  // The first kind, ascending, whose name equals the text exactly (case counts); 0 when none does.
  SUBTYPE GetTypeByName(const std::wstring& name) const;

  // Walk the kinds in ascending order: First, then Next until false (and false again after that).
  bool First(SUBTYPE& type);
  bool Next(SUBTYPE& type);

  // The fixed kind of a standard column; 0 (plain text) for every property not in the table.
  SUBTYPE TypeForStandardColumn(KcxTypes::EVENT_PROPERTY property) const;

 protected:
  void InitTypes();
  bool GetData(SUBTYPE& type) const;

 private:
  friend ColumnTypes* GetColumnTypes();
  ColumnTypes();

  struct Kind {
    std::uint32_t nameId;  // in the host's string table
    bool userCreatable;
    bool multiline;
  };
  const Kind& KindOf(SUBTYPE type) const;

  std::map<SUBTYPE, Kind> m_kinds;
  std::map<SUBTYPE, Kind>::const_iterator m_cursor;
};

// The process-wide catalogue, created on the first call.
ColumnTypes* GetColumnTypes();
